// Private state and helpers of the expression translator: the token list
// that expr() scans, the postfix list, the shared operand/operator stack and
// the emitters. Included by src/expr/*.cpp (and the expression tests); the
// rest of the translator uses expr/expr.h only.
#ifndef NOVIK_EXPR_INTERNAL_H
#define NOVIK_EXPR_INTERNAL_H

#include <bitset>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"

// Concatenation result buffers of the generated program that one C text
// reads: bit n stands for _tmp1_ (n = 1) or the extra buffer _tmpn_. At most
// one buffer per stack entry can be live, hence the size.
using BufSet = std::bitset<STACK_SIZE + 2>;

// What the translator knows about the C text of one stack entry besides its
// kind. `isint` is set when the text has C type int (integer literals, LEN,
// INSTR, eof, SGN, comparisons, logical operations, + - * of two such);
// `bound` is then an upper bound of its magnitude, so sums and products that
// could leave the int range are computed in double instead.
struct TextAttr {
  bool isint = false;
  double bound = 0.0;
  bool loose = false;  // outermost C operator binds looser than '+' (==, <, &&, ||)
  BufSet bufs;         // concatenation buffers the text reads
  int nargs = 0;       // names during conversion: own arguments, -1 without a list
};

// Token list of the expression being translated; entry `lenin` is the
// terminating token.
extern std::string inexp[TOKLIST_SIZE];
extern unsigned typin[TOKLIST_SIZE];
extern bool innew[TOKLIST_SIZE];  // a variable whose declaration was still due when read
extern unsigned lenin;

// Postfix list built by intopost().
extern std::string postexp[TOKLIST_SIZE];
extern unsigned typost[TOKLIST_SIZE];
extern bool postnew[TOKLIST_SIZE];
extern int postargs[TOKLIST_SIZE];  // argument count of each name entry
extern unsigned lenpost;

// The stack shared by the conversion and the evaluation.
extern std::string stack[STACK_SIZE];
extern unsigned typstack[STACK_SIZE];
extern TextAttr stackattr[STACK_SIZE];
extern int ptr;
extern int emptystack;

extern const char Zero[2];
extern bool concatdone;  // a concatenation (and so a call of LEN) was emitted
extern int tmpbufs;      // highest extra buffer _tmpn_ declared in this run
extern int scanend;      // class of the last token the scan read


// One operand taken off the stack.
struct Operand {
  std::string text;
  unsigned kind = 0;
  TextAttr attr;
};

// Scanning and validation.
int makearg();
int ValidExpr();
int un2binop();
int moveup(unsigned i);

// Conversion to postfix and the stack.
int intopost();
int precedence(const std::string& s);
int push(const std::string& s, unsigned typ, const TextAttr& attr = TextAttr());
int pop(Operand& op);

// Evaluation into C text.
int post2in();
void freemem();
int VTest1(unsigned typeA, unsigned typeB);
void ParenCover(std::string& out, const std::string& op);
int oprprc(const std::string& s);
// The emitters of "+", "-", "*", "/", "\\", MOD, "^"; OR, AND and NOT are
// or_, and_, not_ because their plain names are reserved words in C++.
int plus();
int sub();
int mul();
int div();
int idiv();
int mod();
int power();
int or_();
int and_();
int not_();
// Pushes a finished text unless it is longer than the limit (error 230).
int PushResult(const std::string& text, unsigned kind, const TextAttr& attr);

// Operand forms shared by the emitters and the calls.
bool IsString(unsigned kind);
bool IsNumeric(unsigned kind);
std::string DForm(const Operand& x);  // "(double)" and the text, parenthesised for non-literals
std::string QForm(const Operand& x);  // a literal between quotes, a string C text as it is
void ShowInWord(const std::string& s);  // copy a text into `word` for a message

// Calls and element references.
// Pops the `nargs` arguments of one call, first argument first in `args`.
int TakeArgs(int nargs, std::vector<Operand>& args);
int bltin(std::string s, int nargs);
int ebltin(std::string s, int nargs);
int udf(const std::string& s, int nargs);
int ArrHandler(const std::string& s, int nargs);

#endif  // NOVIK_EXPR_INTERNAL_H
