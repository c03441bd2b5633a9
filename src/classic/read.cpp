// Classic mode's DATA, READ and RESTORE, as GW-BASIC runs them. Each DATA
// statement becomes one line of getDataQ(): a static array of its item texts
// and a call that adds them, with its line number and whether each was
// quoted, to the program's item table (data_table.cpp writes it; a program
// of more than 500 items gets the whole table as one static array). READ takes the next item (a numeric
// target one that reads as a number, else the program stops with "Syntax
// error in N", N the line of the DATA statement); RESTORE n starts again at
// the first item on line n or after it. data.cpp calls these in classic mode.
#include <string>
#include <utility>
#include <vector>

#include "classic/classic.h"
#include "classic/diag.h"
#include "csrc/classic.h"
#include "classic/lex.h"
#include "diag/diag.h"
#include "emit/emit.h"
#include "lexer/lexer.h"
#include "runtime/runtime.h"
#include "classic/statements.h"
#include "statements/statements.h"


namespace {

// The RESTORE targets (line number, physical line of the RESTORE), checked
// against the program's lines at the end of the translation.
std::vector<std::pair<std::string, unsigned>> restores;

// The line number of the line being read, for the C text ("0" without one).
std::string LineNumber() {
  const char* label = ClassicLabelOf(lexer.lincount);
  return label && ClassicDigits(label) ? label : "0";
}

// A DATA item without quotes ends before the blanks that precede its end.
void DropTrailingBlanks(std::string& item) {
  size_t end = item.find_last_not_of(" \t");
  item.erase(end == std::string::npos ? 0 : end + 1);
}

}  // namespace

void ClassicDataDecl() {
  EmitLines(out.fout, classic_csrc::kDataDeclarations);  // old-style, as stdio.h comes after them
  emit(out.ffun, "\n%s", classic_csrc::kData);
  ClassicRadixReader();  // an item READ takes as a number may be &H or &O
}

// DATA item { , item }
int ClassicDataStat() {
  CountDataStatement();
  DataBegin(LineNumber());
  for (;;) {
    ++dataq.Datacount;
    int first = skipwhite();
    ungetch(first);
    int end = getstring(lexer.word);
    std::string item = lexer.word;
    if (first != '"') DropTrailingBlanks(item);
    DataItem(item, first == '"');
    if (end == ',') continue;
    if (end != '\n' && end != ':' && end != EOF) return error(E_SEPARATOR_EXPECTED);
    ungetch(end);
    return 0;
  }
}

// An integer target is rounded as it is stored.
void ClassicReadNumber(const char* target, char type) {
  emit(out.ftmp, type == '%' ? "\n%s %s = GwCint_(GwReadNum_());" : "\n%s %s = GwReadNum_();", out.indent, target);
}

void ClassicReadString(const char* target) { emit(out.ftmp, "\n%s strcpy(%s, GwRead_());", out.indent, target); }

namespace {

int RestoreTarget() {
  ClassicLineReference();
  if (!ClassicDigits(lexer.word)) return error(E_LABEL_EXPECTED);
  restores.emplace_back(lexer.word, lexer.lincount);
  return 0;
}

}  // namespace

// RESTORE [ line ]
int ClassicRestoreStat() {
  int tok = lex();
  if (tok < 0) return -1;
  std::string target;
  if (tok == TOK_NUMBER) {
    if (RestoreTarget() < 0) return -1;
    target = lexer.word;
    if ((tok = lex()) < 0) return -1;
  }
  if (EndStatement(tok) < 0) return -1;
  CountDataStatement();
  EmitSource();
  if (target.empty())
    emit(out.ftmp, "\n%s GwDatAt_ = 0;", out.indent);
  else
    emit(out.ftmp, "\n%s GwRestore_(%sL);", out.indent, target.c_str());
  return 0;
}

void ClassicRestoreCheck() {
  for (const auto& r : restores) {
    int slot = lookup(r.first.c_str());
    bool line = slot >= 0 && (symtab[slot].type == TOK_LABEL || symtab[slot].type == TOK_GOSUBLABEL);
    if (!line || symtab[slot].u.ival > 0) ErrorAt(r.second, E_LABEL_NOT_DEFINED, r.first.c_str());
  }
}

void ResetClassicRead() { restores.clear(); }

// DATA's statement form: one call of GwData_() a statement.
void ClassicDataStatement(const DataStatement& s, bool*) {
  std::string list;
  for (const std::string& item : s.items) {
    if (!list.empty()) list += ", ";
    list += "\"" + CLiteral(item.c_str()) + "\"";
  }
  emit(out.fdat, "\n  { static char *d_[] = {%s}; GwData_(%sL, \"%s\", d_); }", list.c_str(), s.line_number.c_str(),
       s.kinds.c_str());
}

// The table form's end: the line number and the kinds of the items of each
// statement, and a loop that hands each statement's items to GwData_().
void ClassicTableEnd(const std::vector<DataCall>& calls, unsigned long) {
  FILE* f = out.fdat;
  emit(f, "\n  static struct { long line; char *kinds; } gwCall_[] = {");
  for (const DataCall& c : calls) emit(f, "\n  {%sL, \"%s\"},", c.line_number.c_str(), c.kinds.c_str());
  emit(f, "\n  };");
  emit(f, "\n  char **text_ = gwText_;");
  emit(f, "\n  long i_;");
  emit(f, "\n  for(i_ = 0; i_ < %luL; i_++) {", static_cast<unsigned long>(calls.size()));
  emit(f, "\n    GwData_(gwCall_[i_].line, gwCall_[i_].kinds, text_);");
  emit(f, "\n    text_ += strlen(gwCall_[i_].kinds);");
  emit(f, "\n  }");
}
