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
#include "runtime/checks.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

// The operand of RANDOMIZE and ENVIRON: its reports name the statement.
OperandRule Named(const char* statement) {
  OperandRule rule;
  rule.shown = rule.shown_mismatch = statement;
  return rule;
}

// SLEEP n: n of 0 or less waits for a key; otherwise the platform header's
// novik_waitkey() waits n seconds on the monotonic clock, or until a key,
// without spinning.
void EmitTimedWait() {
  emit(out.ftmp, "\n%s{", out.indent);
  SetIndent();
  emit(out.ftmp, "\n%sdouble zero = 0.0;", out.indent);
  ValueOnce();  // the test and the wait read one value
  emit(out.ftmp, "\n%sif((%s) <= zero){", out.indent, exprstr);
  emit(out.ftmp, "\n%s   while(!getch()) ;", out.indent);
  emit(out.ftmp, "\n%s}", out.indent);
  emit(out.ftmp, "\n%selse", out.indent);
  emit(out.ftmp, "\n%s{", out.indent);
  emit(out.ftmp, "\n%s   novik_waitkey((double) (%s));", out.indent, exprstr);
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
  if (!StatEnd(tok)) return error(E_INVALID_SYMBOL);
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
  if (EndOfStatement() < 0) return -1;
  EmitSource();
  emit(out.ftmp, "\n%s{int  i;", out.indent);
  emit(out.ftmp, "\n%s for(i = 25; i > 0; i--)", out.indent);
  emit(out.ftmp, "\n%s\tputchar('\\n');", out.indent);
  emit(out.ftmp, "\n%s}", out.indent);
  return 0;
}

// BEEP
int beep() {
  if (EndOfStatement() < 0) return -1;
  EmitSource();
  emit(out.ftmp, "\n%sprintf(\"\\007\");\n", out.indent);
  return 0;
}

// RANDOMIZE numeric-expression
int randomprc() {
  EmitSource();
  if (NumericOperand(Named("RANDOMIZE")) < 0) return -1;
  if (checks.on) {
    emit(out.ftmp, "\n%ssrand(%s);", out.indent, CheckedUnsigned(exprstr, lexer.lincount).c_str());
  } else {
    if (libcode("ABS") < 0) return -1;
    emit(out.ftmp, "\n%ssrand((unsigned int)(ABS(%s)));", out.indent, exprstr);
  }
  return EndAfterExpr();
}

// ENVIRON string-expression      (NAME=value)
// putenv keeps the very string it is given, so it gets a copy of _tmp_ that
// lives for the rest of the run; _tmp_ is then emptied like after any other
// statement that consumes a string value.
int envirstat() {
  EmitSource();
  if (StringOperand(Named("ENVIRON")) < 0) return -1;
  emit(out.ftmp, "\n%sif(putenv(strdup(_tmp_)) < 0)", out.indent);
  emit(out.ftmp, "\n%s   fprintf(stderr,\"\\nENVIRON failed in line-%u\");", out.indent, lexer.lincount);
  emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
  return EndAfterExpr();
}

// SLEEP [ numeric-expression ]
int sleeprc() {
  headers.coniocount = 1;
  int kind = expr();
  int end = static_cast<unsigned char>(lexer.word[0]);
  EmitSource();
  if (kind == EXPR_STRING) return ErrorNear(E_TYPE_MISMATCH, "SLEEP");
  if (kind == EXPR_NUMERIC) {
    EmitTimedWait();
    return EndAfterExpr();
  }
  if (!StatEnd(end)) return ErrorNear(E_EXPRESSION_EXPECTED, "SLEEP");
  emit(out.ftmp, "\n%swhile(!getch()) ;", out.indent);
  ungetch(end);
  return 0;
}
