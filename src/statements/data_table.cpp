// The body of getDataQ(): the DATA items of the run, in one of two forms.
//
// Up to kStatementItems items the body is a list of statements: in the
// structured dialect six a node (allocate, copy the text, link), in classic
// mode one line a DATA statement (a static array of its texts and a call of
// GwData_()). Compilers take time that grows much faster than the function
// (gcc -O2 needs minutes for a few thousand nodes), so a run with more items
// gets one static table of the texts instead, and a few statements that
// hand it to the same read position READ and RESTORE use: the structured
// dialect links a static array of nodes in a loop, classic mode hands each
// statement's part of the table to GwData_() in a loop, with the line
// number and the kinds of its items from a second, smaller table. READ,
// RESTORE and what they do at run time are the same in both forms.
//
// The items are kept until the run's count is known or passes the bound
// (so never more than kStatementItems of them); from there on the table is
// written as the DATA statements come (classic mode keeps the line number
// and the kinds of each statement, one byte an item, for the second table).
#include <string>
#include <vector>

#include "emit/emit.h"
#include "lexer/lexer.h"
#include "classic/classic.h"
#include "statements/statements.h"

namespace {

constexpr size_t kStatementItems = 500;  // more items: the table form
constexpr size_t kRowItems = 8;          // items on one line of the table

struct Statement {
  unsigned source_line;      // the physical line, for its source comment
  std::string line_number;   // classic mode: its BASIC line number ("0" without)
  std::string kinds;         // classic mode: 'q' for each quoted item, 'n' else
  std::vector<std::string> items;
};

// Classic mode: what GwData_() is given for one statement of the table.
struct Call {
  std::string line_number;
  std::string kinds;
};

struct TableState {
  std::vector<Statement> pending;  // the statements not yet written
  size_t items = 0;                // items of the run so far
  bool table = false;              // the table has been started
  size_t row = 0;                  // items on the table's current line
  std::vector<Call> calls;         // classic mode: the statements in the table
};
TableState state;

void SourceComment(unsigned line) {
  if (out.NeedSource) emit(out.fdat, "\n/************** Line = %u ************/", line);
}

// The statement form of the structured dialect: one queue node an item.
void WriteNode(const std::string& item, bool first) {
  FILE* f = out.fdat;
  emit(f, "\n  dat = (struct datablock *) (emalloc(sizeof(struct datablock)));");
  emit(f, "\n  dat->datastr = (char *)(emalloc(%u));", static_cast<unsigned>(item.size() + 1));
  emit(f, "\n  strcpy(dat->datastr, \"%s\");", CLiteral(item.c_str()).c_str());
  emit(f, "\n  dat->next = 0;");
  if (first) {
    emit(f, "\n  dbFront = dat;");
    emit(f, "\n  dbptr = dat;");
  } else {
    emit(f, "\n  dbRear->next = dat;");
  }
  emit(f, "\n  dbRear = dat;");
}

// The statement form of classic mode: one call of GwData_() a statement.
void WriteClassicStatement(const Statement& s) {
  std::string list;
  for (const std::string& item : s.items) {
    if (!list.empty()) list += ", ";
    list += "\"" + CLiteral(item.c_str()) + "\"";
  }
  emit(out.fdat, "\n  { static char *d_[] = {%s}; GwData_(%sL, \"%s\", d_); }", list.c_str(), s.line_number.c_str(),
       s.kinds.c_str());
}

void WriteStatementForm() {
  bool first = true;
  for (const Statement& s : state.pending) {
    SourceComment(s.source_line);
    if (classic.on) {
      WriteClassicStatement(s);
      continue;
    }
    for (const std::string& item : s.items) {
      WriteNode(item, first);
      first = false;
    }
  }
}

// One item's text in the table.
void WriteRow(const std::string& item, bool quoted) {
  emit(out.fdat, "%s\"%s\",", state.row == 0 || state.row == kRowItems ? "\n  " : " ", CLiteral(item.c_str()).c_str());
  if (state.row == kRowItems) state.row = 0;
  ++state.row;
  if (classic.on) state.calls.back().kinds += quoted ? 'q' : 'n';
}

// A DATA statement in the table starts a line of it.
void NewRow(unsigned source_line, const std::string& line_number) {
  SourceComment(source_line);
  state.row = 0;
  if (classic.on) state.calls.push_back(Call{line_number, ""});
}

// Starts the table with the statements kept so far.
void StartTable() {
  state.table = true;
  emit(out.fdat, "\n  static char *%s[] = {", classic.on ? "gwText_" : "dbText_");
  for (const Statement& s : state.pending) {
    NewRow(s.source_line, s.line_number);
    for (size_t i = 0; i < s.items.size(); ++i) WriteRow(s.items[i], s.kinds[i] == 'q');
  }
  state.pending.clear();
}

// Classic mode: the line number and the kinds of the items of each
// statement, and a loop that hands each statement's items to GwData_().
void EndClassicTable() {
  FILE* f = out.fdat;
  emit(f, "\n  static struct { long line; char *kinds; } gwCall_[] = {");
  for (const Call& c : state.calls) emit(f, "\n  {%sL, \"%s\"},", c.line_number.c_str(), c.kinds.c_str());
  emit(f, "\n  };");
  emit(f, "\n  char **text_ = gwText_;");
  emit(f, "\n  long i_;");
  emit(f, "\n  for(i_ = 0; i_ < %luL; i_++) {", static_cast<unsigned long>(state.calls.size()));
  emit(f, "\n    GwData_(gwCall_[i_].line, gwCall_[i_].kinds, text_);");
  emit(f, "\n    text_ += strlen(gwCall_[i_].kinds);");
  emit(f, "\n  }");
}

// The end of the table and the statements that start the reading with it.
void EndTable() {
  unsigned long n = state.items;
  FILE* f = out.fdat;
  emit(f, "\n  };");
  if (classic.on) {
    EndClassicTable();
    return;
  }
  emit(f, "\n  static struct datablock dbNode_[%luL];", n);
  emit(f, "\n  long i_;");
  emit(f, "\n  for(i_ = 0; i_ < %luL; i_++) {", n);
  emit(f, "\n    dbNode_[i_].datastr = dbText_[i_];");
  emit(f, "\n    dbNode_[i_].next = i_ + 1 < %luL ? &dbNode_[i_ + 1] : 0;", n);
  emit(f, "\n  }");
  emit(f, "\n  dbFront = dbptr = dbNode_;");
  emit(f, "\n  dbRear = &dbNode_[%luL];", n - 1);
}

}  // namespace

void DataBegin(const std::string& line_number) {
  if (state.table) {
    NewRow(lexer.lincount, line_number);
    return;
  }
  state.pending.push_back(Statement{lexer.lincount, line_number, "", {}});
}

void DataItem(const std::string& text, bool quoted) {
  ++state.items;
  if (state.table) {
    WriteRow(text, quoted);
    return;
  }
  Statement& s = state.pending.back();
  s.items.push_back(text);
  s.kinds += quoted ? 'q' : 'n';
  if (state.items > kStatementItems) StartTable();
}

void DataFinish() {
  if (state.table)
    EndTable();
  else
    WriteStatementForm();
  state.pending.clear();
}

void ResetDataTable() { state = TableState{}; }
