// OPEN and CLOSE, and the file numbers of the "#" forms: the file-number block
// that holds the rounded number in n (getFileNum), the prologue of PRINT #,
// WRITE #, INPUT # and LINE INPUT # (FilePrologue) and the one call of
// InitFiles() at the first file operation (IncludeFilInit); OPEN's pieces
// are exported for a dialect's own OPEN.
#include <cstdio>
#include <cstring>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/checks.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

// What an empty file number or file name shows.
constexpr const char* kFileListStart = "# or , or file-list start";

// A file number or file name: no second report after a failed expression;
// an empty one shows kFileListStart, one of the wrong kind its own C text.
OperandRule FileOperand() {
  OperandRule rule;
  rule.shown = kFileListStart;
  rule.shown_mismatch = exprstr;
  rule.report_failed = false;
  return rule;
}

int WordEnd() { return static_cast<unsigned char>(lexer.word[0]); }

// [#] file-number, as OPEN and CLOSE write it: any token but '#' is handed
// back so that the expression translator reads it as the start of the number.
int ListedFileNum(int tok) {
  if (tok < 0) return -1;
  if (tok == TOK_STRING || tok == TOK_STRVAR) return error(E_TYPE_MISMATCH);
  if (tok != '#') {
    unlex(tok);
    // Read again, a new variable would count as met and never be declared.
    if (tok == TOK_NUMVAR) vardec(lexer.word);
  }
  return getFileNum();
}

// mode$ of OPEN: the first letter I, O or A (or r, w, a) picks the fopen mode.
int OpenMode() {
  OperandRule rule;
  rule.shown = rule.shown_mismatch = "OPEN";
  rule.report_failed = false;
  if (StringOperand(rule) < 0) return -1;
  OpenModeCheck();
  return 0;
}

}  // namespace

// The end of OPEN and of a CLOSE list: anything but the end of the statement
// is an invalid symbol.
int EndFileStatement() {
  if (!StatEnd(WordEnd())) return error(E_INVALID_SYMBOL);
  ungetch(WordEnd());
  return 0;
}

// file-number = numeric expression. Opens the block { int n; ... } that the
// caller closes, with the run-time range check of n.
int getFileNum() {
  if (NumericOperand(FileOperand()) < 0) return -1;
  emit(out.ftmp, "\n%s  {", out.indent);
  emit(out.ftmp, "\n%s    int n;", out.indent);
  if (checks.on)
    emit(out.ftmp, "\n%s    n = %s;", out.indent, CheckedRound(exprstr, lexer.lincount).c_str());
  else
    emit(out.ftmp, "\n%s    n = (int)(0.5+%s);", out.indent, Grouped(exprstr).c_str());
  emit(out.ftmp, "\n%s    if(n < 1 || n > %d){", out.indent, MAX_FILENUM);
  emit(out.ftmp, "\n%s      fprintf(stderr,\"\\nBad File Number(%%d) in Line-%u\",n);", out.indent, lexer.lincount);
  emit(out.ftmp, "\n%s      exit(1);}", out.indent);
  return 0;
}

// # file-number , (after the '#'): the block, the open-file check, the stream.
int FilePrologue(Stream& stream) {
  IncludeFilInit();
  if (getFileNum() < 0) return -1;
  emit(out.ftmp, "\n%s   if(fdList[n-1] == 0){", out.indent);
  emit(out.ftmp, "\n%s      fprintf(stderr,\"\\nBad File Number(%%d) in Line-%u\",n);", out.indent, lexer.lincount);
  emit(out.ftmp, "\n%s      exit(1);}", out.indent);
  stream.name = "fdList[n-1]";
  stream.file = true;
  if (lexer.word[0] != ',') return error(E_COMMA_MISSING);
  return 0;
}

// The start of OPEN: its block, with the mode's letter c, the file's index
// f and the fopen mode altmode.
void OpenPrologue() {
  EmitSource();
  emit(out.ftmp, "\n%s{", out.indent);
  emit(out.ftmp, "\n%s   char c;", out.indent);
  emit(out.ftmp, "\n%s   int  f;", out.indent);
  emit(out.ftmp, "\n%s   char altmode[2];", out.indent);
  emit(out.ftmp, "\n%s   altmode[1] = '\\0';", out.indent);
  IncludeFilInit();
}

// mode$ in _tmp_: its first letter I, O or A (or r, w, a) becomes altmode,
// any other stops the program.
void OpenModeCheck() {
  emit(out.ftmp, "\n%s   c = *(_tmp_);", out.indent);
  emit(out.ftmp, "\n%s   c = (c == 'I' || c == 'i') ? 'r' : c ;", out.indent);
  emit(out.ftmp, "\n%s   c = (c == 'O' || c == 'o') ? 'w' : c ;", out.indent);
  emit(out.ftmp, "\n%s   c = (c == 'A' || c == 'a') ? 'a' : c ;", out.indent);
  emit(out.ftmp, "\n%s   if(!(c == 'r' || c == 'w' || c == 'a')) {", out.indent);
  emit(out.ftmp, "\n%s     fprintf(stderr,\"\\nBad File Mode in Line-%u\");", out.indent, lexer.lincount);
  emit(out.ftmp, "\n%s     exit(1);}", out.indent);
  emit(out.ftmp, "\n%s   altmode[0] = c;", out.indent);
  emit(out.ftmp, "\n%s   strcpy(_tmp_,\"\");", out.indent);
}

// [#] file-number from token tok: opens the file-number block, f = n-1,
// and a number already open stops the program.
int OpenFileNum(int tok) {
  if (ListedFileNum(tok) < 0) return -1;
  emit(out.ftmp, "\n%s   f = n-1;", out.indent);
  emit(out.ftmp, "\n%s   if(fdList[f] != 0){", out.indent);
  emit(out.ftmp, "\n%s     fprintf(stderr,\"\\nBad File Number(%%d) in Line-%u\",n);", out.indent, lexer.lincount);
  emit(out.ftmp, "\n%s     exit(1);}", out.indent);
  return 0;
}

// name$ of OPEN into _tmp_.
int OpenName() { return StringOperand(FileOperand()); }

// Opens the file named by the C string `name` in mode altmode as fdList[f]
// (a failure stops the program) and closes the file-number block.
void OpenStream(const char* name) {
  emit(out.ftmp, "\n%s   fdList[f] = fopen(%s,altmode);", out.indent, name);
  emit(out.ftmp, "\n%s   if(fdList[f] == NULL){", out.indent);
  emit(out.ftmp, "\n%s     fprintf(stderr,\"\\nCan't open-%%s\",%s);", out.indent, name);
  emit(out.ftmp, "\n%s     exit(1);}", out.indent);
  stmtrules->opened();
  emit(out.ftmp, "\n%s   strcpy(_tmp_,\"\");", out.indent);
  emit(out.ftmp, "\n%s  }", out.indent);
}

// OPEN mode$ , [#] file-number , name$
int openprc() {
  OpenPrologue();
  if (OpenMode() < 0) return -1;
  if (lexer.word[0] != ',') return error(E_COMMA_MISSING);
  if (OpenFileNum(lex()) < 0) return -1;
  if (lexer.word[0] != ',') return error(E_COMMA_MISSING);
  if (OpenName() < 0) return -1;
  OpenStream("_tmp_");
  emit(out.ftmp, "\n%s}", out.indent);
  return EndFileStatement();
}

namespace {

// The stop after a failed fclose: what PRINT # and WRITE # left in the
// file's buffer could not be written.
void EmitCloseFailed(const char* pad) {
  emit(out.ftmp, "\n%s%sfprintf(stderr,\"\\nPRINT failed in Line-%u\");", out.indent, pad, lexer.lincount);
  emit(out.ftmp, "\n%s%sexit(1);}", out.indent, pad);
}

}  // namespace

// CLOSE [ [#] file-number { , [#] file-number } ]
// A number that is not open is left alone at run time.
int closeprc() {
  EmitSource();
  IncludeFilInit();
  int tok = lex();
  if (StatEnd(tok)) {
    emit(out.ftmp, "\n%sif(fcloseall() < 0){", out.indent);
    EmitCloseFailed("   ");
    emit(out.ftmp, "\n%sInitFiles();", out.indent);
    return EndStatement(tok);
  }
  for (;;) {
    if (ListedFileNum(tok) < 0) return -1;
    emit(out.ftmp, "\n%s    if(fdList[n-1] != 0 && fclose(fdList[n-1]) != 0){", out.indent);
    emit(out.ftmp, "\n%s       fdList[n-1] = 0;", out.indent);
    EmitCloseFailed("       ");
    emit(out.ftmp, "\n%s    fdList[n-1] = 0;", out.indent);
    emit(out.ftmp, "\n%s  }", out.indent);
    if (lexer.word[0] != ',') return EndFileStatement();
    tok = lex();
  }
}
