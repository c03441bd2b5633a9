// DATA, READ and RESTORE. DATA items become queue nodes built by getDataQ()
// (their code collects in the fdat work stream); READ takes the
// next node into a variable in main(); RESTORE rewinds the read position.
// Other files call dataprc, readprc and restoreprc (statement dispatch).
#include <cstring>

#include "novik.h"

int datadec();
int getstring(char* s);
int skipwhite();

namespace {

// Every READ, DATA and RESTORE counts; the first one declares the queue.
void CountDataStatement() {
  if (++datablkount == 1) datadec();
}

// A carriage return directly before a line feed is part of the line end.
int LineEnd(int c) {
  if (c != '\r') return c;
  int next = fin.get();
  if (next == '\n') return next;
  ungetch(next);
  return c;
}

void WriteNode(FILE* fdt, const char* item) {
  emit(fdt, "\n  dat = (struct datablock *) (emalloc(sizeof(struct datablock)));");
  emit(fdt, "\n  dat->datastr = (char *)(emalloc(%u));", static_cast<unsigned>(std::strlen(item) + 1));
  emit(fdt, "\n  strcpy(dat->datastr, \"%s\");", CLiteral(item).c_str());
  emit(fdt, "\n  dat->next = 0;");
  if (Datacount == 1) {
    emit(fdt, "\n  dbFront = dat;");
    emit(fdt, "\n  dbptr = dat;");
  } else {
    emit(fdt, "\n  dbRear->next = dat;");
  }
  emit(fdt, "\n  dbRear = dat;");
}

void OutOfData() {
  emit(ftmp, "\n%s if(dbptr == 0) {", indent);
  emit(ftmp, "\n%s   fprintf(stderr,\"\\nOut of Data near line-%%d\",%u);", indent, lincount);
  emit(ftmp, "\n%s   exit(1);}", indent);
}

void ReadNumber(const char* target) {
  emit(ftmp, "\n%s _err = 0;", indent);
  OutOfData();
  emit(ftmp, "\n%s %s = str2num(dbptr->datastr);", indent, target);
  emit(ftmp, "\n%s if(_err != 0) {", indent);
  emit(ftmp, "\n%s    fprintf(stderr, \"\\nType mismatch near line-%%d\",%u);", indent, lincount);
  emit(ftmp, "\n%s    exit(1);", indent);
  emit(ftmp, "\n%s }", indent);
  emit(ftmp, "\n%s dbptr = dbptr->next;", indent);
}

void ReadString(const char* target) {
  OutOfData();
  emit(ftmp, "\n%s strcpy(%s,dbptr->datastr);", indent, target);
  emit(ftmp, "\n%s dbptr = dbptr->next;", indent);
}

// One READ target: a variable or array element.
int ReadTarget() {
  int tok = lex();
  if ((tok == TOK_NUMARRAY || tok == TOK_STRARRAY) && arr2var() < 0) return -1;
  bool numeric = tok == TOK_NUMVAR || tok == TOK_NUMARRAY;
  if (!numeric && tok != TOK_STRVAR && tok != TOK_STRARRAY) {
    error(242);
    return -1;
  }
  vardec(word);
  if (numeric)
    ReadNumber(word);
  else
    ReadString(word);
  return 0;
}

}  // namespace

// Declarations of the DATA queue and its allocator, once per run.
int datadec() {
  emit(fout, "\nstruct datablock {");
  emit(fout, "\n     char  *datastr;");
  emit(fout, "\n     struct datablock *next;");
  emit(fout, "\n};");
  emit(fout, "\nstruct datablock *datalist = 0;");
  emit(fout, "/*Queue of data in DATA statements*/");
  emit(fout, "\nstatic struct datablock *dbptr = 0;");
  emit(fout, "\nstatic struct datablock *dbFront = 0;");
  emit(fout, "\nstatic struct datablock *dbRear = 0;");
  emit(fout, "\nstruct datablock *dat;");
  emit(fout, "\nchar *emalloc();");
  emit(ffun, "\nchar *emalloc(unsigned n)  /*check return from malloc() */");
  emit(ffun, "\n{");
  emit(ffun, "\n  char *p;");
  emit(ffun, "\n  if((p = malloc(n)) == NULL) {");
  emit(ffun, "\n    fprintf(stderr,\"\\nOut of memory\");");
  emit(ffun, "\n    exit(1);");
  emit(ffun, "\n  }");
  emit(ffun, "\n  return p;");
  emit(ffun, "\n}");
  return libcode("str2num") < 0 ? -1 : 0;
}

// Drops blanks, tabs and carriage returns; returns the next character, or
// EOF at the end of the input (a NUL byte is left there as its end).
int skipwhite() {
  int c;
  do c = fin.get();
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
  if (quoted) c = fin.get();
  for (int len = 0;; c = fin.get()) {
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
      error(254);
      return EOF;
    }
    s[len++] = static_cast<char>(c);
  }
}

// DATA item { , item }
int dataprc() {
  CountDataStatement();
  if (NeedSource) emit(fdat, "\n/************** Line = %u ************/", lincount);
  for (;;) {
    ++Datacount;
    int end = getstring(word);
    WriteNode(fdat, word);
    if (end == ',') continue;
    if (end == '\n' || end == ':' || end == EOF) {
      ungetch(end);
      return 0;
    }
    error(241);
    return -1;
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
    if (!StatEnd(tok)) {
      error(241);
      return -1;
    }
    ungetch(tok);
    return 0;
  }
}

// RESTORE
int restoreprc() {
  int tok = lex();
  if (tok < 0 || EndStatement(tok) < 0) return -1;
  CountDataStatement();
  EmitSource();
  emit(ftmp, "\n%s dbptr = dbFront;", indent);
  return 0;
}
