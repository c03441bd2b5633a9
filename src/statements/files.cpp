// OPEN and CLOSE, and the file numbers of the "#" forms: the file-number block
// that holds the rounded number in n (getFileNum), the prologue of PRINT #,
// WRITE #, INPUT # and LINE INPUT # (FilePrologue) and the one call of
// InitFiles() at the first file operation (IncludeFilInit).
#include <cstdio>
#include <cstring>

#include "novik.h"

namespace {

constexpr int kString = TOK_STRVAR;  // expr(): a string, its value in _tmp_
constexpr int kEmpty = -100;         // expr(): no expression at all

void SetWord(const char* s) { std::snprintf(word, WORD_SIZE, "%s", s); }

int Fail(int n) {
  error(n);
  return -1;
}

int WordEnd() { return static_cast<unsigned char>(word[0]); }

// [#] file-number, as OPEN and CLOSE write it: any token but '#' is handed
// back so that the expression translator reads it as the start of the number.
int ListedFileNum(int tok) {
  if (tok < 0) return -1;
  if (tok == TOK_STRING || tok == TOK_STRVAR) return Fail(13);
  if (tok != '#') {
    PushToken(tok);
    // Read again, a new variable would count as met and never be declared.
    if (tok == TOK_NUMVAR) vardec(word);
  }
  return getFileNum();
}

// mode$ of OPEN: the first letter I, O or A (or r, w, a) picks the fopen mode.
int OpenMode() {
  int r = expr();
  if (r < 0 && r != kEmpty) return -1;
  if (r != kString) {
    SetWord("OPEN");
    return Fail(r == kEmpty ? 252 : 13);
  }
  emit(ftmp, "\n%s   c = *(_tmp_);", indent);
  emit(ftmp, "\n%s   c = (c == 'I' || c == 'i') ? 'r' : c ;", indent);
  emit(ftmp, "\n%s   c = (c == 'O' || c == 'o') ? 'w' : c ;", indent);
  emit(ftmp, "\n%s   c = (c == 'A' || c == 'a') ? 'a' : c ;", indent);
  emit(ftmp, "\n%s   if(!(c == 'r' || c == 'w' || c == 'a')) {", indent);
  emit(ftmp, "\n%s     fprintf(stderr,\"\\nBad File Mode in Line-%u\");", indent, lincount);
  emit(ftmp, "\n%s     exit(1);}", indent);
  emit(ftmp, "\n%s   altmode[0] = c;", indent);
  emit(ftmp, "\n%s   strcpy(_tmp_,\"\");", indent);
  return 0;
}

// name$ of OPEN; closes the file-number block and the OPEN block.
int OpenName() {
  int r = expr();
  if (r == kEmpty) {
    SetWord("# or , or file-list start");
    return Fail(252);
  }
  if (r < 0) return -1;
  if (r != kString) {
    SetWord(exprstr);
    return Fail(13);
  }
  emit(ftmp, "\n%s   fdList[f] = fopen(_tmp_,altmode);", indent);
  emit(ftmp, "\n%s   if(fdList[f] == NULL){", indent);
  emit(ftmp, "\n%s     fprintf(stderr,\"\\nCan't open-%%s\",_tmp_);", indent);
  emit(ftmp, "\n%s     exit(1);}", indent);
  emit(ftmp, "\n%s   strcpy(_tmp_,\"\");", indent);
  emit(ftmp, "\n%s  }", indent);
  emit(ftmp, "\n%s}", indent);
  return 0;
}

// The end of OPEN and of a CLOSE list: anything but the end of the statement
// is an invalid symbol.
int EndFileStatement() {
  if (!StatEnd(WordEnd())) return Fail(2);
  ungetch(WordEnd());
  return 0;
}

}  // namespace

void IncludeFilInit() {
  if (fileopcount == 0) emit(ftmp, "\n%sInitFiles();", indent);
  ++fileopcount;
}

// file-number = numeric expression. Opens the block { int n; ... } that the
// caller closes, with the run-time range check of n.
int getFileNum() {
  int r = expr();
  if (r == kEmpty) {
    SetWord("# or , or file-list start");
    return Fail(252);
  }
  if (r < 0) return -1;
  if (r == kString) {
    SetWord(exprstr);
    return Fail(13);
  }
  emit(ftmp, "\n%s  {", indent);
  emit(ftmp, "\n%s    int n;", indent);
  emit(ftmp, "\n%s    n = (int)(0.5+%s);", indent, exprstr);
  emit(ftmp, "\n%s    if(n < 1 || n > %d){", indent, MAX_FILENUM);
  emit(ftmp, "\n%s      fprintf(stderr,\"\\nBad File Number(%%d) in Line-%u\",n);", indent, lincount);
  emit(ftmp, "\n%s      exit(1);}", indent);
  return 0;
}

// # file-number , (after the '#'): the block, the open-file check, the stream.
int FilePrologue(char* stream) {
  IncludeFilInit();
  if (getFileNum() < 0) return -1;
  emit(ftmp, "\n%s   if(fdList[n-1] == 0){", indent);
  emit(ftmp, "\n%s      fprintf(stderr,\"\\nBad File Number(%%d) in Line-%u\",n);", indent, lincount);
  emit(ftmp, "\n%s      exit(1);}", indent);
  std::strcpy(stream, "fdList[n-1]");
  if (word[0] != ',') return Fail(236);
  return 0;
}

// OPEN mode$ , [#] file-number , name$
int openprc() {
  EmitSource();
  emit(ftmp, "\n%s{", indent);
  emit(ftmp, "\n%s   char c;", indent);
  emit(ftmp, "\n%s   int  f;", indent);
  emit(ftmp, "\n%s   char altmode[2];", indent);
  emit(ftmp, "\n%s   altmode[1] = '\\0';", indent);
  IncludeFilInit();
  if (OpenMode() < 0) return -1;
  if (word[0] != ',') return Fail(236);
  if (ListedFileNum(lex()) < 0) return -1;
  emit(ftmp, "\n%s   f = n-1;", indent);
  emit(ftmp, "\n%s   if(fdList[f] != 0){", indent);
  emit(ftmp, "\n%s     fprintf(stderr,\"\\nBad File Number(%%d) in Line-%u\",n);", indent, lincount);
  emit(ftmp, "\n%s     exit(1);}", indent);
  if (word[0] != ',') return Fail(236);
  if (OpenName() < 0) return -1;
  return EndFileStatement();
}

namespace {

// The stop after a failed fclose: what PRINT # and WRITE # left in the
// file's buffer could not be written.
void EmitCloseFailed(const char* pad) {
  emit(ftmp, "\n%s%sfprintf(stderr,\"\\nPRINT failed in Line-%u\");", indent, pad, lincount);
  emit(ftmp, "\n%s%sexit(1);}", indent, pad);
}

}  // namespace

// CLOSE [ [#] file-number { , [#] file-number } ]
// A number that is not open is left alone at run time.
int closeprc() {
  EmitSource();
  IncludeFilInit();
  int tok = lex();
  if (StatEnd(tok)) {
    emit(ftmp, "\n%sif(fcloseall() < 0){", indent);
    EmitCloseFailed("   ");
    emit(ftmp, "\n%sInitFiles();", indent);
    return EndStatement(tok);
  }
  for (;;) {
    if (ListedFileNum(tok) < 0) return -1;
    emit(ftmp, "\n%s    if(fdList[n-1] != 0 && fclose(fdList[n-1]) != 0){", indent);
    emit(ftmp, "\n%s       fdList[n-1] = 0;", indent);
    EmitCloseFailed("       ");
    emit(ftmp, "\n%s    fdList[n-1] = 0;", indent);
    emit(ftmp, "\n%s  }", indent);
    if (word[0] != ',') return EndFileStatement();
    tok = lex();
  }
}
