// The body of getDataQ(): the DATA items of the run, in one of two forms.
//
// Up to kDesignedItems items the body is written as it always was: in the
// structured dialect six statements a node (allocate, copy the text, link),
// in classic mode one line a DATA statement (a static array of its texts and
// a call of GwData_()). Compilers take time that grows much faster than the
// function (gcc -O2 needs minutes for a few thousand nodes), so a run with
// more items gets one static table of the texts instead, and a few
// statements that hand it to the same read position READ and RESTORE use:
// the structured dialect links a static array of nodes in a loop, classic
// mode makes the table its item table. READ, RESTORE and what they do at run
// time are the same in both forms.
//
// The items are kept until the run's count is known or passes the bound
// (so never more than kDesignedItems of them); from there on the table is
// written as the DATA statements come.
#include <string>
#include <vector>

#include "emit/emit.h"
#include "lexer/lexer.h"
#include "runtime/classic.h"
#include "statements/statements.h"

namespace {

constexpr size_t kDesignedItems = 500;  // more items: the table form
constexpr size_t kRowItems = 8;        // items on one line of the table

struct Statement {
  unsigned source_line;      // the physical line, for its source comment
  std::string line_number;   // classic mode: its BASIC line number ("0" without)
  std::string kinds;         // classic mode: 'q' for each quoted item, 'n' else
  std::vector<std::string> items;
};

struct TableState {
  std::vector<Statement> pending;  // the statements not yet written
  size_t items = 0;                // items of the run so far
  bool table = false;              // the table has been started
  size_t row = 0;                  // items on the table's current line
  std::string line_number;         // classic mode: that of the statement being read
};
TableState state;

void SourceComment(unsigned line) {
  if (out.NeedSource) emit(out.fdat, "\n/************** Line = %u ************/", line);
}

// The designed form of the structured dialect: one queue node an item.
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

// The designed form of classic mode: one call of GwData_() a statement.
void WriteClassicStatement(const Statement& s) {
  std::string list;
  for (const std::string& item : s.items) {
    if (!list.empty()) list += ", ";
    list += "\"" + CLiteral(item.c_str()) + "\"";
  }
  emit(out.fdat, "\n  { static char *d_[] = {%s}; GwData_(%sL, \"%s\", d_); }", list.c_str(), s.line_number.c_str(),
       s.kinds.c_str());
}

void WriteDesigned() {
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

// One item of the table: a text, or in classic mode a GwDatum_.
void WriteRow(const std::string& line_number, const std::string& item, bool quoted) {
  emit(out.fdat, "%s", state.row == 0 || state.row == kRowItems ? "\n  " : " ");
  if (state.row == kRowItems) state.row = 0;
  ++state.row;
  if (classic.on)
    emit(out.fdat, "{\"%s\", %sL, %d},", CLiteral(item.c_str()).c_str(), line_number.c_str(), quoted ? 1 : 0);
  else
    emit(out.fdat, "\"%s\",", CLiteral(item.c_str()).c_str());
}

void NewRow(unsigned source_line) {
  SourceComment(source_line);
  state.row = 0;
}

// Starts the table with the statements kept so far.
void StartTable() {
  state.table = true;
  if (classic.on)
    emit(out.fdat, "\n  static struct GwDatum_ gwTable_[] = {");
  else
    emit(out.fdat, "\n  static char *dbText_[] = {");
  for (const Statement& s : state.pending) {
    NewRow(s.source_line);
    for (size_t i = 0; i < s.items.size(); ++i) WriteRow(s.line_number, s.items[i], s.kinds[i] == 'q');
  }
  state.line_number = state.pending.back().line_number;
  state.pending.clear();
}

// The end of the table and the statements that start the reading with it.
void EndTable() {
  unsigned long n = state.items;
  FILE* f = out.fdat;
  emit(f, "\n  };");
  if (classic.on) {
    emit(f, "\n  GwDat_ = gwTable_;");
    emit(f, "\n  GwDatCount_ = GwDatRoom_ = %luL;", n);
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
    NewRow(lexer.lincount);
    state.line_number = line_number;
    return;
  }
  state.pending.push_back(Statement{lexer.lincount, line_number, "", {}});
}

void DataItem(const std::string& text, bool quoted) {
  ++state.items;
  if (state.table) {
    WriteRow(state.line_number, text, quoted);
    return;
  }
  Statement& s = state.pending.back();
  s.items.push_back(text);
  s.kinds += quoted ? 'q' : 'n';
  if (state.items > kDesignedItems) StartTable();
}

void DataFinish() {
  if (state.table)
    EndTable();
  else
    WriteDesigned();
  state.pending.clear();
}

void ResetDataTable() { state = TableState{}; }
