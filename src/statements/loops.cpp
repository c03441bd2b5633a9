// WHILE ... WEND, the five DO ... LOOP forms and EXIT DO / EXIT FOR, written
// as C while, do ... while and break statements to the body of main().
// Also the loop stack of open block constructs: pushloop() and poploop() are
// called by FOR/NEXT, block IF/END IF and the driver's end-of-input checks.
#include <cstring>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

// Places the DO/LOOP condition translators are called from.
constexpr int AT_DO = 1;    // condition on the DO line: loop head
constexpr int AT_LOOP = 2;  // condition on the LOOP line: loop tail

LoopState loops;
const StatementRules kStructuredStatements = {false, false, 0};
const StatementRules* stmtrules = &kStructuredStatements;

void ResetLoops() { loops = LoopState{}; }

int pushloop(int marker) {
  if (loops.Looptr >= LOOP_DEPTH) return error(E_NESTED_TOO_DEEPLY);
  loops.LoopLine[loops.Looptr] = lexer.lincount;
  loops.LoopStack[loops.Looptr++] = marker;
  return 0;
}

unsigned OpenLine(int marker) {
  for (int i = loops.Looptr - 1; i >= 0; --i)
    if (loops.LoopStack[i] == marker) return loops.LoopLine[i];
  return 0;
}

int poploop() { return loops.Looptr > 0 ? loops.LoopStack[--loops.Looptr] : -1; }

int toploop() { return loops.Looptr > 0 ? loops.LoopStack[loops.Looptr - 1] : -1; }

namespace {


// Translates a loop condition into exprstr: 252 naming `keyword` when there
// is none, 13 for a string. A condition in a loop head (`head`) is refused as
// too complex (230) when its value needs statements of its own (a
// concatenation): those would run once before the loop, not before each test.
int LoopCondition(const char* keyword, bool head) {
  OperandRule rule;
  rule.shown = keyword;
  rule.inline_only = head;
  return NumericOperand(rule);
}

}  // namespace

// WHILE condition
int whileprc() {
  loops.whilecount++;
  if (pushloop(LOOP_WHILE) < 0) return -1;
  EmitSource();
  if (LoopCondition("WHILE", true) < 0) return -1;
  emit(out.ftmp, "\n%swhile(%s) {", out.indent, exprstr);
  SetIndent();
  return EndAfterExpr();
}

// WEND
int wendprc() {
  if (poploop() != LOOP_WHILE) return error(E_WEND_WITHOUT_WHILE);
  int tok = lex();
  if (tok < 0 || EndStatement(tok) < 0) return -1;
  EmitSource();
  if (loops.whilecount == 0) return error(E_WEND_WITHOUT_WHILE);
  DeIndent();
  emit(out.ftmp, "\n%s} /*End of WHILE-%d */", out.indent, static_cast<int>(loops.whilecount));
  loops.whilecount--;
  return 0;
}

// WHILE condition, on a DO line (where == AT_DO) or a LOOP line (AT_LOOP)
int whilooprc(int where) {
  if (LoopCondition("WHILE", where == AT_DO) < 0) return -1;
  if (where == AT_DO) {
    emit(out.ftmp, "\n%swhile(%s) {/* DO-%d */", out.indent, exprstr, static_cast<int>(loops.docount));
    SetIndent();
  } else {
    DeIndent();
    emit(out.ftmp, "\n%s} while(%s);/* DO-%d */", out.indent, exprstr, static_cast<int>(loops.docount));
  }
  return 0;
}

// UNTIL condition, on a DO line (where == AT_DO) or a LOOP line (AT_LOOP)
int untilooprc(int where) {
  if (LoopCondition("UNTIL", where == AT_DO) < 0) return -1;
  if (where == AT_DO) {
    emit(out.ftmp, "\n%swhile(!(%s)) {/* DO-%d */", out.indent, exprstr, static_cast<int>(loops.docount));
    SetIndent();
  } else {
    DeIndent();
    emit(out.ftmp, "\n%s} while(!(%s));/* DO-%d */", out.indent, exprstr, static_cast<int>(loops.docount));
  }
  return 0;
}

// DO | DO WHILE condition | DO UNTIL condition
int doprc() {
  loops.docount++;
  EmitSource();
  int tok = lex();
  if (tok < 0) return -1;
  if (StatEnd(tok)) {
    if (pushloop(LOOP_DO) < 0) return -1;
    emit(out.ftmp, "\n%sdo{ /* DO - %d */", out.indent, static_cast<int>(loops.docount));
    SetIndent();
    return EndStatement(tok);
  }
  if (pushloop(LOOP_DOCOND) < 0) return -1;
  int result;
  if (IsWord("WHILE")) {
    result = whilooprc(AT_DO);
  } else if (IsWord("UNTIL")) {
    result = untilooprc(AT_DO);
  } else {
    return ErrorNear(E_KEYWORD_MISSING, "DO");
  }
  return result < 0 ? -1 : EndAfterExpr();
}

namespace {

// Bare LOOP closing the DO whose marker `opened` has just been removed.
int CloseDo(int opened, int tok) {
  if (opened != LOOP_DO && opened != LOOP_DOCOND) return error(E_LOOP_WITHOUT_DO);
  DeIndent();
  emit(out.ftmp, "\n%s}", out.indent);
  if (opened == LOOP_DO) emit(out.ftmp, "while(1 == 1);");
  emit(out.ftmp, " /*End - DO-%d */", static_cast<int>(loops.docount));
  loops.docount--;
  return EndStatement(tok);
}

}  // namespace

// LOOP | LOOP WHILE condition | LOOP UNTIL condition
int looprc() {
  int opened = poploop();
  EmitSource();
  int tok = lex();
  if (tok < 0) return -1;
  if (StatEnd(tok)) return CloseDo(opened, tok);
  // A DO WHILE / DO UNTIL loop has its condition at the top already.
  if (opened != LOOP_DO) return error(E_LOOP_WITHOUT_DO);
  int result;
  if (IsWord("WHILE")) {
    result = whilooprc(AT_LOOP);
  } else if (IsWord("UNTIL")) {
    result = untilooprc(AT_LOOP);
  } else {
    return ErrorNear(E_KEYWORD_MISSING, "LOOP");
  }
  if (result < 0) return -1;
  loops.docount--;
  return EndAfterExpr();
}

// EXIT DO | EXIT FOR
// Accepted when a loop of that kind is innermost or open further out (an EXIT
// inside a block IF inside the loop); the break leaves the innermost C loop.
int exitprc() {
  int top = toploop();
  EmitSource();
  int tok = lex();
  if (tok < 0) return -1;
  if (IsWord("DO")) {
    if (top != LOOP_DO && top != LOOP_DOCOND && loops.docount == 0) return error(E_EXIT_DO_OUTSIDE);
  } else if (IsWord("FOR")) {
    if (top != LOOP_FOR && loops.forcount == 0) return error(E_EXIT_FOR_OUTSIDE);
  } else {
    return ErrorNear(E_KEYWORD_MISSING, "EXIT");
  }
  emit(out.ftmp, "\n%sbreak;", out.indent);
  tok = lex();
  if (tok < 0) return -1;
  return EndStatement(tok);
}
