// Reading helpers shared by the statement translators: the end-of-statement
// tests, a token that must come next, numeric and string operands with the
// reports their statements make, and the hand-back of a token.
#include <cctype>
#include <cstring>
#include <string>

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

bool IsWord(const char* keyword) { return std::strcmp(lexer.word, keyword) == 0; }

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

namespace {

// Calls `at` with each character of C text `s` that stands outside every
// parenthesis, bracket and literal; stops when it returns true.
template <typename F>
bool AnyAtTop(const char* s, F at) {
  int depth = 0;
  for (const char* p = s; *p; ++p) {
    char c = *p;
    if (c == '"' || c == '\'') {  // a literal: skip to its end
      for (++p; *p && *p != c; ++p)
        if (*p == '\\' && p[1]) ++p;
      if (!*p) return false;
      continue;
    }
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (depth == 0 && c != ')' && c != ']' && at(p)) return true;
  }
  return false;
}

// Whether a comparison, &&, || or ?: stands outside every parenthesis.
bool LooseAtTop(const char* s) {
  return AnyAtTop(s, [](const char* p) {
    char c = *p;
    return c == '<' || c == '>' || c == '&' || c == '|' || c == '?' || ((c == '=' || c == '!') && p[1] == '=');
  });
}

// Whether anything but a name, a number and their brackets stands outside
// every parenthesis.
bool OperatorAtTop(const char* s) {
  return AnyAtTop(s, [](const char* p) {
    char c = *p;
    return !(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '(' || c == '[');
  });
}

}  // namespace

std::string Grouped(const char* text) {
  return LooseAtTop(text) ? "(" + std::string(text) + ")" : std::string(text);
}

std::string Primary(const char* text) {
  return OperatorAtTop(text) ? "(" + std::string(text) + ")" : " " + std::string(text);
}

