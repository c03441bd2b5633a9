// Classic mode's additions to the expression translator (see classic_expr.h).
#include "expr/classic_expr.h"

#include "expr/internal.h"

namespace {

bool EndsValue(unsigned c) {
  return c == TOK_NUMBER || c == TOK_STRING || c == TOK_NUMVAR || c == TOK_STRVAR || c == ')';
}

bool StartsValue(unsigned c) {
  return c == TOK_NUMBER || c == TOK_STRING || c == TOK_NUMVAR || c == TOK_STRVAR || IsCallable(c);
}

}  // namespace

bool ClassicJuxtaposed(unsigned prev, unsigned cur) { return EndsValue(prev) && StartsValue(cur); }

int ExprEndClass() { return ex.scanend; }
