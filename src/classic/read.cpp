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

#include "classic/diag.h"
#include "classic/lex.h"
#include "diag/diag.h"
#include "emit/emit.h"
#include "lexer/lexer.h"
#include "statements/statements.h"

int getstring(char* s);  // data.cpp: one DATA item, raw from the source
int skipwhite();

namespace {

// The RESTORE targets (line number, physical line of the RESTORE), checked
// against the program's lines at the end of the translation.
std::vector<std::pair<std::string, unsigned>> restores;

// Declarations ahead of main(): old-style, as stdio.h comes after them.
const char kDataDeclarations[] =
    "\nstruct GwDatum_ { char *text; long line; int quoted; };"
    "\nstruct GwDatum_ *GwDat_ = 0;"
    "\nlong GwDatCount_ = 0, GwDatRoom_ = 0, GwDatAt_ = 0;"
    "\nvoid GwData_();"
    "\nchar *GwRead_();"
    "\ndouble GwReadNum_();"
    "\nvoid GwRestore_();";

const char kDataRoutines[] = R"(
/* One DATA statement of line `line`: its items, quoted where kinds has 'q'. */
void GwData_(long line, char *kinds, char **items)
{
  for(; *kinds != '\0'; kinds++, items++) {
    if(GwDatCount_ == GwDatRoom_) {
      GwDatRoom_ = GwDatRoom_ ? 2 * GwDatRoom_ : 64;
      GwDat_ = (struct GwDatum_ *)realloc(GwDat_, (size_t)GwDatRoom_ * sizeof *GwDat_);
      if(GwDat_ == 0) {
        fprintf(stderr, "\nOut of memory");
        exit(1); } }
    GwDat_[GwDatCount_].text = *items;
    GwDat_[GwDatCount_].line = line;
    GwDat_[GwDatCount_].quoted = *kinds == 'q';
    GwDatCount_++;
  }
}
/* The next item; past the last one the program stops. */
struct GwDatum_ *GwNextDatum_(void)
{
  if(GwDatAt_ >= GwDatCount_) GwStop_("Out of DATA");
  return &GwDat_[GwDatAt_++];
}
char *GwRead_(void)
{
  return GwNextDatum_()->text;
}
/* An unquoted item as a number, as GW-BASIC reads one: blanks anywhere are
   skipped; a sign, digits with a point, an exponent (E or D, its sign and
   digits may be missing) and a type mark (!, # or %). Nothing, a lone sign
   or a lone point is 0. Returns 0 when the text is no number. */
int GwDataNum_(const char *s, double *v)
{
  char t[MAXSTRLEN + 1];
  int n = 0, i = 0, digits = 0;
  for(; *s != '\0' && n < MAXSTRLEN; s++)
    if(*s != ' ' && *s != '\t') t[n++] = *s == 'd' || *s == 'D' ? 'E' : *s;
  t[n] = '\0';
  if(t[i] == '+' || t[i] == '-') i++;
  for(; t[i] >= '0' && t[i] <= '9'; i++) digits++;
  if(t[i] == '.')
    for(i++; t[i] >= '0' && t[i] <= '9'; i++) digits++;
  if(digits > 0 && (t[i] == 'E' || t[i] == 'e')) {
    i++;
    if(t[i] == '+' || t[i] == '-') i++;
    while(t[i] >= '0' && t[i] <= '9') i++;
  }
  if(t[i] == '!' || t[i] == '#' || t[i] == '%') t[i++] = '\0';
  if(t[i] != '\0') return 0;
  *v = strtod(t, (char **)0);
  return 1;
}
/* READ into a number: an item that is no number is a syntax error of its
   DATA line. */
double GwReadNum_(void)
{
  struct GwDatum_ *d = GwNextDatum_();
  double v = 0.0;
  if(d->quoted || GwDataNum_(d->text, &v) == 0) {
    GwLine_ = d->line;
    GwStop_("Syntax error");
  }
  return v;
}
/* RESTORE n: the next READ takes the first item on line n or after it. */
void GwRestore_(long n)
{
  for(GwDatAt_ = 0; GwDatAt_ < GwDatCount_ && GwDat_[GwDatAt_].line < n; GwDatAt_++)
    ;
}
)";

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
  emit(out.fout, "%s", kDataDeclarations);
  emit(out.ffun, "%s", kDataRoutines);
}

// item { , item }    after DATA
int ClassicDataStat() {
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
void ClassicReadNumber(const char* target, bool integer) {
  emit(out.ftmp, integer ? "\n%s %s = GwCint_(GwReadNum_());" : "\n%s %s = GwReadNum_();", out.indent, target);
}

void ClassicReadString(const char* target) { emit(out.ftmp, "\n%s strcpy(%s, GwRead_());", out.indent, target); }

int ClassicRestoreTarget() {
  ClassicLineReference();
  if (!ClassicDigits(lexer.word)) return error(E_LABEL_EXPECTED);
  restores.emplace_back(lexer.word, lexer.lincount);
  return 0;
}

void ClassicRestore(const std::string& target) {
  if (target.empty())
    emit(out.ftmp, "\n%s GwDatAt_ = 0;", out.indent);
  else
    emit(out.ftmp, "\n%s GwRestore_(%sL);", out.indent, target.c_str());
}

void ClassicRestoreCheck() {
  for (const auto& r : restores) {
    int slot = lookup(r.first.c_str());
    bool line = slot >= 0 && (symtab[slot].type == TOK_LABEL || symtab[slot].type == TOK_GOSUBLABEL);
    if (!line || symtab[slot].u.ival > 0) ErrorAt(r.second, E_LABEL_NOT_DEFINED, r.first.c_str());
  }
}

void ResetClassicRead() { restores.clear(); }
