// Reading helpers shared by the statement translators: the end-of-statement
// tests, a token that must come next, numeric and string operands with the
// reports their statements make, and the hand-back of a token.
#include "diag/diag.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "statements/statements.h"

namespace {

// An operand of kind `want` (EXPR_NUMERIC or EXPR_STRING) read by expr().
int Operand(int want, const OperandRule& rule) {
  int kind = expr();
  if (kind == EXPR_FAILED && !rule.report_failed) return -1;
  if (kind < 0) return rule.shown ? ErrorNear(E_EXPRESSION_EXPECTED, rule.shown) : error(E_EXPRESSION_EXPECTED);
  if (kind != want)
    return rule.shown_mismatch ? ErrorNear(E_TYPE_MISMATCH, rule.shown_mismatch) : error(E_TYPE_MISMATCH);
  if (rule.inline_only && ExprJoined()) return error(E_TOO_COMPLEX);
  return 0;
}

}  // namespace

int StatEnd(int tok) { return tok == 0 || tok == '\n' || tok == '\'' || tok == ':'; }

int EndStatement(int tok) {
  if (!StatEnd(tok)) return error(E_END_EXPECTED);
  ungetch(tok);
  return 0;
}

int EndAfterExpr() { return EndStatement(static_cast<unsigned char>(lexer.word[0])); }

int EndOfStatement() {
  int tok = lex();
  if (tok < 0) return -1;
  return EndStatement(tok);
}

int Expect(int expected, int n) {
  int tok = lex();
  if (tok < 0) return -1;
  return tok == expected ? 0 : error(n);
}

int NumericOperand(const OperandRule& rule) { return Operand(EXPR_NUMERIC, rule); }

int StringOperand(const OperandRule& rule) { return Operand(EXPR_STRING, rule); }

void PushToken(int tok) {
  if (tok == 0) {
    ungetch(0);  // the end of input reads as 0 again
  } else if (tok == TOK_STRING) {
    ungetch('"');
    ungetw(lexer.word);
    ungetch('"');
  } else {
    ungetw(lexer.word);
  }
}
