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
  bool dbl = false;    // classic mode: a double-precision value
};

// One entry of the token list or of the postfix list.
struct Entry {
  std::string text;
  unsigned cls = 0;    // token class
  bool isnew = false;  // a variable whose declaration was still due when read
  int nargs = 0;       // names: their own arguments, -1 without a list
};

// One stack entry, or an operand taken off the stack.
struct Operand {
  std::string text;
  unsigned kind = 0;
  TextAttr attr;
};

// What the expression translator holds between and during its calls.
struct ExprState {
  Entry inexp[TOKLIST_SIZE];    // token list; entry `lenin` is the terminating token
  unsigned lenin = 0;           // entries of the token list before the terminator
  Entry postexp[TOKLIST_SIZE];  // postfix list built by intopost()
  unsigned lenpost = 0;         // entries of the postfix list
  Operand stack[STACK_SIZE];    // shared by the conversion and the evaluation
  int ptr = 0;                  // entries on the stack
  bool concatdone = false;      // a concatenation (and so a call of LEN) was emitted
  int tmpbufs = 1;              // highest extra buffer _tmpn_ declared in this run
  int scanend = 0;              // class of the last token the scan read
  bool subscript = false;       // classic: a ")" closing an open list ends the scan
  bool dbl_result = false;      // classic: the last expression's value is double precision
  bool unranged = false;        // classic: a + - * result is still to be kept in range
};
extern ExprState ex;

inline bool emptystack() { return ex.ptr == 0; }

extern const char Zero[2];

// Token classes that begin a name with an argument list.
inline bool IsCallable(unsigned c) {
  return c == TOK_NUMARRAY || c == TOK_STRARRAY || c == TOK_BUILTIN || c == TOK_USERFN;
}
inline bool IsRelational(unsigned c) { return c == '=' || (c >= TOK_NE && c <= TOK_LE); }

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

// Calls and element references.
// Pops the `nargs` arguments of one call, first argument first in `args`.
int TakeArgs(int nargs, std::vector<Operand>& args);
int bltin(std::string s, int nargs);
int ebltin(std::string s, int nargs);
int udf(const std::string& s, int nargs);
int ArrHandler(const std::string& s, int nargs);

#endif  // NOVIK_EXPR_INTERNAL_H
