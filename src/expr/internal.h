// Private state and helpers of the expression translator: the token list
// that expr() scans, the postfix list, the shared operand/operator stack and
// the emitters. Included by src/expr/*.cpp (and the expression tests); the
// rest of the translator uses expr/expr.h only.
#ifndef NOVIK_EXPR_INTERNAL_H
#define NOVIK_EXPR_INTERNAL_H

#include <bitset>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"

// The operators of the expressions. A dialect's operator rows say which of
// them it has, how it spells them and how tightly each binds.
enum class Op : unsigned char { Or, And, Not, Eq, Ne, Lt, Le, Gt, Ge, Add, Sub, Mul, Div, IntDiv, Mod, Pow, Xor, Eqv, Imp };

// One operator of a dialect: the token the lexer hands over for it (its
// class and its text), its level (higher binds tighter), and its emitter,
// which pops the operands and pushes the C text of the operation; `c` is
// what the emitter writes for it (a C operator, a library routine's name).
struct OperatorRow {
  Op op;
  unsigned cls;
  const char* text;
  int level;
  int (*emit)(const OperatorRow& row);
  const char* c;
};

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
  bool dbl = false;    // a double-precision value (in a dialect that has them)
  // The calls a second evaluation of the text would repeat: `draws` for RND,
  // TIMER, DATE$, TIME$ and DEF functions, whose value may differ from one
  // call to the next; `strcall` for a routine giving a string.
  bool draws = false;
  bool strcall = false;
  // The calls of a text this one is built from.
  void AddCalls(const TextAttr& o) {
    draws = draws || o.draws;
    strcall = strcall || o.strcall;
  }
};

// The text of one token, kept in place: the lexer's `word` holds at most
// WORD_SIZE - 1 characters, and so does this. Copies move only the text.
class TokenText {
 public:
  TokenText() { buf_[0] = '\0'; }  // the bytes past the text stay unset
  TokenText(const char* s) { assign(s, std::strlen(s)); }  // implicit: an entry from a literal text
  TokenText(const TokenText& o) { assign(o.buf_, o.len_); }
  TokenText& operator=(const TokenText& o) {
    assign(o.buf_, o.len_);
    return *this;
  }
  void assign(const char* s, size_t n) {
    if (n > sizeof buf_ - 1) n = sizeof buf_ - 1;
    std::memmove(buf_, s, n);
    buf_[n] = '\0';
    len_ = n;
  }
  void clear() { assign("", 0); }
  const char* c_str() const { return buf_; }
  size_t size() const { return len_; }
  char operator[](size_t i) const { return buf_[i]; }
  std::string_view view() const { return {buf_, len_}; }
  std::string str() const { return std::string(buf_, len_); }
  bool operator==(const char* s) const { return std::strcmp(buf_, s) == 0; }

 private:
  size_t len_ = 0;
  char buf_[WORD_SIZE];
};

// One entry of the token list or of the postfix list.
struct Entry {
  TokenText text;
  unsigned cls = 0;    // token class
  bool isnew = false;  // a variable whose declaration was still due when read
  int nargs = 0;       // names: their own arguments, -1 without a list
  int slot = -1;       // the name's table slot as the lexer found it, -1 when not known
  const OperatorRow* row = nullptr;  // an operator: its row in the dialect's set
};

inline bool IsOp(const Entry& e, Op op) { return e.row != nullptr && e.row->op == op; }

// The C text of one stack entry, kept in place: a token's text (at most
// WORD_SIZE - 1 characters) or a finished result (at most EXPR_TEXT_MAX), so
// pushing and popping copy only the characters and never allocate.
class OperandText {
 public:
  static constexpr size_t kMax = WORD_SIZE + 63;
  OperandText() { buf_[0] = '\0'; }  // the bytes past the text stay unset
  OperandText(const OperandText& o) { assign(o.buf_, o.len_); }
  OperandText& operator=(const OperandText& o) {
    assign(o.buf_, o.len_);
    return *this;
  }
  OperandText& operator=(std::string_view s) {
    assign(s.data(), s.size());
    return *this;
  }
  void assign(const char* s, size_t n) {
    if (n > kMax) n = kMax;
    std::memmove(buf_, s, n);
    buf_[n] = '\0';
    len_ = n;
  }
  void clear() {
    len_ = 0;
    buf_[0] = '\0';
  }
  const char* c_str() const { return buf_; }
  const char* data() const { return buf_; }
  size_t size() const { return len_; }
  bool empty() const { return len_ == 0; }
  char operator[](size_t i) const { return buf_[i]; }
  char back() const { return buf_[len_ - 1]; }
  size_t find(char c, size_t from = 0) const { return view().find(c, from); }
  std::string substr(size_t pos, size_t n = std::string::npos) const { return std::string(view().substr(pos, n)); }
  std::string_view view() const { return {buf_, len_}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(buf_, len_); }

 private:
  size_t len_ = 0;
  char buf_[kMax + 1];
};
inline std::string operator+(const char* a, const OperandText& b) { return std::string(a).append(b.view()); }
inline std::string operator+(std::string a, const OperandText& b) { return a.append(b.view()); }
inline std::string operator+(const OperandText& a, const char* b) { return a.str().append(b); }
inline std::string operator+(const OperandText& a, const std::string& b) { return a.str().append(b); }

// One stack entry, or an operand taken off the stack.
struct Operand {
  OperandText text;
  unsigned kind = 0;
  TextAttr attr;
};

class ArgList;

// The expression rules of a dialect (exprrules, see expr/expr.h).
struct ExprRules {
  // The operators, loosest first; names (builtins, FN functions, arrays)
  // bind tighter than all of them, at name_level.
  const OperatorRow* operators;
  size_t noperators;
  int name_level;

  // The scan and the syntax check. Whether a token of class `cur` after one
  // of class `prev` (outside any parentheses) starts a new operand, which
  // ends the expression (PRINT "A" X "B"); whether `cur` may follow `prev`
  // where the common syntax table says no; a rewrite of the token list
  // before the check (0, or -1 after an error).
  bool (*juxtaposed)(unsigned prev, unsigned cur);
  bool (*also_follows)(const Entry& prev, const Entry& cur);
  int (*before_check)();
  // The value of a numeric literal's text (str2num).
  double (*number_value)(const char* s);

  // Values. The C text and attributes of a numeric literal; whether a
  // numeric name (variable, array, FN function) holds a double-precision
  // value; what a builtin call becomes: its C callee (the library routine's
  // C name when asked) and the attributes of its value, asked once the
  // arguments have been checked.
  void (*literal)(const TokenText& text, Operand& x);
  bool (*double_name)(const char* name);
  void (*builtin_call)(const BuiltinDef& b, const ArgList& args, std::string& callee, TextAttr& attr);
  // Whether a literal 0 makes a product 0 whatever the other factor is
  // (else only a product of two literals folds).
  bool fold_zero_factor;
  // The value on top of the stack is the whole expression: the last step
  // of its text (0, or -1 after an error).
  int (*finish)();
  // ExprComputeOnce().
  bool (*compute_once)();

  // Calls and elements. A call of FN function `callee` in the body of
  // `caller` (0, or -1 after a report); an element of an array without a
  // record: its arguments taken (TakeArgs) and its record, or nullptr (then
  // reported, if need be); the C text an element's subscripts follow; what
  // stands between the brackets of subscript `dim`, x being its operand
  // and `literal` telling a literal that is not negative.
  int (*call_in_def)(const Function* caller, const Function* callee);
  Array* (*undimmed_array)(const std::string& name, int nargs, ArgList& args);
  std::string (*element_base)(const Array* arr);
  std::string (*subscript)(const Array* arr, int dim, const Operand& x, bool literal);
};

// What the expression translator holds between and during its calls.
struct ExprState {
  Entry inexp[TOKLIST_SIZE];    // token list; entry `lenin` is the terminating token
  unsigned lenin = 0;           // entries of the token list before the terminator
  // Postfix list built by intopost(): the entries of the token list in
  // postfix order (parentheses drop out), not copies of them.
  const Entry* postexp[TOKLIST_SIZE];
  unsigned lenpost = 0;         // entries of the postfix list
  const Entry* ops[STACK_SIZE]; // operator stack of the conversion: "(", operators, names
  int nops = 0;                 // entries on the operator stack
  Operand stack[STACK_SIZE];    // operand stack of the evaluation
  int ptr = 0;                  // entries on the stack
  bool concatdone = false;      // a concatenation (and so a call of LEN) was emitted
  int tmpbufs = 1;              // highest extra buffer _tmpn_ declared in this run
  int scanend = 0;              // class of the last token the scan read
  int lenslot = -1;             // where LEN was found in the table (a hint)
  bool builtins = false;        // the scan read a builtin's name (makearg has work)
  bool signs = false;           // the scan read a + or - or NOT (un2binop may have work)
  bool subscript = false;       // a ")" closing an open list ends the scan
  bool dbl_result = false;      // the last expression's value is of double precision
  bool unranged = false;        // a + - * result is still to be kept in the dialect's range
  TextAttr result;              // the attributes of the last expression's result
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
// The level of an operator or name by its text in the dialect's rows, ")"
// and "(" included; an unknown operator is a fatal error.
int precedence(const std::string& s);
int push(std::string_view s, unsigned typ, const TextAttr& attr = TextAttr());
int pop(Operand& op);
// pop() without the copy: op points at the entry taken off, which stays as
// it is until the next push. An operator reads its operands there and
// pushes its result only when it has built the text.
int PopRef(const Operand*& op);

// Evaluation into C text.
int post2in();
int VTest1(unsigned typeA, unsigned typeB);
void ParenCover(std::string& out, std::string_view op);
// The emitters of the structured operator rows, which other dialects' rows
// may use too: P(l) op P(r) with the int folds for + - * (Plus also joins
// strings), l / r in double, row.c(D(l),D(r)) for \ and MOD, power() for ^,
// P(l) row.c P(r) for OR and AND and the comparisons, !P(x) for NOT.
int Plus(const OperatorRow& row);
int Minus(const OperatorRow& row);
int Times(const OperatorRow& row);
int Divide(const OperatorRow& row);
int IntegerDivision(const OperatorRow& row);
int Power(const OperatorRow& row);
int Logical(const OperatorRow& row);
int Relational(const OperatorRow& row);
int Not(const OperatorRow& row);
// Pushes a finished text unless it is longer than the limit (error 230);
// the text moves onto the stack.
int PushResult(std::string_view text, unsigned kind, const TextAttr& attr);

// Operand forms shared by the emitters and the calls.
bool IsString(unsigned kind);
bool IsNumeric(unsigned kind);
std::string DForm(const Operand& x);  // "(double)" and the text, parenthesised for non-literals
std::string QForm(const Operand& x);  // a literal between quotes, a string C text as it is
void AppendDForm(std::string& out, const Operand& x);  // DForm(x) added to out
void AppendQForm(std::string& out, const Operand& x);  // QForm(x) added to out
// The text of the result being built, emptied: one buffer, reused by every
// operation (the finished text is copied onto the stack), so building it
// allocates nothing once the buffer has grown.
std::string& ResultText();

// Calls and element references.
// The arguments of one call where they lie on the stack, each one below the
// "," after it; they stay there until the next push (see PopRef).
class ArgList {
 public:
  ArgList() = default;
  ArgList(const Operand* first, size_t n) : first_(first), n_(n) {}
  size_t size() const { return n_; }
  const Operand& operator[](size_t i) const { return first_[2 * i]; }
  const Operand& back() const { return (*this)[n_ - 1]; }

 private:
  const Operand* first_ = nullptr;
  size_t n_ = 0;
};
// Pops the `nargs` arguments of one call, first argument first in `args`.
int TakeArgs(int nargs, ArgList& args);
// `slot`: the name's table slot as the lexer found it, -1 if unknown.
int bltin(const std::string& s, int nargs, int slot = -1);
int ebltin(const std::string& s, int nargs, int slot = -1);
int udf(const std::string& s, int nargs);
int ArrHandler(const std::string& s, int nargs);

// Operands that a concatenation computes once (expr/once.cpp).
// Whether the operand's text holds a call that its length test and its copy
// would each make: a string routine or a call that may draw or read.
bool ComputeOnce(const Operand& x);
// Copies such an operand into the buffer `n` before the length test, so that
// the test and the copy read the buffer; x then names it.
void CopyOnce(Operand& x, int n);

// The structured dialect's rules (kStructuredExpr) that other dialects may
// fall back on (expr/rules.cpp): a numeric literal's C text and attributes.
void NumberLiteral(const TokenText& text, Operand& x);

#endif  // NOVIK_EXPR_INTERNAL_H
