// Expression layer, public side: expr() translates one BASIC expression into
// the text of a C expression (exprstr) plus the C statements that string
// operations need, written to the body of main() before it returns.
#ifndef NOVIK_EXPR_H
#define NOVIK_EXPR_H

#include "novik.h"

// The expression rules of a dialect (see dialect.h; the fields in
// expr/internal.h). The expression translator follows the ones in
// exprrules: the structured dialect's (kStructuredExpr) unless the driver
// chose another dialect.
struct ExprRules;
extern const ExprRules kStructuredExpr;
extern const ExprRules* exprrules;

// Installs the operator words of `rules` (OR, MOD ...) into the symbol
// table as the lexer's operator tokens, in the order of the rows; a word
// already there keeps its slot.
void InstallOperatorWords(const ExprRules& rules);

// Result text of the last expression (numeric results).
extern char exprstr[EXPRSTR_SIZE + 1];

// Returns EXPR_NUMERIC, EXPR_STRING, EXPR_EMPTY or EXPR_FAILED. The token that
// ended the expression is consumed; its text is in the lexer's `word`.
int expr();
double str2num(const char* s);
void ResetExpr();
// Whether the last expr() wrote statements of its own (the lines of a
// concatenation). A value that must be computed where its text stands (a
// loop head, a for head, a function body) cannot have them.
bool ExprJoined();
// Whether a statement that would write the last expression's text twice, or
// into a loop head that runs on every pass, computes it once into a
// temporary instead: as the dialect says (the structured one: when it calls
// RND, TIMER, DATE$, TIME$ or a DEF function).
bool ExprComputeOnce();
// The class of the token that ended the last expr().
int ExprEndClass();
// Whether the last expr() was of double precision (where the dialect's
// rules tell double-precision values apart).
bool ExprDouble();
// Whether the last expr() consumed a line end, also when it failed and a
// message has put another text into `word`.
bool ExprEndedLine();

#endif  // NOVIK_EXPR_H
