// Evaluation of the postfix list into C text: operands become C texts with
// a kind, operators pop their operands and push the C text of the operation.
// Declares variables met for the first time (fout) and writes the statements
// of string concatenations (ftmp). post2in() is called by expr().
#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>
#include <utility>

#include "expr/internal.h"

namespace {

bool IsValue(unsigned kind) { return IsString(kind) || IsNumeric(kind); }

bool IsLiteralZero(const Operand& x) { return x.kind == TOK_NUMBER && str2num(x.text.c_str()) == 0.0; }

bool BothLiterals(const Operand& l, const Operand& r) { return l.kind == TOK_NUMBER && r.kind == TOK_NUMBER; }

TextAttr IntAttr(double bound) {
  TextAttr a;
  a.isint = true;
  a.bound = bound;
  return a;
}

// The attributes of a text made of both operands.
TextAttr Joined(const Operand& l, const Operand& r) {
  TextAttr a;
  a.bufs = l.attr.bufs | r.attr.bufs;
  a.AddCalls(l.attr);
  a.AddCalls(r.attr);
  return a;
}

// A truth value of both operands: a C int, 0 or 1, its outermost operator
// looser than '+'.
TextAttr TruthAttr(const Operand& l, const Operand& r) {
  TextAttr a = Joined(l, r);
  a.isint = true;
  a.bound = 1.0;
  a.loose = true;
  return a;
}

// Pops the right operand, then the left one, of a binary operator. Both
// stay in place until the next push (see PopRef).
int PopTwo(const Operand*& l, const Operand*& r) {
  if (PopRef(r) < 0 || PopRef(l) < 0) return -1;
  if (!IsValue(l->kind) || !IsValue(r->kind)) return error(E_SYNTAX);
  return 0;
}

int PushZero() { return PushResult(Zero, TOK_NUMBER, IntAttr(0.0)); }


// P(l): a fold that leaves the left operand alone.
int PushLeft(const Operand& l) {
  std::string& text = ResultText();
  ParenCover(text, l.text);
  TextAttr a = l.attr;
  a.loose = false;
  return PushResult(text, TOK_NUMVAR, a);
}

// P(l) op P(r) for "+", "-" and "*". Two int operands stay int unless the
// result could pass the int range; then the left one is cast to double.
int Arith(const Operand& l, const char* op, const Operand& r, double bound) {
  TextAttr a = Joined(l, r);
  std::string& text = ResultText();
  a.isint = l.attr.isint && r.attr.isint;
  if (a.isint && bound > INT_MAX) {
    a.isint = false;
    text = "(double)";
  }
  a.bound = a.isint ? bound : 0.0;
  ParenCover(text, l.text);
  text += op;
  ParenCover(text, r.text);
  return PushResult(text, TOK_NUMVAR, a);
}

// The concatenation buffer for a new result: _tmp1_ unless a text still on
// the stack reads it, else the first free extra buffer, declared once.
// `busy`: buffers that must not be chosen either.
int FreeBuffer(const BufSet& busy = BufSet()) {
  BufSet live = busy;
  for (int i = 0; i < ex.ptr; ++i) live |= ex.stack[i].attr.bufs;
  int n = 1;
  while (live.test(static_cast<size_t>(n))) ++n;
  if (n > ex.tmpbufs) {
    emit(out.fout, "\nchar _tmp%d_[MAXSTRLEN+1];", n);
    ex.tmpbufs = n;
  }
  return n;
}

void EmitStrcat(const Operand& x) {
  if (x.kind == TOK_STRING)
    emit(out.ftmp, "\n%sstrcat(_tmp_,\"%s\");", out.indent, CLiteral(x.text.c_str()).c_str());
  else
    emit(out.ftmp, "\n%sstrcat(_tmp_,%s);", out.indent, x.text.c_str());
}

int Concat(const Operand& l, const Operand& r);

// A join whose operands hold calls: each such operand is first copied into
// a buffer of its own, which the length test and the join then read, so
// that the call runs once.
int ConcatOnce(const Operand& l, const Operand& r) {
  Operand a = l, b = r;
  BufSet busy = l.attr.bufs | r.attr.bufs;
  for (Operand* x : {&a, &b}) {
    if (!ComputeOnce(*x)) continue;
    int n = FreeBuffer(busy);
    CopyOnce(*x, n);
    busy.set(static_cast<size_t>(n));
  }
  return Concat(a, b);
}

// l + r for strings: a length test, then both joined in _tmp_ and the
// result kept in a buffer of its own.
int Concat(const Operand& l, const Operand& r) {
  if (ComputeOnce(l) || ComputeOnce(r)) return ConcatOnce(l, r);
  int n = FreeBuffer();
  std::string buf = "_tmp" + std::to_string(n) + "_";
  if (l.kind == TOK_STRING)
    emit(out.ftmp, "\n%sif((LEN(\"%s\")+", out.indent, CLiteral(l.text.c_str()).c_str());
  else
    emit(out.ftmp, "\n%sif((LEN(%s)+", out.indent, l.text.c_str());
  if (r.kind == TOK_STRING)
    emit(out.ftmp, "LEN(\"%s\")) > MAXSTRLEN){", CLiteral(r.text.c_str()).c_str());
  else
    emit(out.ftmp, "LEN(%s)) > MAXSTRLEN){", r.text.c_str());
  emit(out.ftmp, "\n%s   fprintf(stderr,\"\\nString Too Big\");", out.indent);
  emit(out.ftmp, "\n%s   exit(1);}", out.indent);
  EmitStrcat(l);
  EmitStrcat(r);
  emit(out.ftmp, "\n%sstrcpy(%s,_tmp_);", out.indent, buf.c_str());
  emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
  ex.concatdone = true;
  TextAttr a;
  a.bufs.set(static_cast<size_t>(n));
  return PushResult(std::move(buf), TOK_STRVAR, a);
}

// Shared part of "/", "\\" and MOD: the folds on literal zeros. Returns 1
// when the result has been pushed, 0 to go on, -1 after an error.
int DivisionFolds(const Operand& l, const Operand& r) {
  if (IsString(l.kind) || IsString(r.kind)) return error(E_TYPE_MISMATCH);
  if (IsLiteralZero(r)) return error(E_DIVISION_BY_ZERO);
  if (IsLiteralZero(l)) return PushZero() < 0 ? -1 : 1;
  return 0;
}

// name(D(l),D(r)) for the operators computed by the runtime library.
int LibraryCall(const char* name, const Operand& l, const Operand& r) {
  std::string text = std::string(name) + "(" + DForm(l) + "," + DForm(r) + ")";
  return PushResult(std::move(text), TOK_NUMVAR, Joined(l, r));
}

// A numeric variable: declared at its first reading. `known` is its table
// slot when the lexer gave it, else -1.
int NumericVariable(const TokenText& name, bool isnew, int known) {
  int slot = known >= 0 ? known : lookup(name.c_str());
  if (slot < 0 || symtab[slot].u.ival == 0 || isnew) {
    emit(out.fout, "\ndouble %s = 0.0;", name.c_str());
    bool full = slot < 0 && instal(name.c_str(), TOK_NUMVAR, static_cast<int>(lexer.lincount)) < 0;
    if (full) return error(E_SYMBOL_TABLE_FULL);
  }
  TextAttr a;
  if (name == "ERR") a = IntAttr(INT_MAX);  // the prologue's int ERR
  a.dbl = exprrules->double_name(name.c_str());
  return push(name.view(), TOK_NUMVAR, a);
}

// A string variable: its C name, declared at its first reading.
int StringVariable(const TokenText& name, bool isnew, int known) {
  int slot = known >= 0 ? known : lookup(name.c_str());
  char cname[WORD_SIZE];
  size_t n = std::min(name.size(), sizeof cname - 1);  // as much as fits
  std::memcpy(cname, name.c_str(), n);
  cname[n] = '\0';
  strvarconv(cname);
  if (slot < 0 || symtab[slot].u.ival == 0 || isnew) {
    bool full = slot < 0 && instal(name.c_str(), TOK_STRVAR, static_cast<int>(lexer.lincount)) < 0;
    if (full) return error(E_SYMBOL_TABLE_FULL);
    emit(out.fout, "\nchar %s[MAXSTRLEN+1]=\"\";", cname);
  }
  return push(cname, TOK_STRVAR);
}

// A numeric literal in the dialect's C form.
int NumericLiteral(const TokenText& text) {
  static Operand x;
  exprrules->literal(text, x);
  return push(x.text, TOK_NUMBER, x.attr);
}

// An operator by its row; a token of an operator class without one has no
// meaning at all.
int EmitOperator(const Entry& e) {
  if (e.row) return e.row->emit(*e.row);
  error(E_ILLEGAL_OPERATOR);
  throw FatalExit{1};
}

int EvalEntry(const Entry& e) {
  const TokenText& s = e.text;
  unsigned c = e.cls;
  switch (c) {
    case TOK_NUMBER: return NumericLiteral(s);
    case TOK_STRING: return push(s.view(), TOK_STRING);
    case ',': return push(s.view(), ',');
    case TOK_NUMVAR: return NumericVariable(s, e.isnew, e.slot);
    case TOK_STRVAR: return StringVariable(s, e.isnew, e.slot);
    case TOK_ADDOP: case TOK_MULOP: return EmitOperator(e);
    case TOK_BUILTIN: return bltin(s.str(), e.nargs, e.slot);
    case TOK_USERFN: return udf(s.str(), e.nargs);
    case TOK_NUMARRAY: case TOK_STRARRAY: return ArrHandler(s.str(), e.nargs);
    default:
      if (IsRelational(c)) return EmitOperator(e);
      return error(E_SYNTAX);
  }
}

// The last entry is the whole expression; a string lands in _tmp_.
int FinalResult() {
  const Operand* px;
  if (PopRef(px) < 0) return -1;
  const Operand& x = *px;
  if (!emptystack() || !IsValue(x.kind)) {  // operands no operator consumed
    return error(E_SYNTAX);
  }
  ex.result = x.attr;
  unsigned kind = x.kind;
  if (kind == TOK_STRING) {
    emit(out.ftmp, "\n%sstrcpy(_tmp_,\"%s\");", out.indent, CLiteral(x.text.c_str()).c_str());
    kind = TOK_STRVAR;
  } else if (kind == TOK_STRVAR) {
    emit(out.ftmp, "\n%sstrcpy(_tmp_,%s);", out.indent, x.text.c_str());
  }
  size_t n = std::min(x.text.size(), sizeof exprstr - 1);  // as much as fits
  std::memcpy(exprstr, x.text.data(), n);
  exprstr[n] = '\0';
  return static_cast<int>(kind);
}

}  // namespace

bool IsString(unsigned kind) { return kind == TOK_STRING || kind == TOK_STRVAR; }
bool IsNumeric(unsigned kind) { return kind == TOK_NUMBER || kind == TOK_NUMVAR; }

std::string& ResultText() {
  static std::string text;
  text.clear();
  return text;
}

void AppendDForm(std::string& out, const Operand& x) {
  out += "(double)";
  if (x.kind == TOK_NUMBER)
    out += x.text.view();
  else
    ParenCover(out, x.text);
}

void AppendQForm(std::string& out, const Operand& x) {
  if (x.kind == TOK_STRING)
    out.append("\"").append(CLiteral(x.text.c_str())).append("\"");
  else
    out += x.text.view();
}

std::string DForm(const Operand& x) {
  std::string s;
  AppendDForm(s, x);
  return s;
}

std::string QForm(const Operand& x) {
  std::string s;
  AppendQForm(s, x);
  return s;
}

int VTest1(unsigned typeA, unsigned typeB) {
  bool mixed = (IsString(typeA) && IsNumeric(typeB)) || (IsNumeric(typeA) && IsString(typeB));
  return mixed ? error(E_TYPE_MISMATCH) : 0;
}

void ParenCover(std::string& out, std::string_view op) {
  if (op.size() > 1) {
    out += '(';
    out += op;
    out += ')';
  } else {
    out += op;
  }
}

// Operand texts may each be as long as the limit, so the result is measured
// before it goes near exprstr.
int PushResult(std::string_view text, unsigned kind, const TextAttr& attr) {
  if (text.size() > static_cast<size_t>(EXPR_TEXT_MAX)) return error(E_TOO_COMPLEX);
  std::memcpy(exprstr, text.data(), text.size());
  exprstr[text.size()] = '\0';
  return push(text, kind, attr);
}

// l + r: numbers, or the concatenation of two strings.
int Plus(const OperatorRow& row) {
  const Operand *pl, *pr;
  if (PopTwo(pl, pr) < 0 || VTest1(pl->kind, pr->kind) < 0) return -1;
  const Operand &l = *pl, &r = *pr;
  if (IsString(l.kind)) return Concat(l, r);
  if (IsLiteralZero(r)) return PushLeft(l);
  return Arith(l, row.c, r, l.attr.bound + r.attr.bound);
}

int Minus(const OperatorRow& row) {
  const Operand *pl, *pr;
  if (PopTwo(pl, pr) < 0) return -1;
  const Operand &l = *pl, &r = *pr;
  if (IsString(l.kind) || IsString(r.kind)) return error(E_TYPE_MISMATCH);
  if (BothLiterals(l, r) && str2num(l.text.c_str()) - str2num(r.text.c_str()) == 0.0) return PushZero();
  if (IsLiteralZero(r)) return PushLeft(l);
  return Arith(l, row.c, r, l.attr.bound + r.attr.bound);
}

// A literal 0 makes a product 0 whatever the other operand is, unless the
// dialect folds only a product of two literals (GW-BASIC computes the other
// operand, with the messages it gives: 5 / 0 * 0 prints "Division by zero").
bool ZeroProduct(const Operand& l, const Operand& r) {
  if (!IsLiteralZero(l) && !IsLiteralZero(r)) return false;
  return exprrules->fold_zero_factor || BothLiterals(l, r);
}

int Times(const OperatorRow& row) {
  const Operand *pl, *pr;
  if (PopTwo(pl, pr) < 0) return -1;
  const Operand &l = *pl, &r = *pr;
  if (IsString(l.kind) || IsString(r.kind)) return error(E_TYPE_MISMATCH);
  if (ZeroProduct(l, r)) return PushZero();
  return Arith(l, row.c, r, l.attr.bound * r.attr.bound);
}

// l / r divides as BASIC does, in double: two int operands get a cast.
int Divide(const OperatorRow& row) {
  const Operand *pl, *pr;
  if (PopTwo(pl, pr) < 0) return -1;
  const Operand &l = *pl, &r = *pr;
  int folded = DivisionFolds(l, r);
  if (folded != 0) return folded < 0 ? -1 : 0;
  std::string& text = ResultText();
  if (l.attr.isint && r.attr.isint) text = "(double)";
  ParenCover(text, l.text);
  text += row.c;
  ParenCover(text, r.text);
  return PushResult(text, TOK_NUMVAR, Joined(l, r));
}

// "\\" calls idiv(), MOD calls mod(): the "idiv" library entry holds both.
int IntegerDivision(const OperatorRow& row) {
  const Operand *pl, *pr;
  if (PopTwo(pl, pr) < 0) return -1;
  const Operand &l = *pl, &r = *pr;
  int folded = DivisionFolds(l, r);
  if (folded != 0) return folded < 0 ? -1 : 0;
  if (libcode("idiv") < 0) return -1;
  return LibraryCall(row.c, l, r);
}

// l ^ r: 0 ^ n folds to 0 for a positive literal n; 0 ^ 0 has no value.
int Power(const OperatorRow& row) {
  const Operand *pl, *pr;
  if (PopTwo(pl, pr) < 0) return -1;
  const Operand &l = *pl, &r = *pr;
  if (IsString(l.kind) || IsString(r.kind)) return error(E_TYPE_MISMATCH);
  if (BothLiterals(l, r) && IsLiteralZero(l)) {
    if (str2num(r.text.c_str()) <= 0.0) return error(E_DOMAIN);
    return PushZero();
  }
  if (libcode(row.c) < 0) return -1;
  return LibraryCall(row.c, l, r);
}

// P(l) op P(r) for "||" and "&&".
int Logical(const OperatorRow& row) {
  const Operand *pl, *pr;
  if (PopTwo(pl, pr) < 0 || VTest1(pl->kind, pr->kind) < 0) return -1;
  const Operand &l = *pl, &r = *pr;
  std::string& text = ResultText();
  ParenCover(text, l.text);
  text += row.c;
  ParenCover(text, r.text);
  return PushResult(text, TOK_NUMVAR, TruthAttr(l, r));
}

// Comparison: strcmp(Q(l),Q(r)) op 0 for strings, P(l) op P(r) for numbers.
int Relational(const OperatorRow& row) {
  const Operand *pl, *pr;
  if (PopTwo(pl, pr) < 0 || VTest1(pl->kind, pr->kind) < 0) return -1;
  const Operand &l = *pl, &r = *pr;
  std::string& text = ResultText();
  if (IsString(l.kind)) {
    text.append("strcmp(").append(QForm(l)).append(",").append(QForm(r)).append(")");
    text.append(row.c).append("0");
  } else {
    ParenCover(text, l.text);
    text.append(row.c);
    ParenCover(text, r.text);
  }
  return PushResult(text, TOK_NUMVAR, TruthAttr(l, r));
}

int Not(const OperatorRow& row) {
  const Operand* px;
  if (PopRef(px) < 0) return -1;
  const Operand& x = *px;
  if (!IsValue(x.kind)) return error(E_SYNTAX);
  if (IsString(x.kind)) return error(E_TYPE_MISMATCH);
  std::string& text = ResultText();
  text = row.c;
  ParenCover(text, x.text);
  TextAttr a = x.attr;
  a.isint = true;
  a.bound = 1.0;
  a.loose = false;
  return PushResult(text, TOK_NUMVAR, a);
}

int post2in() {
  exprstr[0] = '\0';
  ex.unranged = false;
  for (unsigned i = 0; i < ex.lenpost; ++i)
    if (EvalEntry(*ex.postexp[i]) < 0) return -1;
  if (exprrules->finish() < 0) return -1;
  return FinalResult();
}

