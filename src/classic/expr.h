// Classic mode's additions to the expression translator that statements
// call: a subscript read as one item of a list. The rest is the dialect's
// expression rules (kClassicExpr).
#ifndef NOVIK_CLASSIC_EXPR_H
#define NOVIK_CLASSIC_EXPR_H

#include <string>
#include <string_view>

// One subscript (or DIM bound) of a list: an expression ended by "," or by
// the ")" that closes the list (consumed; its text in `word`). As expr().
int ClassicSubscriptExpr();

#endif  // NOVIK_CLASSIC_EXPR_H
