// Classic mode's additions to the expression translator: where an
// expression ends when items stand side by side (PRINT "A" X "B"), and the
// class of the token that ended the last expression.
#ifndef NOVIK_CLASSIC_EXPR_H
#define NOVIK_CLASSIC_EXPR_H

#include <string>
#include <string_view>

// Whether a token of class `cur` after one of class `prev` (outside any
// parentheses) starts a new operand: a value after a complete value.
bool ClassicJuxtaposed(unsigned prev, unsigned cur);
// The class of the token that ended the last expr().
int ExprEndClass();

// Precedence of an operator in classic mode, -1 for another word; names
// (builtins, FN functions, arrays) bind tighter than every operator.
int ClassicOperatorLevel(std::string_view s);
constexpr int kClassicNameLevel = 15;
// The operators computed as GW-BASIC does: + - * / ^ within its range of
// numbers, \, MOD and the bitwise ones on 16-bit integers; kNotClassic for
// the other operators (and a leading sign), which keep their own emitters.
constexpr int kNotClassic = -2;
int ClassicOperator(const std::string& s);
// Before a comparison: a single-precision operand is widened when the
// other is of double precision. After it: -1 for true. The call of builtin
// `name` on top of the stack as classic mode computes it (CINT, checked
// arguments).
void ClassicWiden();
int ClassicTruth();
int ClassicBuiltin(const std::string& name);
// Double precision: whether the builtin call `e` has an argument of double
// precision on the stack (before the call), the type of the value `e` has
// just pushed (after it), and whether the last expr() was of double
// precision.
struct Entry;
bool ClassicArgsDouble(const Entry& e);
void ClassicTyped(const Entry& e, bool args_double);
bool ExprDouble();
// The value on top of the stack is the whole expression: its precision is
// noted, and a sum, difference or product is kept in GW-BASIC's range.
int ClassicResult();
// Signs after operators, rewritten before the syntax check.
int ClassicSigns();
// One subscript (or DIM bound) of a list: an expression ended by "," or by
// the ")" that closes the list (consumed; its text in `word`). As expr().
int ClassicSubscriptExpr();

#endif  // NOVIK_CLASSIC_EXPR_H
