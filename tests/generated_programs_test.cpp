// Property test: seeded random BASIC programs that are valid in the dialect
// (expressions, builtins, arrays, DEF, every loop and IF form, GOSUB, ON,
// PRINT/USING/WRITE, DATA, files, SWAP) must translate, compile and run to
// exit status 0 with nothing on stderr (under the sanitizer build the
// programs themselves are compiled with ASan/UBSan). A failure prints the
// program. The generator keeps every value finite and in range by
// construction: each expression carries a bound on its magnitude (numbers)
// or its length (strings), and is wrapped in a limiting form when too big.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "harness.h"

namespace {

constexpr double kExprLimit = 1e12;  // magnitude above which a subexpression is wrapped
constexpr double kVarLimit = 1e6;    // magnitude of any value stored in a variable
constexpr int kStrVarLimit = 40;     // length of any string stored in a variable
constexpr int kStrLimit = 255;       // longest string a join may make

// A numeric or string expression as BASIC text. `level` is its precedence
// level (1 operand ... 9 OR); a signed or NOT form is `unary` and so needs
// parentheses wherever it is not the whole expression.
struct Expr {
  std::string text;
  int level = 1;
  double bound = 0;  // |value| <= bound for numbers, length <= bound for strings
  bool unary = false;
  bool startsStr = false;    // the first token is a string literal or variable
  bool endsLiteral = false;  // the last token is a string literal
};

// A string literal or variable may not follow AND, OR or NOT, and AND or OR
// may not follow a string literal: such operands take parentheses.
bool IsStrVar(const std::string& t) {
  if (t.size() < 2 || t.back() != '$' || !isupper(static_cast<unsigned char>(t[0]))) return false;
  for (size_t i = 1; i + 1 < t.size(); ++i)
    if (!isalnum(static_cast<unsigned char>(t[i]))) return false;
  return t != "DATE$" && t != "TIME$";
}

Expr Atom(const std::string& text, double bound) {
  return Expr{text, 1, bound, false, text[0] == '"' || IsStrVar(text), text.back() == '"'};
}

Expr Paren(const Expr& e) { return Atom("(" + e.text + ")", e.bound); }

// The operand of a binary operator of level `level`, in parentheses when it
// would otherwise group differently (every level groups from the left).
std::string Operand(const Expr& e, int level, bool right) {
  bool logic = level >= 7;
  bool wrap = e.unary || e.level > level || (right && e.level == level && e.level > 1) ||
              (logic && right && e.startsStr) || (logic && !right && e.endsLiteral);
  return wrap ? "(" + e.text + ")" : e.text;
}

Expr Binary(const Expr& l, const std::string& op, const Expr& r, int level, double bound) {
  std::string lt = Operand(l, level, false), rt = Operand(r, level, true);
  return Expr{lt + " " + op + " " + rt, level, bound, false, lt[0] == '"' || (l.startsStr && lt[0] != '('),
              rt.back() == '"'};
}

class Generator {
 public:
  // `steady`: no TIMER, DATE$ or TIME$, so that two runs print the same.
  Generator(unsigned seed, bool steady) : rng_(seed), steady_(steady) {}
  std::string Program();

 private:
  std::mt19937 rng_;
  bool steady_;
  std::vector<std::string> lines_;
  std::vector<std::string> numVars_ = {"A", "B", "C", "X", "Y", "TOTAL", "N2"};
  std::vector<std::string> strVars_ = {"A$", "B$", "S$", "T$", "NAME$"};
  std::vector<std::string> params_;  // parameters while a DEF body is made
  int defs_ = 0;                      // DEF functions F1..Fn, each with its parameter count
  std::vector<int> defArity_;
  int uniq_ = 0;                      // loop counters and labels are never reused
  int nextLabel_ = 1000;
  int subs_ = 0;                      // subroutines 9000, 9100, ...
  int curSub_ = -1;                   // the subroutine being made (-1: main program)
  std::vector<char> loops_;           // kinds of the open loops, innermost last: F, W, D
  int fileNo_ = 0;
  // Conditions of ELSEIF and loop heads and DEF bodies take no joins: the
  // statements a join needs would not run where the value is used, so the
  // translator refuses them (230).
  bool noJoin_ = false;

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  template <class T>
  const T& OneOf(const std::vector<T>& v) { return v[Pick(static_cast<int>(v.size()))]; }
  void Line(int depth, const std::string& s) { lines_.push_back(std::string(2 * depth, ' ') + s); }
  std::string Unique(const std::string& prefix) { return prefix + std::to_string(++uniq_); }

  Expr NumLiteral();
  Expr NumAtom();
  Expr NumBuiltin(int budget);
  Expr NumBinary(int budget);
  Expr Num(int budget);
  Expr Limit(const Expr& e, double limit);
  Expr StrLiteral();
  Expr StrAtom();
  Expr StrBuiltin(int budget);
  Expr Str(int budget);
  Expr ShortStr(int budget, int limit);
  std::string NumTop(int budget);
  std::string StrTop(int budget);

  void Defs();
  std::string SimpleStatement(bool inIf);
  std::string Assignment();
  std::string PrintStatement();
  std::string PrintUsing();
  std::string WriteStatement();
  std::string ReadStatement();
  std::string SwapStatement();
  std::string OtherStatement();
  void Block(int depth, int count);
  void Statement(int depth, std::vector<std::string>& pending);
  void Jump(int depth, std::vector<std::string>& pending);
  void IfBlock(int depth);
  void ForLoop(int depth);
  void WhileLoop(int depth);
  void DoLoop(int depth);
  void FileRoundTrip(int depth);
  void Subroutines();
};

// digits [. digits], written in the dialect's forms: 12, 3.75, .5, 7.
Expr Generator::NumLiteral() {
  int whole = Pick(4) == 0 ? Pick(1000) : Pick(10);
  switch (Pick(5)) {
    case 0: return Atom(std::to_string(whole) + "." + std::to_string(Pick(100)), whole + 1);
    case 1: return Atom("." + std::to_string(1 + Pick(9)), 1);
    case 2: return Atom(std::to_string(whole) + ".", whole);
    default: return Atom(std::to_string(whole), whole);
  }
}

// A variable, an element, a builtin without arguments, or a literal.
Expr Generator::NumAtom() {
  switch (Pick(10)) {
    case 0: return Atom("NA(" + std::to_string(Pick(11)) + ")", kVarLimit);
    case 1: return Atom("NM(H2, H3)", kVarLimit);
    case 2: return Atom(OneOf<std::string>({"RND", steady_ ? "RND" : "TIMER", "FREEFILE", "ERR", "RND(0)"}), 86400);
    case 3: case 4: return NumLiteral();
    default:
      if (!params_.empty() && Chance(60)) return Atom(OneOf(params_), kExprLimit);
      return Atom(OneOf(numVars_), kVarLimit);
  }
}

// f(args) with arguments kept inside each builtin's domain.
Expr Generator::NumBuiltin(int budget) {
  Expr a = Num(budget / 2);
  std::string t = a.text;
  switch (Pick(22)) {
    case 0: return Atom("ABS(" + t + ")", a.bound);
    case 1: return Atom("SGN(" + t + ")", 1);
    case 2: return Atom(OneOf<std::string>({"INT(", "FIX(", "CINT("}) + t + ")", a.bound + 1);
    case 3: return Atom("SQR(ABS(" + t + "))", std::sqrt(a.bound) + 1);
    case 4: return Atom("EXP(" + Operand(a, 3, false) + " MOD 40)", 3e17);
    case 5: return Atom(OneOf<std::string>({"LOG(", "LOG10("}) + "ABS(" + t + ") + 1)", 30);
    case 6: return Atom(OneOf<std::string>({"SIN(", "COS(", "ATN(", "SIND(", "COSD("}) + t + ")", 2);
    case 7: return Atom("TAN(" + t + ")", 1e17);
    case 8: return Atom("TAND(" + Operand(a, 3, false) + " MOD 90)", 60);
    case 9: return Atom("RND(" + t + ")", 1);
    case 10: return Atom("LEN(" + StrTop(budget / 2) + ")", kStrLimit);
    case 11:
      if (noJoin_) return Atom("ASC(STR$(" + t + "))", 255);
      return Atom("ASC(" + ShortStr(budget / 2, 200).text + " + \"x\")", 255);
    case 12: return Atom("INSTR(" + StrTop(budget / 3) + ", " + StrTop(budget / 3) + ")", kStrLimit);
    case 13: return Atom("INSTR(" + t + ", " + StrTop(budget / 3) + ", " + StrTop(budget / 3) + ")", kStrLimit);
    case 14: return Atom("VAL(STR$(" + t + "))", a.bound);
    case 15: return Atom(OneOf<std::string>({"ATN(VAL(", "SGN(VAL("}) + StrTop(budget / 2) + "))", 2);
    case 16:
      return Atom("DOW(" + std::to_string(1 + Pick(28)) + ", " + std::to_string(1 + Pick(12)) + ", " +
                      OneOf<std::string>({"1999", "2000", "1", "9999", "ABS(" + NumAtom().text + ") MOD 500 + 1800"}) + ")", 6);
    case 17: return Atom("NA(ABS(" + t + ") MOD 11)", kVarLimit);
    case 18: return Atom("NM(ABS(" + t + ") MOD 4, H3)", kVarLimit);
    default:
      if (defs_ == 0) return Atom("ABS(" + t + ")", a.bound);
      int f = Pick(defs_);
      std::string call = "F" + std::to_string(f + 1) + "(" + t;
      for (int i = 1; i < defArity_[f]; ++i) call += ", " + NumTop(budget / 3);
      return Atom(call + ")", kExprLimit);
  }
}

// Arithmetic, comparisons and logic, divisors kept away from 0 and powers
// kept small.
Expr Generator::NumBinary(int budget) {
  Expr l = Num(budget / 2), r = Num(budget / 2);
  Expr g = Paren(Binary(Atom("ABS(" + r.text + ")", r.bound), "+", Atom("1", 1), 4, r.bound + 1));
  switch (Pick(14)) {
    case 0: case 1: return Binary(l, "+", r, 4, l.bound + r.bound);
    case 2: case 3: return Binary(l, "-", r, 4, l.bound + r.bound);
    case 4: return Binary(l, "*", r, 3, l.bound * r.bound);
    case 5: return Binary(l, "/", g, 3, l.bound);
    case 6: return Binary(l, "\\", g, 3, l.bound);
    case 7: return Binary(l, "MOD", g, 3, std::min(l.bound, g.bound));
    case 8: return Binary(l, "^", Atom(std::to_string(1 + Pick(3)), 3), 2, std::pow(l.bound + 1, 3));
    case 9: return Binary(Atom("ABS(" + l.text + ")", l.bound), "^", Atom(".5", 1), 2, l.bound + 1);
    case 10: return Binary(l, OneOf<std::string>({"<", "<=", ">", ">="}), r, 5, 1);
    case 11: return Binary(l, OneOf<std::string>({"=", "<>", "!="}), r, 6, 1);
    case 12: return Chance(50) ? Binary(l, "AND", r, 8, 1) : Binary(l, "OR", r, 9, 1);
    default: {
      Expr a = ShortStr(budget / 2, 100), b = ShortStr(budget / 2, 100);
      return Chance(50) ? Binary(a, OneOf<std::string>({"<", ">="}), b, 5, 1)
                        : Binary(a, OneOf<std::string>({"=", "<>"}), b, 6, 1);
    }
  }
}

// A numeric expression of about `budget` nodes, its magnitude at most kExprLimit.
Expr Generator::Num(int budget) {
  Expr e;
  if (budget <= 1 || Chance(25)) {
    e = NumAtom();
  } else if (Chance(40)) {
    e = NumBuiltin(budget - 1);
  } else {
    e = NumBinary(budget - 1);
  }
  if (Chance(8)) e = Expr{"-" + Operand(e, 3, false), 4, e.bound, true};
  if (Chance(4)) e = Expr{"NOT " + Operand(e, 7, true), 7, 1, true};
  if (Chance(5)) e = Paren(e);
  return Limit(e, kExprLimit);
}

// e itself, or e brought within `limit` by a bounded function or MOD.
Expr Generator::Limit(const Expr& e, double limit) {
  if (e.bound <= limit) return e;
  switch (Pick(4)) {
    case 0: return Atom("ATN(" + e.text + ")", 2);
    case 1: return Atom("SGN(" + e.text + ")", 1);
    case 2: return Atom("SIN(" + e.text + ")", 1);
    default: return Binary(e, "MOD", Atom("997", 997), 3, 996);
  }
}

std::string Generator::NumTop(int budget) { return Num(budget).text; }

Expr Generator::StrLiteral() {
  static const std::string kChars = "abcxyzABCXYZ0123456789 ,.:;'!?-+*/\\#&_%()";
  std::string s;
  int n = Pick(4) == 0 ? 0 : 1 + Pick(8);
  for (int i = 0; i < n; ++i) s += kChars[Pick(static_cast<int>(kChars.size()))];
  return Atom("\"" + s + "\"", n);
}

Expr Generator::StrAtom() {
  switch (Pick(8)) {
    case 0: return Atom("SA$(" + std::to_string(Pick(7)) + ")", kStrVarLimit);
    case 1: return Atom("SA$(H4)", kStrVarLimit);
    case 2:
      if (steady_ || Chance(50)) return Atom("LONG$", kStrLimit);
      return Atom(OneOf<std::string>({"DATE$", "TIME$"}), 10);
    case 3: case 4: return StrLiteral();
    default: return Atom(OneOf(strVars_), kStrVarLimit);
  }
}

// String builtins with their numeric arguments kept in range.
Expr Generator::StrBuiltin(int budget) {
  Expr s = ShortStr(budget / 2, kStrLimit);
  Expr ne = Num(budget / 3);
  std::string n = ne.text, m = Operand(ne, 3, false);  // m: the left operand of a MOD
  switch (Pick(15)) {
    case 0: return Atom("LEFT$(" + s.text + ", " + n + ")", s.bound);
    case 1: return Atom("RIGHT$(" + s.text + ", " + n + ")", s.bound);
    case 2: return Atom("MID$(" + s.text + ", " + n + ")", s.bound);
    case 3: return Atom("MID$(" + s.text + ", " + n + ", " + NumTop(budget / 3) + ")", s.bound);
    case 4: return Atom(OneOf<std::string>({"UCASE$(", "LCASE$(", "LTRIM$(", "RTRIM$(", "TRIM$("}) + s.text + ")",
                        s.bound);
    case 5: return Atom("SPACE$(" + m + " MOD 6)", 5);
    case 6: return Atom("STRING$(ABS(" + n + ") MOD 7, " + s.text + ")", 6);
    case 7: return Atom("STRING$(" + m + " MOD 5, ABS(" + NumTop(budget / 3) + ") MOD 256)", 4);
    case 8: return Atom("CHR$(ABS(" + n + ") MOD 256)", 1);
    case 9: return Atom("STR$(" + n + ")", 25);
    case 10: return Atom(OneOf<std::string>({"HEX$(", "OCT$("}) + m + " MOD 100000)", 11);
    case 11: return Atom("LEFT$(ENVIRON$(\"HOME\"), 12)", 12);
    case 12: return Atom("LEFT$(ENVIRON$(" + n + "), 9)", 9);
    case 13: return Atom("LEFT$(COMMAND$, 6)", 6);
    default: return Atom("STRING$(2, \"" + std::string(1, "abz"[Pick(3)]) + "\")", 2);
  }
}

// A string expression of about `budget` nodes, at most kStrLimit long.
Expr Generator::Str(int budget) {
  if (budget <= 1 || Chance(30)) return StrAtom();
  if (noJoin_ || Chance(50)) return StrBuiltin(budget - 1);
  Expr l = Str(budget / 2), r = Str(budget / 2);
  if (l.bound + r.bound > kStrLimit) return l;
  return Binary(l, "+", r, 4, l.bound + r.bound);
}

// A string expression at most `limit` long.
Expr Generator::ShortStr(int budget, int limit) {
  Expr s = Str(budget);
  if (s.bound <= limit) return s;
  return Atom("LEFT$(" + s.text + ", " + std::to_string(Pick(limit + 1)) + ")", limit);
}

std::string Generator::StrTop(int budget) { return Str(budget).text; }

// DEF F1(P1) = ..., DEF F2(P1, P2) = ...
void Generator::Defs() {
  int n = Pick(3);
  for (int f = 0; f < n; ++f) {
    int arity = 1 + Pick(3);
    params_.clear();
    for (int i = 0; i < arity; ++i) params_.push_back("P" + std::to_string(i + 1));
    std::string head = "DEF F" + std::to_string(f + 1) + "(" + params_[0];
    for (int i = 1; i < arity; ++i) head += ", " + params_[i];
    noJoin_ = true;
    Line(0, head + ") = " + NumTop(5));
    noJoin_ = false;
    params_.clear();
    defArity_.push_back(arity);
    ++defs_;
  }
}

// target = expression, numbers kept within kVarLimit and strings within
// kStrVarLimit; element targets take simple indices (H1..H4 stay in range).
std::string Generator::Assignment() {
  std::string let = Chance(15) ? "LET " : "";
  switch (Pick(9)) {
    case 0: return "H1 = ABS(" + NumTop(4) + ") MOD 11: NA(H1) = " + Limit(Num(5), kVarLimit).text;
    case 1: return "NA(" + std::to_string(Pick(11)) + ") = " + Limit(Num(5), kVarLimit).text;
    case 2: return "H2 = ABS(" + NumTop(3) + ") MOD 4: H3 = " + std::to_string(Pick(5)) +
                   ": NM(H2, H3) = " + Limit(Num(5), kVarLimit).text;
    case 3: return "H4 = ABS(" + NumTop(3) + ") MOD 7: SA$(H4) = " + ShortStr(5, kStrVarLimit).text;
    case 4: return "LONG$ = " + OneOf<std::string>({ShortStr(6, kStrLimit).text, "STRING$(255, \"L\")",
                                                     "SPACE$(ABS(" + NumTop(3) + ") MOD 256)"});
    case 5: return let + OneOf(strVars_) + " = " + ShortStr(6, kStrVarLimit).text;
    default: return let + OneOf(numVars_) + " = " + Limit(Num(7), kVarLimit).text;
  }
}

// PRINT items separated by ; and , with or without a final separator.
std::string Generator::PrintStatement() {
  std::string s = "PRINT";
  // An item may be left out before ';', not before ',' (an expression
  // cannot start with a comma).
  int n = Pick(4);
  for (int i = 0; i < n; ++i) {
    s += i == 0 ? " " : OneOf<std::string>({"; ", ", ", ";", " ; ", ";; "});
    s += Chance(50) ? NumTop(4) : StrTop(4);
  }
  if (Chance(20)) s += n == 0 ? ";" : OneOf<std::string>({";", ","});
  return s;
}

// PRINT USING "fields"; items, each item of its field's kind.
std::string Generator::PrintUsing() {
  static const std::vector<std::pair<std::string, bool>> kFields = {
      {"###", true}, {"##.##", true}, {".##", true}, {"####.", true}, {"#", true},  {"&", false},
      {"!", false},  {"\\  \\", false}, {"\\\\", false}};
  std::string fmt;
  std::vector<bool> numeric;
  int n = 1 + Pick(3);
  for (int i = 0; i < n; ++i) {
    const auto& f = OneOf(kFields);
    // a separator keeps two fields from merging into one
    fmt += (i ? OneOf<std::string>({" ", "x=", " _# ", "|"}) : OneOf<std::string>({"", "Total "})) + f.first;
    numeric.push_back(f.second);
  }
  std::string s = "PRINT USING \"" + fmt + OneOf<std::string>({"", " kg", "_!"}) + "\"; ";
  int items = 1 + Pick(4);
  for (int i = 0; i < items; ++i)
    s += (i ? OneOf<std::string>({"; ", ", "}) : "") + (numeric[i % n] ? NumTop(4) : StrTop(3));
  return s + (Chance(20) ? ";" : "");
}

std::string Generator::WriteStatement() {
  std::string s = "WRITE";
  int n = Pick(4);
  for (int i = 0; i < n; ++i) s += (i ? OneOf<std::string>({", ", "; "}) : " ") + (Chance(50) ? NumTop(3) : StrTop(3));
  return s;
}

// The DATA list starts with kDataNumbers numbers; every READ first restores,
// so it knows which kinds it takes.
constexpr int kDataNumbers = 6;

std::string Generator::ReadStatement() {
  if (Chance(30)) return "RESTORE: READ " + OneOf(strVars_) + ", " + OneOf(numVars_);
  if (Chance(30)) {
    std::string i = Unique("R");
    return "RESTORE: FOR " + i + " = 0 TO " + std::to_string(Pick(kDataNumbers)) + ": READ NA(" + i + "): NEXT " + i;
  }
  std::string s = "RESTORE: READ " + OneOf(numVars_);
  for (int k = Pick(kDataNumbers); k > 0; --k) s += ", " + (Chance(30) ? OneOf(strVars_) : OneOf(numVars_));
  return s;
}

std::string Generator::SwapStatement() {
  switch (Pick(4)) {
    case 0: return "SWAP " + OneOf(numVars_) + ", " + OneOf(numVars_);
    case 1: {  // two different strings: the string SWAP copies with strcpy
      size_t a = Pick(static_cast<int>(strVars_.size()));
      size_t b = (a + 1 + Pick(static_cast<int>(strVars_.size()) - 1)) % strVars_.size();
      return "SWAP " + strVars_[a] + ", " + strVars_[b];
    }
    case 2: return "SWAP NA(H1), " + OneOf(numVars_);
    default: return "SWAP SA$(" + std::string(Chance(50) ? "H4" : std::to_string(Pick(7))) + "), " + OneOf(strVars_);
  }
}

std::string Generator::OtherStatement() {
  switch (Pick(9)) {
    case 0: return "ERR = 0: KILL \"nosuch" + std::to_string(Pick(9)) + ".txt\"";
    case 1: return "RANDOMIZE " + NumTop(3);
    case 2: return Chance(50) ? "BEEP" : "ERR = 0: SHELL \"" + OneOf<std::string>({"true", "false", "exit 3"}) + "\"";
    case 3: return "LONG$ = ENVIRON$(\"NOVIKGEN" + std::to_string(Pick(3)) + "\")";
    case 4: return "INPUT \"Value\"; " + OneOf(numVars_) + ", " + OneOf(strVars_);
    case 5: {
      std::string v = OneOf(strVars_);
      return "LINE INPUT " + v + ": " + v + " = LEFT$(" + v + ", 9)";
    }
    case 6: return Chance(30) ? "CLS" : "A = " + std::to_string(Pick(10)) + "." + std::string(8, '0' + Pick(10));
    case 7: return "REM " + StrLiteral().text;
    default: return "PRINT: ' a comment";
  }
}

// One statement that fits on a line with others (also after a single-line THEN).
std::string Generator::SimpleStatement(bool inIf) {
  int k = Pick(100);
  if (k < 35) return Assignment();
  if (k < 50) return PrintStatement();
  if (k < 57) return PrintUsing();
  if (k < 62) return WriteStatement();
  if (k < 68) return ReadStatement();
  if (k < 74) return SwapStatement();
  if (k < 80 && subs_ > curSub_ + 1) return "GOSUB " + std::to_string(9000 + 100 * (curSub_ + 1 + Pick(subs_ - curSub_ - 1)));
  if (k < 84 && !loops_.empty() && inIf) {
    if (loops_.back() == 'F') return "EXIT FOR";
    if (loops_.back() == 'D') return "EXIT DO";
  }
  if (k < 90 && !inIf) return "IF " + NumTop(4) + " THEN " + SimpleStatement(true);
  return OtherStatement();
}

// A forward GOTO, THEN label or ON ... GOTO: the labels come later in the
// same statement list, so every jump goes forward and programs end.
void Generator::Jump(int depth, std::vector<std::string>& pending) {
  int n = 1 + Pick(3);
  std::vector<std::string> labels;
  for (int i = 0; i < n; ++i) {
    int k = nextLabel_++;
    labels.push_back(k % 7 == 3 ? "0" + std::to_string(k) : k % 7 == 5 ? std::to_string(k) + ".5" : std::to_string(k * 10));
  }
  switch (Pick(3)) {
    case 0: Line(depth, "GOTO " + labels[0]); break;
    case 1: Line(depth, "IF " + NumTop(4) + " THEN " + labels[0]); break;
    default: {
      std::string s = "ON ABS(" + NumTop(4) + ") MOD " + std::to_string(n + 2) + " GOTO " + labels[0];
      for (int i = 1; i < n; ++i) s += ", " + labels[i];
      Line(depth, s);
    }
  }
  for (const auto& l : labels) pending.push_back(l);
}

void Generator::Statement(int depth, std::vector<std::string>& pending) {
  int k = Pick(100);
  if (depth < 3 && k < 10) return IfBlock(depth);
  if (depth < 3 && k < 18) return ForLoop(depth);
  if (depth < 3 && k < 22) return WhileLoop(depth);
  if (depth < 3 && k < 27) return DoLoop(depth);
  if (k < 30) return FileRoundTrip(depth);
  if (k < 32 && depth == 0 && curSub_ < 0) {
    // Run at most once per name: putenv keeps the string it is given, and a
    // name set again leaves the earlier copy unreachable (a leak report).
    return Line(depth, "ENVIRON \"NOVIKGEN" + std::to_string(uniq_++) + "=" + StrLiteral().text.substr(1));
  }
  if (k < 36) return Jump(depth, pending);
  if (!pending.empty() && k < 50) {
    Line(depth, pending.front() + " " + SimpleStatement(false));
    pending.erase(pending.begin());
    return;
  }
  if (subs_ > curSub_ + 1 && k < 55) {
    std::string s = "ON ABS(" + NumTop(3) + ") MOD 4 GOSUB ";
    for (int i = 0; i < 3; ++i)
      s += (i ? ", " : "") + std::to_string(9000 + 100 * (curSub_ + 1 + Pick(subs_ - curSub_ - 1)));
    return Line(depth, s);
  }
  std::string s = SimpleStatement(false);
  while (Chance(25)) s += ": " + SimpleStatement(false);
  Line(depth, s);
}

// A list of statements; labels still pending at its end get their own lines.
void Generator::Block(int depth, int count) {
  std::vector<std::string> pending;
  for (int i = 0; i < count; ++i) Statement(depth, pending);
  for (const auto& l : pending) Line(depth, Chance(50) ? l : l + " " + SimpleStatement(false));
}

// IF c THEN / {ELSEIF c THEN [stmt]} / [ELSE [stmt]] / END IF
void Generator::IfBlock(int depth) {
  Line(depth, "IF " + NumTop(4) + " THEN" + (Chance(20) ? " ' block" : ""));
  Block(depth + 1, 1 + Pick(3));
  for (int n = Pick(3); n > 0; --n) {
    noJoin_ = true;
    std::string c = NumTop(5);
    noJoin_ = false;
    Line(depth, "ELSEIF " + c + " THEN" + (Chance(30) ? " " + SimpleStatement(false) : ""));
    Block(depth + 1, Pick(3));
  }
  if (Chance(50)) {
    Line(depth, "ELSE" + (Chance(30) ? " " + SimpleStatement(false) : ""));
    Block(depth + 1, Pick(3));
  }
  Line(depth, Chance(30) ? "ENDIF" : "END IF");
}

// FOR i = a TO b [STEP s]: the index is used nowhere else and the bounds are
// literals, so the loop runs a few times at most.
void Generator::ForLoop(int depth) {
  std::string i = Unique("I");
  int a = Pick(4), b = a + Pick(5);
  std::string head = "FOR " + i + " = " + std::to_string(a) + " TO " + std::to_string(b);
  if (Chance(30)) {
    head = "FOR " + i + " = " + std::to_string(b) + " TO " + std::to_string(a) + " STEP " +
           OneOf<std::string>({"-1", "-2", "-.5", "(-1.5)"});
  } else if (Chance(20)) {
    head += " STEP " + OneOf<std::string>({"1", "2", ".75", "1 + 1"});
  }
  Line(depth, head);
  loops_.push_back('F');
  if (Chance(25)) {  // an inner loop closed together with this one: NEXT j, i
    std::string j = Unique("J");
    Line(depth + 1, "FOR " + j + " = 1 TO " + std::to_string(1 + Pick(3)));
    loops_.push_back('F');
    Block(depth + 2, 1 + Pick(3));
    loops_.pop_back();
    loops_.pop_back();
    return Line(depth, "NEXT " + j + ", " + i);
  }
  Block(depth + 1, 1 + Pick(4));
  if (Chance(20)) Line(depth + 1, "NA(" + i + ") = " + i);
  loops_.pop_back();
  Line(depth, Chance(50) ? "NEXT " + i : "NEXT");
}

// W = 0 / WHILE W < n [AND c] / ... / W = W + 1 / WEND
void Generator::WhileLoop(int depth) {
  std::string w = Unique("W");
  Line(depth, w + " = 0");
  noJoin_ = true;
  Line(depth, "WHILE " + w + " < " + std::to_string(1 + Pick(4)) + (Chance(50) ? " AND " + Operand(Num(4), 8, true) : ""));
  noJoin_ = false;
  loops_.push_back('W');
  Block(depth + 1, 1 + Pick(3));
  loops_.pop_back();
  Line(depth + 1, w + " = " + w + " + 1");
  Line(depth, "WEND");
}

// DO [WHILE|UNTIL c] ... LOOP [WHILE|UNTIL c], each bounded by its own counter.
void Generator::DoLoop(int depth) {
  std::string d = Unique("D"), n = std::to_string(1 + Pick(4));
  int form = Pick(5);
  noJoin_ = form < 2;
  std::string c = Operand(Num(4), 8, true);
  Line(depth, d + " = 0");
  Line(depth, form == 0 ? "DO WHILE " + d + " < " + n + " AND " + c
            : form == 1 ? "DO UNTIL " + d + " >= " + n + " OR " + Operand(Num(4), 9, true)
                        : "DO");
  noJoin_ = false;
  loops_.push_back('D');
  if (form == 4) Line(depth + 1, d + " = " + d + " + 1: IF " + d + " > " + n + " THEN EXIT DO");
  Block(depth + 1, 1 + Pick(3));
  loops_.pop_back();
  if (form != 4) Line(depth + 1, d + " = " + d + " + 1");
  Line(depth, form == 2 ? "LOOP WHILE " + d + " < " + n + " AND " + c
            : form == 3 ? "LOOP UNTIL " + d + " >= " + n + " OR " + c
                        : "LOOP");
}

// Write a file, read it back to its end, rename or remove it.
void Generator::FileRoundTrip(int depth) {
  std::string f = "\"gen" + std::to_string(++fileNo_) + ".txt\"";
  std::string no = Chance(50) ? std::to_string(1 + Pick(9)) : "FNO";
  if (no == "FNO") Line(depth, "FNO = FREEFILE");
  Line(depth, "OPEN " + OneOf<std::string>({"\"O\"", "\"o\"", "\"w\""}) + ", #" + no + ", " + f);
  for (int n = 1 + Pick(3); n > 0; --n)
    Line(depth, Chance(50) ? "PRINT #" + no + ", " + StrTop(3) + "; " + NumTop(3) : "WRITE #" + no + ", " + NumTop(3) + ", " + StrTop(3));
  Line(depth, "CLOSE #" + no);
  if (Chance(30)) {
    Line(depth, "OPEN \"A\", " + no + ", " + f + ": PRINT #" + no + ", LOF(" + no + "): CLOSE");
  }
  Line(depth, "OPEN \"I\", #" + no + ", " + f);
  // File text may read as any number (even "1E999"), so it goes to strings only.
  std::string v = OneOf(strVars_), w = OneOf(strVars_);
  if (Chance(50)) {
    Line(depth, "WHILE NOT EOF(" + no + ")");
    Line(depth + 1, "LINE INPUT #" + no + ", " + v + ": " + v + " = LEFT$(" + v + ", 20)");
    Line(depth, "WEND");
  } else {
    Line(depth, "INPUT #" + no + ", " + v + ", " + w + ": " + v + " = LEFT$(" + v + ", 20): " + w + " = RIGHT$(" + w + ", 3)");
  }
  Line(depth, "CLOSE " + no);
  if (Chance(50)) {
    Line(depth, "ERR = 0: NAME " + f + " AS \"moved.txt\": KILL \"moved.txt\"");
  } else {
    Line(depth, "KILL " + f);
  }
}

// 9000, 9100, ...: subroutine k may call only those after it, so GOSUBs
// never recurse.
void Generator::Subroutines() {
  for (curSub_ = 0; curSub_ < subs_; ++curSub_) {
    Line(0, std::to_string(9000 + 100 * curSub_) + " " + SimpleStatement(false));
    Block(1, Pick(4));
    Line(1, "RETURN");
  }
}

std::string Generator::Program() {
  subs_ = Pick(4);
  Line(0, "DIM NA(10), NM(3, 4), SA$(6)");
  Defs();
  Line(0, "DATA 3, -1.5, 2E3, 7, .25, 0, \"Smith, John\", plain text, , 42");
  Block(0, 8 + Pick(10));
  Line(0, "PRINT \"done\"");
  Line(0, "END");
  Subroutines();
  std::string text;
  for (const auto& l : lines_) text += l + "\n";
  return text;
}

// The sanitizer reports of a run (AddressSanitizer, UndefinedBehaviorSanitizer).
bool HasSanitizerReport(const std::string& err) {
  return err.find("runtime error") != std::string::npos || err.find("Sanitizer") != std::string::npos;
}

// stderr without the "Invalid entry" notes of INPUT, which are expected.
std::string WithoutRedo(const std::string& err) {
  std::string rest;
  for (const auto& l : Lines(err))
    if (!l.empty() && l != "Invalid entry. Redo from start") rest += l + "\n";
  return rest;
}

// Standard input for every INPUT and LINE INPUT a program can run: reading
// past the end of the console input stops a program ("Input past end").
std::string Input() {
  std::string in;
  for (int i = 0; i < 2000; ++i) in += "4, word\nsecond line\n";
  return in;
}

class GeneratedProgram : public ::testing::TestWithParam<int> {};

// The program of a seed. The generator cannot see the length of the C text
// an expression becomes, so a program the translator finds too complex (230,
// a documented limit) is replaced by the next variant of the seed.
std::string ProgramOfSeed(int seed, bool steady) {
  std::string basic;
  for (int variant = 0; variant < 5; ++variant) {
    basic = Generator(static_cast<unsigned>(seed + 100000 * variant), steady).Program();
    if (Translate(basic).run.err.find("Error:Expression too complex") == std::string::npos) break;
  }
  return basic;
}

// Translated, compiled and run with `cc`; every fifth seed also with clang,
// where the two programs, free of time-dependent builtins, must print the
// same (a difference would show behaviour that depends on the compiler).
TEST_P(GeneratedProgram, TranslatesCompilesAndRuns) {
  bool both = GetParam() % 5 == 0 && HaveCompiler("clang");
  std::string basic = ProgramOfSeed(GetParam(), both);
  std::vector<std::string> compilers = {"cc"};
  if (both) compilers.push_back("clang");
  std::vector<std::string> outputs;
  for (const auto& cc : compilers) {
    TempDir dir;
    Program p = RunBasicIn(dir, basic, Input(), {"arg1"}, cc);
    ASSERT_EQ(p.tr.run.status, 0) << "program:\n" << basic << p.tr.run.err;
    ASSERT_TRUE(p.compiled) << cc << "\nprogram:\n" << basic << p.cc_output;
    EXPECT_EQ(p.run.status, 0) << cc << "\nprogram:\n" << basic << "stderr:\n" << p.run.err;
    EXPECT_FALSE(HasSanitizerReport(p.run.err)) << cc << "\nprogram:\n" << basic << p.run.err;
    EXPECT_EQ(WithoutRedo(p.run.err), "") << cc << "\nprogram:\n" << basic;
    EXPECT_NE(p.run.out.find(" done\n"), std::string::npos) << cc << "\nprogram:\n" << basic << p.run.out;
    outputs.push_back(p.run.out);
  }
  if (outputs.size() == 2) {
    EXPECT_EQ(outputs[0], outputs[1]) << "program:\n" << basic;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedProgram, ::testing::Range(1, 151));

}  // namespace
