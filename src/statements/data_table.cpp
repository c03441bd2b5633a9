// The body of getDataQ(): the DATA items of the run, in one of two forms.
//
// Up to kStatementItems items the body is a list of statements, as the
// dialect's DataForm writes them: in the structured dialect six a node
// (allocate, copy the text, link). Compilers take time that grows much faster than the function
// (gcc -O2 needs minutes for a few thousand nodes), so a run with more items
// gets one static table of the texts instead, and a few statements that
// hand it to the same read position READ and RESTORE use: the structured
// dialect links a static array of nodes in a loop (a dialect may instead
// take the line number and the kinds of each statement's items from a
// second, smaller table). READ, RESTORE and what they do at run time are
// the same in both forms.
//
// The items are kept until the run's count is known or passes the bound
// (so never more than kStatementItems of them); from there on the table is
// written as the DATA statements come (with the line number and the kinds
// of each statement, one byte an item, for the second table).
#include <string>
#include <vector>

#include "emit/emit.h"
#include "lexer/lexer.h"
#include "statements/statements.h"

namespace {

constexpr size_t kStatementItems = 500;  // more items: the table form
constexpr size_t kRowItems = 8;          // items on one line of the table

struct TableState {
  std::vector<DataStatement> pending;  // the statements not yet written
  size_t items = 0;                    // items of the run so far
  bool table = false;                  // the table has been started
  size_t row = 0;                      // items on the table's current line
  std::vector<DataCall> calls;         // the statements in the table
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

void WriteStatementForm() {
  bool first = true;
  for (const DataStatement& s : state.pending) {
    SourceComment(s.source_line);
    stmtrules->data->statement(s, &first);
  }
}

// One item's text in the table.
void WriteRow(const std::string& item, bool quoted) {
  emit(out.fdat, "%s\"%s\",", state.row == 0 || state.row == kRowItems ? "\n  " : " ", CLiteral(item.c_str()).c_str());
  if (state.row == kRowItems) state.row = 0;
  ++state.row;
  state.calls.back().kinds += quoted ? 'q' : 'n';
}

// A DATA statement in the table starts a line of it.
void NewRow(unsigned source_line, const std::string& line_number) {
  SourceComment(source_line);
  state.row = 0;
  state.calls.push_back(DataCall{line_number, ""});
}

// Starts the table with the statements kept so far.
void StartTable() {
  state.table = true;
  emit(out.fdat, "\n  static char *%s[] = {", stmtrules->data->texts);
  for (const DataStatement& s : state.pending) {
    NewRow(s.source_line, s.line_number);
    for (size_t i = 0; i < s.items.size(); ++i) WriteRow(s.items[i], s.kinds[i] == 'q');
  }
  state.pending.clear();
}

// The end of the table and the statements that start the reading with it.
void EndTable() {
  unsigned long n = state.items;
  FILE* f = out.fdat;
  emit(f, "\n  };");
  stmtrules->data->table_end(state.calls, n);
}

}  // namespace

// The structured dialect's table end: the static array of nodes, linked.
void LinkTableNodes(const std::vector<DataCall>&, unsigned long n) {
  FILE* f = out.fdat;
  emit(f, "\n  static struct datablock dbNode_[%luL];", n);
  emit(f, "\n  long i_;");
  emit(f, "\n  for(i_ = 0; i_ < %luL; i_++) {", n);
  emit(f, "\n    dbNode_[i_].datastr = dbText_[i_];");
  emit(f, "\n    dbNode_[i_].next = i_ + 1 < %luL ? &dbNode_[i_ + 1] : 0;", n);
  emit(f, "\n  }");
  emit(f, "\n  dbFront = dbptr = dbNode_;");
  emit(f, "\n  dbRear = &dbNode_[%luL];", n - 1);
}

// The structured dialect's statement form: one queue node an item.
void NodeStatement(const DataStatement& s, bool* first) {
  for (const std::string& item : s.items) {
    WriteNode(item, *first);
    *first = false;
  }
}

const DataForm kStructuredData = {"dbText_", NodeStatement, LinkTableNodes};

void DataBegin(const std::string& line_number) {
  if (state.table) {
    NewRow(lexer.lincount, line_number);
    return;
  }
  state.pending.push_back(DataStatement{lexer.lincount, line_number, "", {}});
}

void DataItem(const std::string& text, bool quoted) {
  ++state.items;
  if (state.table) {
    WriteRow(text, quoted);
    return;
  }
  DataStatement& s = state.pending.back();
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
