// The small statements REM (and the apostrophe), END, STOP, CLS, BEEP,
// RANDOMIZE, ENVIRON and SLEEP, each a fixed piece of C in the body of
// main() (ftmp); comments produce nothing.
// Other files call remstat (line loop, single-line IF) and haltprc.
#include <cstring>

#include "novik.h"

namespace {

// Reports error n naming the statement (RANDOMIZE, ENVIRON, SLEEP).
int NamedError(int n, const char* statement) {
  std::snprintf(word, sizeof word, "%s", statement);
  error(n);
  return -1;
}

// Reads a token that must end the statement and pushes it back.
int NothingMore() {
  int tok = lex();
  if (tok < 0) return -1;
  return EndStatement(tok);
}

// SLEEP n: n of 0 or less waits for a key; otherwise the platform header's
// novik_waitkey() waits n seconds on the monotonic clock, or until a key,
// without spinning.
void EmitTimedWait() {
  emit(ftmp, "\n%s{", indent);
  SetIndent();
  emit(ftmp, "\n%sdouble zero = 0.0;", indent);
  emit(ftmp, "\n%sif((%s) <= zero){", indent, exprstr);
  emit(ftmp, "\n%s   while(!getch()) ;", indent);
  emit(ftmp, "\n%s}", indent);
  emit(ftmp, "\n%selse", indent);
  emit(ftmp, "\n%s{", indent);
  emit(ftmp, "\n%s   novik_waitkey((double) (%s));", indent, exprstr);
  emit(ftmp, "\n%s  }", indent);
  DeIndent();
  emit(ftmp, "\n%s}", indent);
}

}  // namespace

// REM any text | ' any text      (skipped up to the end of the line)
int remstat() {
  int c;
  do c = fin.get();
  while (c != '\n' && c != EOF && c != 0);
  if (c == '\n') linestart = 1;
  ungetch(c);  // a NUL byte stays the end of the input
  return 0;
}

// END | END IF
int endprc() {
  int tok = lex();
  if (tok < 0) return -1;
  if (std::strcmp(word, "IF") == 0) return endifprc();  // told by the token's text
  if (!StatEnd(tok)) {
    error(2);
    return -1;
  }
  EndStatement(tok);
  return haltprc();
}

// STOP
int haltprc() {
  EmitSource();
  emit(ftmp, "\n%sexit(0);", indent);
  return 0;
}

// CLS
int cls() {
  if (NothingMore() < 0) return -1;
  EmitSource();
  emit(ftmp, "\n%s{int  i;", indent);
  emit(ftmp, "\n%s for(i = 25; i > 0; i--)", indent);
  emit(ftmp, "\n%s\tputchar('\\n');", indent);
  emit(ftmp, "\n%s}", indent);
  return 0;
}

// BEEP
int beep() {
  if (NothingMore() < 0) return -1;
  EmitSource();
  emit(ftmp, "\n%sprintf(\"\\007\");\n", indent);
  return 0;
}

// RANDOMIZE numeric-expression
int randomprc() {
  EmitSource();
  int kind = expr();
  if (kind < 0) return NamedError(252, "RANDOMIZE");
  if (kind == TOK_STRVAR) return NamedError(13, "RANDOMIZE");
  if (libcode("ABS") < 0) return -1;
  emit(ftmp, "\n%ssrand((unsigned int)(ABS(%s)));", indent, exprstr);
  return EndAfterExpr();
}

// ENVIRON string-expression      (NAME=value)
// putenv keeps the very string it is given, so it gets a copy of _tmp_ that
// lives for the rest of the run; _tmp_ is then emptied like after any other
// statement that consumes a string value.
int envirstat() {
  EmitSource();
  int kind = expr();
  if (kind < 0) return NamedError(252, "ENVIRON");
  if (kind == TOK_NUMVAR) return NamedError(13, "ENVIRON");
  emit(ftmp, "\n%sif(putenv(strdup(_tmp_)) < 0)", indent);
  emit(ftmp, "\n%s   fprintf(stderr,\"\\nENVIRON failed in line-", indent);
  emit(ftmp, "%u\");", lincount);
  emit(ftmp, "\n%sstrcpy(_tmp_,\"\");", indent);
  return EndAfterExpr();
}

// SLEEP [ numeric-expression ]
int sleeprc() {
  coniocount = 1;
  int kind = expr();
  int end = static_cast<unsigned char>(word[0]);
  EmitSource();
  if (kind == TOK_STRVAR) return NamedError(13, "SLEEP");
  if (kind == TOK_NUMVAR) {
    EmitTimedWait();
    return EndAfterExpr();
  }
  if (!StatEnd(end)) return NamedError(252, "SLEEP");
  emit(ftmp, "\n%swhile(!getch()) ;", indent);
  ungetch(end);
  return 0;
}
