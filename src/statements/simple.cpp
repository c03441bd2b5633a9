// The small statements REM (and the apostrophe), END, STOP, CLS, BEEP,
// RANDOMIZE, ENVIRON and SLEEP, each a fixed piece of C in the body of
// main() (ftmp); comments produce nothing.
// Other files call remstat (line loop, single-line IF) and haltprc.
#include <cstring>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

// Reports error n naming the statement (RANDOMIZE, ENVIRON, SLEEP).
int NamedError(int n, const char* statement) {
  std::snprintf(lexer.word, sizeof lexer.word, "%s", statement);
  error(n);
  return -1;
}

// Reads a token that must end the statement and pushes it back.
int NothingMore() {
  int tok = lex();
  if (tok < 0) return -1;
  return EndStatement(tok);
}

void EmitTimedWait() {
  emit(out.ftmp, "\n%s{", out.indent);
  SetIndent();
  emit(out.ftmp, "\n%sdouble zero = 0.0;", out.indent);
  emit(out.ftmp, "\n%sif((%s) <= zero){", out.indent, exprstr);
  emit(out.ftmp, "\n%s   while(!getch()) ;", out.indent);
  emit(out.ftmp, "\n%s}", out.indent);
  emit(out.ftmp, "\n%selse", out.indent);
  emit(out.ftmp, "\n%s{", out.indent);
  emit(out.ftmp, "\n%s   double t1;", out.indent);
  emit(out.ftmp, "\n%s   t1 = TIMER(1);", out.indent);
  emit(out.ftmp, "\n%s   while(", out.indent);
  emit(out.ftmp, "!kbhit() && ");
  emit(out.ftmp, "(TIMER(1) - t1) < (double) (%s))  ;", exprstr);
  emit(out.ftmp, "\n%s  }", out.indent);
  DeIndent();
  emit(out.ftmp, "\n%s}", out.indent);
}

}  // namespace

// REM any text | ' any text      (skipped up to the end of the line)
int remstat() {
  int c;
  do c = lexer.fin.get();
  while (c != '\n' && c != EOF && c != 0);
  if (c == '\n') lexer.linestart = 1;
  ungetch(c);  // a NUL byte stays the end of the input
  return 0;
}

// END | END IF
int endprc() {
  int tok = lex();
  if (tok < 0) return -1;
  if (std::strcmp(lexer.word, "IF") == 0) return endifprc();  // told by the token's text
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
  emit(out.ftmp, "\n%sexit(0);", out.indent);
  return 0;
}

// CLS
int cls() {
  if (NothingMore() < 0) return -1;
  EmitSource();
  emit(out.ftmp, "\n%s{int  i;", out.indent);
  emit(out.ftmp, "\n%s for(i = 25; i > 0; i--)", out.indent);
  emit(out.ftmp, "\n%s\tputchar('\\n');", out.indent);
  emit(out.ftmp, "\n%s}", out.indent);
  return 0;
}

// BEEP
int beep() {
  if (NothingMore() < 0) return -1;
  EmitSource();
  emit(out.ftmp, "\n%sprintf(\"\\007\");\n", out.indent);
  return 0;
}

// RANDOMIZE numeric-expression
int randomprc() {
  EmitSource();
  int kind = expr();
  if (kind < 0) return NamedError(252, "RANDOMIZE");
  if (kind == TOK_STRVAR) return NamedError(13, "RANDOMIZE");
  if (libcode("ABS") < 0) return -1;
  emit(out.ftmp, "\n%ssrand((unsigned int)(ABS(%s)));", out.indent, exprstr);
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
  emit(out.ftmp, "\n%sif(putenv(strdup(_tmp_)) < 0)", out.indent);
  emit(out.ftmp, "\n%s   fprintf(stderr,\"\\nENVIRON failed in line-", out.indent);
  emit(out.ftmp, "%u\");", lexer.lincount);
  emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
  return EndAfterExpr();
}

// SLEEP [ numeric-expression ]
int sleeprc() {
  headers.coniocount = 1;
  int kind = expr();
  int end = static_cast<unsigned char>(lexer.word[0]);
  EmitSource();
  if (kind == TOK_STRVAR) return NamedError(13, "SLEEP");
  if (kind == TOK_NUMVAR) {
    if (libcode("TIMER") < 0) return -1;
    EmitTimedWait();
    return EndAfterExpr();
  }
  if (!StatEnd(end)) return NamedError(252, "SLEEP");
  emit(out.ftmp, "\n%swhile(!getch()) ;", out.indent);
  ungetch(end);
  return 0;
}
