// DATA, READ and RESTORE. DATA items become queue nodes built by getDataQ()
// (data_table.cpp writes its body to the fdat work stream); READ takes the
// next node into a variable in main(); RESTORE rewinds the read position.
// Other files call dataprc, readprc and restoreprc (statement dispatch).
#include <string>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

int datadec();

DataState dataq;

void ResetData() {
  dataq = DataState{};
  ResetDataTable();
}

// Every READ, DATA and RESTORE counts; the first one declares the queue.
void CountDataStatement() {
  if (++dataq.datablkount == 1) datadec();
}

namespace {

// A carriage return directly before a line feed is part of the line end.
int LineEnd(int c) {
  if (c != '\r') return c;
  int next = lexer.fin.get();
  if (next == '\n') return next;
  ungetch(next);
  return c;
}

void OutOfData() {
  emit(out.ftmp, "\n%s if(dbptr == 0) {", out.indent);
  emit(out.ftmp, "\n%s   fprintf(stderr,\"\\nOut of Data near line-%%d\",%u);", out.indent, lexer.lincount);
  emit(out.ftmp, "\n%s   exit(1);}", out.indent);
}

}  // namespace

// The structured dialect's READ into a number and into a string.
void QueueReadNumber(const char* target, char) {
  emit(out.ftmp, "\n%s _err = 0;", out.indent);
  OutOfData();
  emit(out.ftmp, "\n%s %s = %s;", out.indent, target, StoredValue(target, "str2num(dbptr->datastr)").c_str());
  emit(out.ftmp, "\n%s if(_err != 0) {", out.indent);
  emit(out.ftmp, "\n%s    fprintf(stderr, \"\\nType mismatch near line-%%d\",%u);", out.indent, lexer.lincount);
  emit(out.ftmp, "\n%s    exit(1);", out.indent);
  emit(out.ftmp, "\n%s }", out.indent);
  emit(out.ftmp, "\n%s dbptr = dbptr->next;", out.indent);
}

void QueueReadString(const char* target) {
  OutOfData();
  emit(out.ftmp, "\n%s strcpy(%s,dbptr->datastr);", out.indent, target);
  emit(out.ftmp, "\n%s dbptr = dbptr->next;", out.indent);
}

namespace {

// One READ target: a variable or array element.
int ReadTarget() {
  int tok = lex();
  char type = lexrules->num_type(lexer.word);
  if (StoreTarget(tok, lexer.word) < 0) return -1;
  if ((tok == TOK_NUMARRAY || tok == TOK_STRARRAY) && arr2var() < 0) return -1;
  bool numeric = tok == TOK_NUMVAR || tok == TOK_NUMARRAY;
  if (!numeric && tok != TOK_STRVAR && tok != TOK_STRARRAY) return error(E_VARIABLE_EXPECTED);
  vardec(lexer.word);
  if (numeric)
    stmtrules->read_number(lexer.word, type);
  else
    stmtrules->read_string(lexer.word);
  return 0;
}

}  // namespace

// Declarations of the DATA queue and its allocator, once per run.
int datadec() {
  stmtrules->data_declarations();
  return 0;
}

// The structured dialect's queue: its nodes and their allocator.
void QueueDeclarations() {
  emit(out.fout, "\nstruct datablock {");
  emit(out.fout, "\n     char  *datastr;");
  emit(out.fout, "\n     struct datablock *next;");
  emit(out.fout, "\n};");
  emit(out.fout, "\nstruct datablock *datalist = 0;");
  emit(out.fout, "/*Queue of data in DATA statements*/");
  emit(out.fout, "\nstatic struct datablock *dbptr = 0;");
  emit(out.fout, "\nstatic struct datablock *dbFront = 0;");
  emit(out.fout, "\nstatic struct datablock *dbRear = 0;");
  emit(out.fout, "\nstruct datablock *dat;");
  emit(out.fout, "\nchar *emalloc();");
  emit(out.ffun, "\nchar *emalloc(unsigned n)  /*check return from malloc() */");
  emit(out.ffun, "\n{");
  emit(out.ffun, "\n  char *p;");
  emit(out.ffun, "\n  if((p = malloc(n)) == NULL) {");
  emit(out.ffun, "\n    fprintf(stderr,\"\\nOut of memory\");");
  emit(out.ffun, "\n    exit(1);");
  emit(out.ffun, "\n  }");
  emit(out.ffun, "\n  return p;");
  emit(out.ffun, "\n}");
  libcode("str2num");  // a failure has been reported
}

// Drops blanks, tabs and carriage returns; returns the next character, or
// EOF at the end of the input (a NUL byte is left there as its end).
int skipwhite() {
  int c;
  do c = lexer.fin.get();
  while (c == ' ' || c == '\t' || c == '\r');
  if (c == 0) {
    ungetch(0);
    return EOF;
  }
  return c;
}

// item = "text" | text     (read raw from the source into s)
// Returns the character that ended the item, EOF at the end of the input,
// or EOF after error 254 (the item keeps its first 254 characters).
int getstring(char* s) {
  int c = skipwhite();
  bool quoted = c == '"';
  if (quoted) c = lexer.fin.get();
  for (int len = 0;; c = lexer.fin.get()) {
    s[len] = '\0';
    if (c == EOF || c == 0) {
      if (c == 0) ungetch(0);
      return EOF;
    }
    if (c == '\r' || c == '\n') return LineEnd(c);
    if (quoted && c == '"') return skipwhite();
    if (!quoted && (c == ',' || c == ':')) return c;
    if (len == MAX_STRING) {
      ungetch(c);
      error(E_STRING_TOO_LONG);
      return EOF;
    }
    s[len++] = static_cast<char>(c);
  }
}

// DATA item { , item }
int dataprc() {
  CountDataStatement();
  DataBegin("");
  for (;;) {
    ++dataq.Datacount;
    int end = getstring(lexer.word);
    DataItem(lexer.word, false);
    if (end == ',') continue;
    if (end == '\n' || end == ':' || end == EOF) {
      ungetch(end);
      return 0;
    }
    return error(E_SEPARATOR_EXPECTED);
  }
}

// READ variable { , variable }
int readprc() {
  CountDataStatement();
  EmitSource();
  for (;;) {
    if (ReadTarget() < 0) return -1;
    int tok = lex();
    if (tok < 0) return -1;
    if (tok == ',') continue;
    if (!StatEnd(tok)) return error(E_SEPARATOR_EXPECTED);
    ungetch(tok);
    return 0;
  }
}

// RESTORE
int restoreprc() {
  int tok = lex();
  if (tok < 0) return -1;
  if (EndStatement(tok) < 0) return -1;
  CountDataStatement();
  EmitSource();
  emit(out.ftmp, "\n%s dbptr = dbFront;", out.indent);
  return 0;
}
