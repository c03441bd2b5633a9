// Classic mode's additions to the expression translator that statements
// call: the class of the token that ended the last expression, whether its
// value was of double precision, and a subscript read as one item of a
// list. The rest is the dialect's expression rules (kClassicExpr).
#ifndef NOVIK_CLASSIC_EXPR_H
#define NOVIK_CLASSIC_EXPR_H

#include <string>
#include <string_view>

// The class of the token that ended the last expr().
int ExprEndClass();
// Whether the last expr() was of double precision.
bool ExprDouble();
// One subscript (or DIM bound) of a list: an expression ended by "," or by
// the ")" that closes the list (consumed; its text in `word`). As expr().
int ClassicSubscriptExpr();

#endif  // NOVIK_CLASSIC_EXPR_H
