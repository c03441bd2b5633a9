// Classic mode's additions to the expression translator: where an
// expression ends when items stand side by side (PRINT "A" X "B"), and the
// class of the token that ended the last expression.
#ifndef NOVIK_EXPR_CLASSIC_EXPR_H
#define NOVIK_EXPR_CLASSIC_EXPR_H

// Whether a token of class `cur` after one of class `prev` (outside any
// parentheses) starts a new operand: a value after a complete value.
bool ClassicJuxtaposed(unsigned prev, unsigned cur);
// The class of the token that ended the last expr().
int ExprEndClass();

#endif  // NOVIK_EXPR_CLASSIC_EXPR_H
