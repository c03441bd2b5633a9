// The program generator of novik-progen (see generator.h). Expressions are
// built with every non-atomic operand in parentheses, so the dialect's rules
// on signs and on strings next to AND/OR always hold. Values that reach an
// int conversion (subscripts, ON, file numbers, RANDOMIZE) come from the
// "safe" variables K1..K3, which only ever hold whole numbers 0..10, from
// FOR indices with literal bounds, or from small literals; every array bound
// is at least 10, so these always index inside. Other values are free: they
// may be huge, infinite or NaN.
#include "generator.h"

#include <algorithm>
#include <cctype>

namespace progen {

namespace {

// Constructs left out of the programs. Those of mended faults are back in
// (abs-sgn-twice, nested-strings, on-product, for-logic-end); macro-names and
// huge-dim are now refused by the translator (a name of the generated C, a
// DIM too large for a C object), so a program with them is not a valid one;
// the others are faults still open (generator.h).
const std::vector<std::string> kOpenFaults = {
    "macro-names",
    "huge-dim",
    "paren-after-item",
    "sign-after-spc",
    "eval-order",
    "mul-zero-fold",
    "classic-on-range",
    "classic-stop",
};

constexpr int MAX_NAME = 10;  // the longest name, "$" counted

// Scans once with a parenthesis depth: a space or sign outside all parentheses means an operator
// may show, so the text is no atom. "(10 ^ 300)" and "A(1, 2)" are atoms, since their spaces sit
// at depth 1; "K1 MOD 3" and "-1" are not. Empty text and an unclosed quote give false.
bool IsAtom(const std::string& e) {
  if (e.empty()) return false;
  int depth = 0;
  for (size_t i = 0; i < e.size(); ++i) {
    char c = e[i];
    if (c == '"') {
      // Jumps to the closing quote, so spaces, signs and parentheses inside a literal do not
      // count. StrLiteral puts no quote inside its text, so the next quote is the end.
      i = e.find('"', i + 1);
      if (i == std::string::npos) return false;
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && (c == ' ' || c == '-' || c == '+')) return false;
  }
  return true;
}

// A literal whose value is 0 (a literal 0 divisor or 0 ^ 0 is refused),
// also signed or in parentheses, and what the translator may fold to 0: a
// sum or product of literals alone, a literal 0 divided by anything or
// raised to a power.
bool IsZeroLiteral(const std::string& e) {
  // literals alone, which the translator computes: (0 - .), (1 - 1)
  if (!e.empty() && e.find_first_not_of("0123456789.+-*() ") == std::string::npos) return true;
  std::string t = e;
  while (!t.empty() && (t[0] == '(' || t[0] == '-')) t.erase(0, 1);
  size_t end = t.find_first_not_of("0.");
  if (end == 0) return false;
  std::string rest = t.substr(end == std::string::npos ? t.size() : end);
  while (!rest.empty() && rest[0] == ')') rest.erase(0, 1);
  return rest.empty() || rest.compare(0, 3, " / ") == 0 || rest.compare(0, 3, " \\ ") == 0 ||
         rest.compare(0, 5, " MOD ") == 0 || rest.compare(0, 3, " ^ ") == 0;
}

}  // namespace

std::vector<std::string> OpenFaults() { return kOpenFaults; }

Generator::Generator(unsigned seed, GenOptions options) : rng_(seed), opt_(std::move(options)) {}

// A line of the program, indented to its depth; now and then a comment
// follows it (not on DATA lines, where an apostrophe is part of an item; a
// block IF's THEN takes only the apostrophe form). In classic mode a label
// (JumpLabel) first on the line marks it; Numbered() gives every line its
// number at the end.
void Generator::Line(const std::string& s) {
  std::string text = s;
  size_t body = 0;
  if (!text.empty() && (text[0] == '\x01' || (!classic() && std::isdigit(static_cast<unsigned char>(text[0])))))
    body = std::min(text.find(' '), text.size());
  std::string rest = text.substr(std::min(text.find_first_not_of(' ', body), text.size()));
  bool data = rest.compare(0, 4, "DATA") == 0;
  if (!data && Chance(6)) {
    std::string c = Comment();
    bool blockHead = rest.size() >= 4 && rest.compare(rest.size() - 4, 4, "THEN") == 0;
    if (c[0] == '\'' || !blockHead)
      text += c[0] == '\'' ? " " + c : rest.empty() ? " " + c : ": " + c;
  }
  if (!data && Chance(5)) text = Cased(text);
  lines_.push_back(std::string(2 * depth_, ' ') + text);
  ++statements_;
}

// Keywords and names in lower or mixed case (they are the same words): the
// letters outside string literals, up to a comment.
std::string Generator::Cased(const std::string& text) {
  bool lower = Chance(50), quoted = false;
  std::string t = text;
  for (size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\'' || t.compare(i, 3, "REM") == 0) break;
    if (std::isupper(static_cast<unsigned char>(c)) && (lower || Chance(50)))
      t[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return t;
}

// A label: in the default dialect it is text, so 010 and 10.5 are labels
// too (each number is used once).
std::string Generator::JumpLabel() {
  int n = nextLabel_++;
  if (classic()) return "\x01" + std::to_string(n) + "\x01";
  int k = Pick(10);
  return (k == 0 ? "0" : "") + std::to_string(n * 10) + (k == 1 ? ".5" : "");
}

std::string Generator::SubLabel(int k) {
  return classic() ? "\x01" + std::to_string(900000 + k) + "\x01" : std::to_string(9000 + 100 * k);
}

// A comment of any printable characters, double quotes included; one that
// did not end the statement would print a FAULT line.
std::string Generator::Comment() {
  std::string t;
  for (int n = Pick(4) ? Pick(30) : 0; n > 0; --n) t += static_cast<char>(32 + Pick(95));
  if (Chance(25)) t += OneOf<std::string>({": PRINT \"FAULT comment runs\"", "\" : PRINT \"FAULT comment runs"});
  switch (Pick(5)) {
    case 0: return "'" + t;
    case 1: return "' " + t;
    case 2: return "REM" + (t.empty() ? "" : " " + t);
    case 3: return (classic() ? "REM " : "REMARK ") + t;  // GW-BASIC wants no letter after REM
    default: return "REM " + t;
  }
}

// A name of exactly `length` characters (the "$" counted), new in the
// program. Its letters cannot make a keyword, a builtin or a C macro, and
// no other variable of the generator starts with V or Y.
std::string Generator::Name(int length, bool str) {
  static const std::string kRest = "VYQZXKJW0123456789";
  for (int tries = 0;; ++tries) {
    if (tries > 20 && length < MAX_NAME) ++length, tries = 0;
    std::string n(1, Pick(2) ? 'V' : 'Y');
    int body = str ? length - 1 : length;
    while (static_cast<int>(n.size()) < body) n += kRest[Pick(static_cast<int>(kRest.size()))];
    if (names_.insert(n).second) return str ? n + "$" : n;
  }
}

std::string Generator::Printable(int length, const std::string& leaveOut) {
  std::string s;
  while (static_cast<int>(s.size()) < length) {
    char c = static_cast<char>(32 + Pick(95));
    if (c != '"' && leaveOut.find(c) == std::string::npos) s += c;
  }
  return s;
}

// Texts that have been mishandled next to the string's quotes or to the
// punctuation of a statement.
std::string Generator::Shape(const std::string& leaveOut) {
  static const std::vector<std::string> kShapes = {
      "(",   ")",   "a(",  "GCD(", "((",  "()",   "(,",   ",(",   "x)",     ",",    ";",   ":",  "'",
      "a'",  "' ",  "(;",  ";(",   ":(",  "(:",   "',",   ",'",   " (",     "( ",   "REM", "' REM",
      ":PRINT", "? ", "#1,", "&",  "!",   "\\",   "_",    "%",    "1,2",    "A:B",  "a;b,c", "(a)",
      "x=(", "),(", "  ",  " ",    "",    "THEN", "ELSE", "$",    "@",      "~",    "`",   "{}", "[",
      "]",   "<>",  "=(",  "\\(",  "'(",  "(\\",  ";;",   ",,",   "::",     "1E5",  "-0",  "+"};
  for (int tries = 0; tries < 6; ++tries) {
    const std::string& s = OneOf(kShapes);
    if (s.find_first_of(leaveOut) == std::string::npos) return s;
  }
  return Printable(1, leaveOut);
}

// A text for a literal: shapes, random printable characters, or all of
// them in a row (never a double quote, nor a character of leaveOut).
std::string Generator::Text(int most, const std::string& leaveOut) {
  if (most <= 0) return "";
  std::string s;
  int k = Pick(100);
  if (k < 30) {
    s = Shape(leaveOut);
  } else if (k < 45) {
    s = Printable(Pick(3), leaveOut) + Shape(leaveOut);
  } else if (k < 55) {
    s = Shape(leaveOut) + Printable(1 + Pick(4), leaveOut) + Shape(leaveOut);
  } else if (k < 63) {
    int from = Pick(95);
    for (int i = 0; i < 95; ++i) {
      char c = static_cast<char>(32 + (from + i) % 95);
      if (c != '"' && leaveOut.find(c) == std::string::npos) s += c;
    }
  } else {
    s = Printable(Pick(13), leaveOut);
  }
  if (static_cast<int>(s.size()) > most) s = s.substr(0, static_cast<size_t>(most));
  return s;
}

// Paren("K1 + 1") gives "(K1 + 1)", while Paren("N1") stays as it is, so applying it twice adds no
// second pair.
std::string Generator::Paren(const std::string& e) { return IsAtom(e) ? e : "(" + e + ")"; }

// Literals at the edges: 0, halves, the int limits, the largest literals.
std::string Generator::EdgeNumber() {
  static const std::vector<std::string> kEdge = {
      "0", ".", "0.", ".5", "1.5", "2.5", "1", "7", "255", "256", "32767", "32768", "65536",
      "2147483647", "2147483648", "4294967296", "9999999999", "1234567.89", ".000000001",
      "(10 ^ 300)", "(10 ^ 308 * 10)", "(10 ^ 15 + .5)"};
  static const std::vector<std::string> kClassic = {"1E5", "2.5E+10", "1D6", "3!", "7%", "1#", "1E-03",
                                                    "12345678", "1E+38", "32767", "-32768", "65535"};
  if (classic() && Chance(40)) return OneOf(kClassic);
  return OneOf(kEdge);
}

// Both ends are included: SmallInt(1, 3) adds 0, 1 or 2 to 1. hi must not be below lo, or Pick
// gets an empty range.
std::string Generator::SmallInt(int lo, int hi) { return std::to_string(lo + Pick(hi - lo + 1)); }

// A whole number 0..hi (hi <= 10) that is safe to convert to int.
std::string Generator::SafeValue(int hi) {
  switch (Pick(4)) {
    case 0: return SmallInt(0, hi);
    case 1: return hi >= 10 ? "K" + SmallInt(1, 3) : "K" + SmallInt(1, 3) + " MOD " + std::to_string(hi + 1);
    case 2: return "(K" + SmallInt(1, 3) + " + K" + SmallInt(1, 3) + ") MOD " + std::to_string(hi + 1);
    default: return "K" + SmallInt(1, 3) + " \\ " + SmallInt(1, 4) + " MOD " + std::to_string(hi + 1);
  }
}

std::string Generator::NumAtom() {
  switch (Pick(12)) {
    case 0: case 1: return EdgeNumber();
    case 2: return SmallInt(0, 20);
    case 3: return "K" + SmallInt(1, 3);
    case 4: return "Z";
    case 5: case 6: {
      std::vector<Array> nums;
      for (const auto& a : arrays_)
        if (!a.str) nums.push_back(a);
      if (!nums.empty() && !inDef_) return Element(OneOf(nums), false);
      return OneOf(numVars_);
    }
    case 7:
      if (classic()) return onError_ && Chance(50) ? OneOf<std::string>({"ERR", "ERL"}) : OneOf(intVars_);
      return OneOf<std::string>({"FREEFILE", "ERR", "LEN(COMMAND$)"});
    default:
      if (!params_.empty() && Chance(60)) return OneOf(params_);
      return OneOf(numVars_);
  }
}

// A count or position at the edges: 0, negative, past the end, huge, NaN.
std::string Generator::EdgeCount() {
  if (!On("cast-builtins") && Chance(60)) return SmallInt(0, 300);
  if (classic() && Chance(70)) return SmallInt(0, 255);  // outside 0..255 a classic program stops
  switch (Pick(8)) {
    case 0: return "0";
    case 1: return "-1";
    case 2: return SmallInt(1, 10);
    case 3: return "256";
    case 4: return On("cast-builtins") ? "(10 ^ 300)" : "255";
    case 5: return On("cast-builtins") ? "9999999999" : "254";
    case 6: return "(-2147483648)";
    default: return Num(2);
  }
}

std::string Generator::NumBuiltin(int budget) {
  std::string a = Num(budget / 2);
  bool free = On("cast-builtins");
  int k = Pick(24);
  if (classic() && (k == 6 || k == 8)) k = 7;    // no LOG10, no TAND
  if (classic() && (k == 15 || k == 16)) k = 0;  // no DOW, no FREEFILE
  switch (k) {
    case 0: return "ABS(" + a + ")";
    case 1: return "SGN(" + a + ")";
    case 2: return OneOf<std::string>({"INT(", "FIX("}) + a + ")";
    case 3: return free ? "CINT(" + a + ")" : "CINT(ATN(" + a + ") * 1000)";
    case 4: return "SQR(" + (Chance(80) ? "ABS(" + a + ")" : a) + ")";
    case 5: return "EXP(" + (Chance(80) ? "ATN(" + a + ") * 200" : a) + ")";
    case 6: return OneOf<std::string>({"LOG(", "LOG10("}) + (Chance(85) ? "ABS(" + a + ") + 1" : a) + ")";
    case 7:
      if (classic()) return OneOf<std::string>({"SIN(", "COS(", "ATN(", "TAN("}) + a + ")";
      return OneOf<std::string>({"SIN(", "COS(", "ATN(", "SIND(", "COSD(", "TAN("}) + a + ")";
    case 8: return "TAND(" + (Chance(90) ? SmallInt(0, 89) : a) + ")";
    case 9: return "LEN(" + Str(budget / 2) + ")";
    case 10: return "ASC(" + (Chance(80) && !noJoin_ ? Paren(Str(budget / 2)) + " + \"x\"" : Str(budget / 2)) + ")";
    case 11: return "INSTR(" + Str(budget / 3) + ", " + Str(budget / 3) + ")";
    case 12: return "INSTR(" + EdgeCount() + ", " + Str(budget / 3) + ", " + Str(budget / 3) + ")";
    case 13: return "VAL(" + Str(budget / 2) + ")";
    case 14: return "VAL(STR$(" + a + "))";
    case 15: return "DOW(" + SmallInt(1, 28) + ", " + SmallInt(1, 12) + ", " +
                    OneOf<std::string>({"1999", "2000", "1", "9999", "1900"}) + ")";
    case 16: return "FREEFILE";
    case 17: case 18:
      if (!defArity_.empty() && !inDef_) {
        int f = Pick(static_cast<int>(defArity_.size()));
        std::string call = defNames_[static_cast<size_t>(f)] + "(" + a;
        for (int i = 1; i < defArity_[f]; ++i) call += ", " + Num(budget / 3);
        return call + ")";
      }
      return "ABS(" + a + ")";
    default: return "INT(" + a + ")";
  }
}

std::string Generator::Num(int budget) {
  if (budget <= 1 || Chance(25)) return NumAtom();
  if (Chance(35)) return NumBuiltin(budget - 1);
  std::string l = Operand(budget / 2), r = Operand(budget / 2);
  bool free = On("cast-builtins");
  switch (Pick(15)) {
    case 0: case 1: return l + " + " + r;
    case 2: case 3: return l + " - " + r;
    case 4:
      if (!On("mul-zero-fold")) {  // a literal 0 factor is folded away
        if (IsZeroLiteral(l)) l = "Z";
        if (IsZeroLiteral(r)) r = "Z";
      } else if (Chance(10)) {
        r = "0";
      }
      return l + " * " + r;
    case 5: return l + " / " + (IsZeroLiteral(r) ? "Z" : r);
    case 6: case 7: {
      if (!free) {  // operands that round to an int
        l = "INT(ATN(" + l + ") * 1000)";
        r = "(K1 + 1)";
      } else if (IsZeroLiteral(r)) {
        r = "Z";
      } else if (Chance(85)) {  // mostly a divisor that cannot round to 0
        r = "(ABS(" + r + ") + 1)";
      }
      return l + (Chance(50) ? " \\ " : " MOD ") + r;
    }
    case 8: return l + " ^ " + (IsZeroLiteral(l) && IsZeroLiteral(r) ? "2" : r);
    case 9: return l + OneOf<std::string>({" < ", " <= ", " > ", " >= "}) + r;
    case 10: return l + OneOf<std::string>({" = ", " <> ", " != "}) + r;
    case 11:
      if (classic() && Chance(40)) return l + OneOf<std::string>({" XOR ", " EQV ", " IMP "}) + r;
      return l + (Chance(50) ? " AND " : " OR ") + r;
    case 12: return "NOT " + r;
    case 13: return "-" + r;
    default: {
      std::string a = Paren(Str(budget / 2)), b = Paren(Str(budget / 2));
      return a + OneOf<std::string>({" < ", " >= ", " = ", " <> "}) + b;
    }
  }
}

std::string Generator::StrLiteral() {
  if (Chance(3)) return "\"" + Printable(classic() ? 120 : 254, "") + "\"";
  return "\"" + Text(classic() ? 30 : 60, "") + "\"";
}

std::string Generator::StrAtom() {
  switch (Pick(8)) {
    case 0: {
      std::vector<Array> strs;
      for (const auto& a : arrays_)
        if (a.str) strs.push_back(a);
      if (!strs.empty()) return Element(OneOf(strs), false);
      return OneOf(strVars_);
    }
    case 1: return "LONG$";
    case 2: case 3: return Chance(85) ? StrLiteral() : "\"\"";
    default: return OneOf(strVars_);
  }
}

std::string Generator::StrBuiltin(int budget) {
  ++strCalls_;
  std::string s = Str(budget / 2);
  int k = Pick(16);
  if (classic() && k == 4) k = 2;   // no UCASE$, TRIM$ ...
  if (classic() && k == 13) k = 1;  // no COMMAND$
  switch (k) {
    case 0: return "LEFT$(" + s + ", " + EdgeCount() + ")";
    case 1: return "RIGHT$(" + s + ", " + EdgeCount() + ")";
    case 2: return "MID$(" + s + ", " + EdgeCount() + ")";
    case 3: return "MID$(" + s + ", " + EdgeCount() + ", " + EdgeCount() + ")";
    case 4: return OneOf<std::string>({"UCASE$(", "LCASE$(", "LTRIM$(", "RTRIM$(", "TRIM$("}) + s + ")";
    case 5: return "SPACE$(" + EdgeCount() + ")";
    case 6: return "STRING$(" + EdgeCount() + ", " + s + ")";
    case 7: return "STRING$(" + EdgeCount() + ", " + (On("cast-builtins") ? EdgeCount() : SmallInt(0, 255)) + ")";
    case 8: return "CHR$(" + (Chance(90) ? SmallInt(0, 255) : EdgeCount()) + ")";
    case 9: case 10: return "STR$(" + Num(budget / 2) + ")";
    case 11: return OneOf<std::string>({"HEX$(", "OCT$("}) +
                    (On("cast-builtins") && !classic() ? Num(budget / 2) : SmallInt(0, classic() ? 65535 : 99999)) + ")";
    case 12: return "ENVIRON$(" + (Chance(50) ? std::string("\"PROGENVAR\"") : EdgeCount()) + ")";
    case 13: return "LEFT$(COMMAND$, " + EdgeCount() + ")";
    default:
      if (noJoin_) return "LEFT$(" + s + ", 3)";
      return "LEFT$(" + Paren(s) + " + " + Paren(s) + ", " + EdgeCount() + ")";
  }
}

// A string expression; joins beyond 255 characters stop the program with a
// message, which is an accepted outcome.
std::string Generator::Str(int budget) {
  // The limit of three counts only while nested-strings is excluded. Once it is reached, Str
  // returns atoms, whatever budget is left.
  bool roomForCall = On("nested-strings") || strCalls_ < 3;
  if (budget <= 1 || Chance(30) || !roomForCall) return StrAtom();
  // With noJoin_ set, this line always returns, so the join below is out of reach. StrBuiltin and
  // the ASC case test the same flag for the joins they would write themselves.
  if (Chance(55) || noJoin_) return StrBuiltin(budget - 1);
  return Paren(Str(budget / 2)) + " + " + Paren(Str(budget / 2));
}

// A numeric expression without joins (a join needs statements that run
// before its value is used, which a DEF body or a loop head cannot have).
std::string Generator::NoJoin(int budget) {
  // A member flag, so that it reaches every level of the recursion below. Plain false is enough at
  // the end because Top does not lead back into NoJoin.
  noJoin_ = true;
  std::string e = Top(false, budget);
  noJoin_ = false;
  return e;
}

std::string Generator::Top(bool str, int budget) {
  // The count starts again for each expression made here, so the items of one PRINT do not use up
  // each other's calls.
  strCalls_ = 0;
  return str ? Str(budget) : Num(budget);
}

std::string Generator::Index(const Array& a, int dim, bool target) {
  int bound = dim == 0 ? a.rows : a.cols;
  // (an INPUT target of a classic program stays inside while eval-order is
  // open: the C compiler may check the subscript before or after the input
  // is read)
  bool order = classic() && inputTarget_ && !On("eval-order");
  if (opt_.outOfRange && Chance(10) && !order)
    return target ? "Q" : OneOf<std::string>({"Q", "K1 + " + std::to_string(bound + 1)});
  if (target) return Chance(50) ? SmallInt(0, bound) : "K" + SmallInt(1, 3);
  if (Chance(50)) return SafeValue(10);
  return Chance(50) ? SmallInt(0, bound) : "K" + SmallInt(1, 3) + " + .4";
}

std::string Generator::Element(const Array& a, bool target) {
  std::string e = a.name + "(" + Index(a, 0, target);
  if (a.cols) e += ", " + Index(a, 1, target);
  return e + ")";
}

std::string Generator::Assignment() {
  std::string let = Chance(15) ? "LET " : "";
  switch (Pick(12)) {
    // These two cases are the only ones that change K1..K3 after the start. The names are not in
    // numVars_, so INPUT, READ, SWAP and the free assignments cannot put another value into them;
    // keep it so, or subscripts leave their arrays.
    case 0: return "K" + SmallInt(1, 3) + " = " + SafeValue(10);
    case 1: return "K" + SmallInt(1, 3) + " = INT(RND * 11)";
    case 2: case 3: {
      const Array& a = arrays_[Pick(static_cast<int>(arrays_.size()))];
      return let + Element(a, true) + " = " + Top(a.str, 5);
    }
    // At 255 characters LONG$ is full, so a join with any non-empty string passes the limit. It is
    // not in strVars_, so this case is its only source.
    case 4: return "LONG$ = " + OneOf<std::string>({"STRING$(255, \"L\")", "SPACE$(255)", Top(true, 6)});
    // Q is read only when outOfRange is set. 11 is just past a bound of 10, and 41 is past every
    // array, since the largest bound drawn is 39.
    case 5: return "Q = " + OneOf<std::string>({"-1", "11", "(10 ^ 300)", "Z / Z", "2147483648", "(-.6)", "41"});
    case 6: case 7: return let + OneOf(strVars_) + " = " + Top(true, 6);
    default: return let + OneOf(numVars_) + " = " + Top(false, 7);
  }
}

std::string Generator::PrintStatement() {
  std::string s = classic() && Chance(20) ? "?" : "PRINT";
  int n = Pick(5);
  for (int i = 0; i < n; ++i) {
    s += i == 0 ? " " : OneOf<std::string>({"; ", ", ", ";", " ; "});
    s += Top(Chance(50), 4);
  }
  if (Chance(20)) s += n == 0 ? ";" : OneOf<std::string>({";", ","});
  return s;
}

std::string Generator::PrintUsing() {
  static const std::vector<std::pair<std::string, bool>> kFields = {
      {"###", true}, {"##.##", true}, {".##", true}, {"####.", true}, {"#", true}, {"#.######", true},
      {"&", false},  {"!", false},   {"\\  \\", false}, {"\\\\", false}};
  std::string fmt;
  std::vector<bool> numeric;
  int n = 1 + Pick(3);
  for (int i = 0; i < n; ++i) {
    const auto& f = OneOf(kFields);
    // An underscore makes the next character plain text, so " _# " is no field and nothing is
    // added to numeric for it. The separators also keep neighbouring fields from running together.
    fmt += (i ? OneOf<std::string>({" ", "x=", " _# ", "|", "%"}) : OneOf<std::string>({"", "Total "})) + f.first;
    numeric.push_back(f.second);
  }
  std::string s = "PRINT USING \"" + fmt + OneOf<std::string>({"", " kg", "_!"}) + "\"; ";
  int items = 1 + Pick(4);
  // The format starts over when the items outnumber its fields, so the kind is taken modulo n.
  // With "###" and "&" and four items, the order is number, text, number, text.
  for (int i = 0; i < items; ++i) s += (i ? OneOf<std::string>({"; ", ", "}) : "") + Top(!numeric[i % n], 4);
  return s + (Chance(20) ? ";" : "");
}

std::string Generator::WriteStatement() {
  std::string s = "WRITE";
  int n = Pick(4);
  for (int i = 0; i < n; ++i) s += (i ? OneOf<std::string>({", ", "; "}) : " ") + Top(Chance(50), 3);
  return s;
}

std::string Generator::InputStatement() {
  std::vector<Array> nums, strs;
  for (const auto& a : arrays_) (a.str ? strs : nums).push_back(a);
  auto target = [&](bool str) {
    if (Chance(30)) {
      inputTarget_ = true;
      std::string e = Element(OneOf(str ? strs : nums), true);
      inputTarget_ = false;
      return e;
    }
    return OneOf(str ? strVars_ : numVars_);
  };
  switch (Pick(4)) {
    case 0: {
      std::string s = "INPUT " + OneOf<std::string>({"", "\"Value\"; ", "\"Two\", ", "\"" + Text(40, "") + "\"; "});
      int n = 1 + Pick(3);
      for (int i = 0; i < n; ++i) s += (i ? ", " : "") + target(Chance(50));
      return s;
    }
    case 1: return "LINE INPUT " + target(true);
    case 2: return "LINE INPUT; \"" + (Chance(50) ? "Text: " : Text(40, "")) + "\"; " + target(true);
    default: return "INPUT \"Number\", " + target(false);
  }
}

// Every READ restores first, so it knows the kinds of the items it takes;
// now and then it reads past the end or a text into a number (a stop).
std::string Generator::ReadStatement() {
  std::string s = "RESTORE: READ ";
  int n = 1 + Pick(static_cast<int>(dataIsNum_.size()));
  // With five DATA items, n is normally 1..5; here it becomes 6, and the sixth target is taken as
  // a number because no recorded kind exists for it.
  if (Chance(3)) n = static_cast<int>(dataIsNum_.size()) + 1;
  for (int i = 0; i < n; ++i) {
    bool num = i < static_cast<int>(dataIsNum_.size()) ? dataIsNum_[i] : true;
    if (Chance(2)) num = true;
    s += (i ? ", " : "") + (num ? OneOf(numVars_) : OneOf(strVars_));
  }
  return s;
}

std::string Generator::SwapStatement() {
  std::vector<Array> nums, strs;
  for (const auto& a : arrays_) (a.str ? strs : nums).push_back(a);
  switch (Pick(4)) {
    case 0: return "SWAP " + OneOf(numVars_) + ", " + OneOf(numVars_);
    case 1: {  // two different strings
      size_t a = Pick(static_cast<int>(strVars_.size()));
      // The offset is 1..size - 1, so b cannot come back to a. With four names and a = 3, the sums
      // 4..6 wrap to 0..2. At least two names are needed.
      size_t b = (a + 1 + Pick(static_cast<int>(strVars_.size()) - 1)) % strVars_.size();
      return "SWAP " + strVars_[a] + ", " + strVars_[b];
    }
    case 2: return "SWAP " + Element(OneOf(nums), true) + ", " + OneOf(numVars_);
    default: return "SWAP " + Element(OneOf(strs), true) + ", " + OneOf(strVars_);
  }
}

// A pure expression gives the same value twice; ABS and SGN of a fresh
// random number are what they must be.
std::string Generator::SelfCheck() {
  if (On("mul-zero-fold") && Chance(20))  // the sign of a zero product, and NaN
    return "CHK = " + OneOf<std::string>({"-1", "1 / Z", "-1 / Z", "N1"}) +
           ": IF STR$(CHK * 0) <> STR$(CHK * Z) THEN PRINT \"FAULT product with a literal 0\"";
  switch (Pick(4)) {
    case 0: {
      std::string e = Top(true, 6);
      return "CHK$ = " + e + ": IF CHK$ <> (" + e + ") THEN PRINT \"FAULT string value changes\"";
    }
    case 1: {
      std::string e = Top(false, 6);
      return "CHK = " + e + ": IF (CHK <> (" + e + ")) AND (CHK = CHK) THEN PRINT \"FAULT number value changes\"";
    }
    case 2:
      if (On("nested-strings")) {  // an idempotent routine nested five deep
        std::string f = OneOf<std::string>({"UCASE$(", "LCASE$(", "TRIM$(", "LTRIM$(", "RTRIM$("});
        std::string v = OneOf(strVars_), w = OneOf(strVars_), e = v;
        for (int i = 0; i < 5; ++i) e = f + e + ")";
        return "CHK$ = " + f + v + "): CHK2$ = " + f + w + "): IF (" + e + " = " + f + w + ")) <> (CHK$ = CHK2$) THEN PRINT \"FAULT nested " +
               f.substr(0, f.size() - 1) + "\"";
      }
      return "CHK = LEN(S1$)";
    default:
      if (!On("abs-sgn-twice")) return "CHK = ABS(N1): IF CHK < 0 THEN PRINT \"FAULT ABS\"";
      return Chance(50) ? "IF ABS(RND(1) - .5) < 0 THEN PRINT \"FAULT ABS\""
                        : "IF SGN(RND(1) - .5) = 0 THEN PRINT \"FAULT SGN\"";
  }
}

std::string Generator::OtherStatement() {
  switch (Pick(10)) {
    case 0: return "RANDOMIZE " + (opt_.outOfRange && Chance(30) ? "Q" : SmallInt(0, 99999));
    case 1: return "N" + SmallInt(1, 3) + " = RND(" + OneOf<std::string>({"1", "0", "-3", "K1", ".5"}) + ")";
    case 2: return "ERR = 0: KILL \"nosuch.txt\"";
    case 3: return Chance(50) ? "BEEP" : "CLS";
    case 4: return "REM " + StrLiteral();
    case 5: return "PRINT: ' a comment";
    case 6: return "ERR = 0: NAME \"nosuch.txt\" AS \"other.txt\"";
    case 7: {
      if (Chance(50)) return OneOf<std::string>({"SLEEP", "SLEEP 0", "SLEEP -1"});  // a key: one byte of input
      std::string dir = "d" + std::to_string(++uniq_);
      return OneOf<std::string>({"ERR = 0: SHELL \"exit 3\": IF ERR <> 2 THEN PRINT \"FAULT SHELL ERR\"",
                                 "ERR = 0: SHELL \"true\": IF ERR THEN PRINT \"FAULT SHELL ERR\"",
                                 "CHDIR \".\"", "SHELL \"mkdir " + dir + "\": RMDIR \"" + dir + "\""});
    }
    default: return SelfCheck();
  }
}

std::string Generator::Simple(bool inIf) {
  if (Chance(18)) return Known();
  int k = Pick(100);
  if (k < 30) return Assignment();
  if (k < 42) return PrintStatement();
  if (k < 48) return PrintUsing();
  if (k < 52) return WriteStatement();
  if (k < 58) return InputStatement();
  if (k < 62) return ReadStatement();
  if (k < 66) return SwapStatement();
  if (k < 72 && subs_ > curSub_ + 1)
    return "GOSUB " + SubLabel(curSub_ + 1 + Pick(subs_ - curSub_ - 1));
  if (k < 76 && !loops_.empty() && inIf && !classic()) {
    if (loops_.back() == 'F') return "EXIT FOR";
    if (loops_.back() == 'D') return "EXIT DO";
  }
  if (k < 84 && !inIf) return classic() ? ClassicIf() : "IF " + Top(false, 4) + " THEN " + Simple(true);
  return classic() ? ClassicOther() : OtherStatement();
}

// A statement for a line of its own: in classic mode one that leaves the
// line within GW-BASIC's 255 characters.
std::string Generator::Stmt() {
  std::string s = Simple(false);
  for (int tries = 0; classic() && s.size() > 200; ++tries) s = tries < 6 ? Simple(false) : "PRINT";
  return s;
}

void Generator::Jump(std::vector<std::string>& pending) {
  int n = 1 + Pick(3);
  std::vector<std::string> labels;
  for (int i = 0; i < n; ++i) labels.push_back(JumpLabel());
  switch (Pick(3)) {
    case 0: Line("GOTO " + labels[0]); break;
    case 1:
      if (classic() && Chance(60)) {
        std::string c = "IF " + Top(false, 4);
        if (n > 1 && Chance(50))
          Line(c + " THEN " + labels[0] + " ELSE " + labels[1]);
        else
          Line(c + (Chance(50) ? " GOTO " : " THEN ") + labels[0]);
        break;
      }
      Line("IF " + Top(false, 4) + " THEN " + labels[0]);
      break;
    default: {
      std::string v = SafeValue(10);
      if (On("on-product") && Chance(40)) v = OneOf<std::string>({"K1 * .5", "2 * K2", "K1 + K2 * 2", "K3 / 3"});
      if (opt_.outOfRange && Chance(20) && (!classic() || On("classic-on-range"))) v = "Q";
      std::string s = "ON " + v + " GOTO " + labels[0];
      for (int i = 1; i < n; ++i) s += ", " + labels[i];
      Line(s);
    }
  }
  for (const auto& l : labels) pending.push_back(l);
}

void Generator::OnGosub() {
  std::string v = SafeValue(10);
  if (On("on-product") && Chance(40))
    v = OneOf<std::string>({"K1 * .5", "2 * K2", classic() && !On("classic-on-range") ? "K3 + K1 * 2" : "K3 - K1 * 2"});
  std::string s = "ON " + v + " GOSUB ";
  for (int i = 0; i < 3; ++i) s += (i ? ", " : "") + SubLabel(curSub_ + 1 + Pick(subs_ - curSub_ - 1));
  Line(s);
}

void Generator::Statement(std::vector<std::string>& pending) {
  int k = Pick(100);
  bool nest = depth_ < 3;
  if (Chance(4)) return Line(Comment());
  if (Chance(3)) return Line(DataLine());
  if (nest && k < 8 && !classic()) return IfBlock();
  if (nest && k < 15) return ForLoop();
  if (nest && k < 18) return WhileLoop();
  if (nest && k < 22 && !classic()) return DoLoop();
  if (k < 26 && curSub_ < 0) return Files();
  if (k < 31) return Jump(pending);
  if (!pending.empty() && k < 45) {
    Line(pending.front() + " " + Stmt());
    pending.erase(pending.begin());
    return;
  }
  if (subs_ > curSub_ + 1 && k < 50) return OnGosub();
  // Now and then a long line of many statements (GW-BASIC takes 255
  // characters on a line; the default dialect has no limit).
  std::string s = Stmt();
  size_t most = classic() ? 240 : 20000;
  size_t length = Chance(4) ? (classic() ? 100 + Pick(140) : Chance(10) ? 20000 : 200 + Pick(2000)) : 0;
  while (Chance(20) || s.size() < length) {
    std::string more = Stmt();
    if (s.size() + more.size() + 2 > most) break;
    s += ": " + more;
  }
  Line(s);
}

void Generator::Block(int count) {
  std::vector<std::string> pending;
  ++depth_;
  for (int i = 0; i < count; ++i) Statement(pending);
  // (GW-BASIC takes a line number alone as the deletion of that line)
  for (const auto& l : pending) Line(Chance(50) && !classic() ? l : l + " " + Stmt());
  --depth_;
}

void Generator::IfBlock() {
  Line("IF " + Top(false, 4) + " THEN");
  Block(1 + Pick(3));
  for (int n = Pick(3); n > 0; --n) {
    // This condition is made without joins, unlike that of the opening IF, because no line can run
    // between the previous branch and its test.
    std::string c = NoJoin(4);
    Line("ELSEIF " + c + " THEN" + (Chance(30) ? " " + Simple(false) : ""));
    Block(Pick(3));
  }
  if (Chance(50)) {
    Line("ELSE" + (Chance(30) ? " " + Simple(false) : ""));
    Block(Pick(3));
  }
  Line(Chance(30) ? "ENDIF" : "END IF");
}

// Literal bounds, so the loop runs a few times; the index is a safe value.
void Generator::ForLoop() {
  std::string i = Chance(15) ? Name(1 + Pick(MAX_NAME), false) : Unique("I");
  int a = Pick(4), b = a + Pick(6);
  std::string head = "FOR " + i + " = " + std::to_string(a) + " TO " + std::to_string(b);
  int form = Pick(10);
  if (form < 3) {
    head = "FOR " + i + " = " + std::to_string(b) + " TO " + std::to_string(a) + " STEP " +
           OneOf<std::string>({"-1", "-2", "-.5", "(-1.5)", "-3"});
  } else if (form < 5) {
    head += " STEP " + OneOf<std::string>({"1", "2", ".75", "1 + 1", "K1 + 1"});
  } else if (form < 6 && On("for-logic-end") && !classic()) {
    head = "FOR " + i + " = 0 TO " + OneOf<std::string>({"K1 OR 1", "Z OR 1", "K1 > 3 AND 1", "N1 = N1 OR 1"});
  }
  Line(head);
  loops_.push_back('F');
  if (Chance(20)) {  // NEXT j, i
    std::string j = Unique("J");
    ++depth_;
    Line("FOR " + j + " = 1 TO " + SmallInt(1, 3));
    loops_.push_back('F');
    Block(1 + Pick(3));
    loops_.pop_back();
    --depth_;
    loops_.pop_back();
    Line("NEXT " + j + ", " + i);
    return;
  }
  Block(1 + Pick(4));
  loops_.pop_back();
  Line(Chance(50) ? "NEXT " + i : "NEXT");
}

void Generator::WhileLoop() {
  std::string w = Unique("W");
  Line(w + " = 0");
  // (in classic mode the condition cannot fail: after an error in it, the
  // handler's RESUME NEXT would go on inside the loop for ever)
  Line("WHILE " + w + " < " + SmallInt(1, 4) + (Chance(50) && !classic() ? " AND " + Paren(NoJoin(4)) : ""));
  loops_.push_back('W');
  Block(1 + Pick(3));
  loops_.pop_back();
  Line("  " + w + " = " + w + " + 1");
  Line("WEND");
}

void Generator::DoLoop() {
  std::string d = Unique("D"), n = SmallInt(1, 4);
  int form = Pick(5);
  Line(d + " = 0");
  Line(form == 0 ? "DO WHILE " + d + " < " + n + " AND " + Paren(NoJoin(4))
     : form == 1 ? "DO UNTIL " + d + " >= " + n + " OR " + Paren(NoJoin(4))
                 : "DO");
  loops_.push_back('D');
  // The step and the exit come before the body: with a limit of 2 the body runs for 1 and 2, and
  // the third pass leaves. The other forms step after the body.
  if (form == 4) Line("  " + d + " = " + d + " + 1: IF " + d + " > " + n + " THEN EXIT DO");
  Block(1 + Pick(3));
  loops_.pop_back();
  if (form != 4) Line("  " + d + " = " + d + " + 1");
  Line(form == 2 ? "LOOP WHILE " + d + " < " + n + " AND " + Operand(4)
     : form == 3 ? "LOOP UNTIL " + d + " >= " + n + " OR " + Operand(4)
                 : "LOOP");
}

// Write a file, append to it, read it back in a bounded loop, close it.
void Generator::Files() {
  std::string f = "\"g" + std::to_string(++uniq_) + (Chance(50) ? "" : Text(12, "/")) + ".txt\"";
  std::string no = Chance(50) && !classic() ? "FA" : SmallInt(1, classic() ? 15 : 255);  // GW-BASIC has 15
  if (opt_.outOfRange && Chance(10)) no = "Q";
  if (no == "FA") Line("FA = FREEFILE");
  Line("OPEN " + (classic() ? "\"O\"" : OneOf<std::string>({"\"O\"", "\"o\"", "\"w\""})) + ", #" + no + ", " + f);
  if (Chance(40) && !classic()) Line("FB = FREEFILE: IF FB = " + no + " THEN PRINT \"FAULT FREEFILE\"");
  for (int n = 1 + Pick(4); n > 0; --n) {
    std::string items;
    for (int i = 1 + Pick(3); i > 0; --i) items += (items.empty() ? "" : OneOf<std::string>({"; ", ", "})) + Top(Chance(50), 3);
    if (Chance(10)) {
      switch (Pick(3)) {
        case 0: items = "USING \"###.##\"; " + Top(false, 3); break;
        case 1: items = "USING \"(&)\"; " + Top(true, 3); break;
        default: items = "USING \"!#\"; " + Top(true, 2) + "; " + Top(false, 2); break;
      }
    }
    Line((Chance(60) || items[0] == 'U' ? "PRINT #" : "WRITE #") + no + ", " + items);
  }
  if (Chance(30)) Line("PRINT #" + no + ", LONG$");
  Line("CLOSE #" + no);
  if (Chance(30)) Line("OPEN \"A\", " + no + ", " + f + ": PRINT #" + no + ", LOF(" + no + "); EOF(" + no + "): CLOSE");
  Line("OPEN " + (classic() ? "\"I\"" : OneOf<std::string>({"\"I\"", "\"i\"", "\"r\""})) + ", #" + no + ", " + f);
  Line("N1 = LOF(" + no + ")");
  std::string w = Unique("W");
  Line(w + " = 0");
  Line("WHILE NOT EOF(" + no + ") AND " + w + " < 30");
  ++depth_;
  switch (Pick(3)) {
    case 0: Line("LINE INPUT #" + no + ", " + OneOf(strVars_)); break;
    case 1: Line("INPUT #" + no + ", " + OneOf(strVars_) + ", " + OneOf(strVars_)); break;
    default: Line("INPUT #" + no + ", " + OneOf(numVars_) + ", " + OneOf(strVars_)); break;
  }
  Line(w + " = " + w + " + 1");
  --depth_;
  Line("WEND");
  if (Chance(30)) Line("INPUT #" + no + ", " + OneOf(strVars_) + ": LINE INPUT #" + no + ", " + OneOf(strVars_));
  Line(OneOf<std::string>({"CLOSE", "CLOSE " + no, "CLOSE #" + no, "CLOSE " + no + ", 77"}));
  if (Chance(50)) Line("KILL " + f);
}

void Generator::Declarations() {
  // every bound is at least 10, so K1..K3 always index inside
  arrays_ = {{"A", 10, 0, false}, {"M", 10, 12, false}, {"T$", 10, 0, true}};
  if (Chance(60)) arrays_.push_back({"B", 10 + Pick(30), 0, false});
  if (Chance(40)) arrays_.push_back({"G$", 10 + Pick(3), 10 + Pick(5), true});
  if (Chance(50)) {  // a name of any length
    bool str = Chance(40);
    arrays_.push_back({Name((str ? 2 : 1) + Pick(str ? MAX_NAME - 1 : MAX_NAME), str), 10 + Pick(5), Chance(30) ? 10 : 0, str});
  }
  // Variables with names of every length up to the longest.
  numVars_.push_back(Name(1 + Pick(MAX_NAME), false));
  numVars_.push_back(Name(Chance(30) ? MAX_NAME : 1 + Pick(MAX_NAME), false));
  strVars_.push_back(Name(2 + Pick(MAX_NAME - 1), true));
  strVars_.push_back(Name(Chance(30) ? MAX_NAME : 2 + Pick(MAX_NAME - 1), true));
  // A classic DIM bound may be an expression; K1 is still 0 when it runs.
  auto bound = [&](int b) {
    std::string n = std::to_string(b);
    return classic() && Chance(20) ? "K1 + " + n : n;
  };
  std::string dim = "DIM ";
  for (size_t i = 0; i < arrays_.size(); ++i) {
    const Array& a = arrays_[i];
    dim += (i ? ", " : "") + a.name + "(" + bound(a.rows) + (a.cols ? ", " + bound(a.cols) : "") + ")";
  }
  if (On("huge-dim") && Chance(10)) dim += OneOf<std::string>({", HUGE(9999999999)", ", HUGE$(99999, 99999)"});
  Line(dim);
  if (On("macro-names") && Chance(30)) {
    for (int i = Pick(3); i >= 0; --i)
      numVars_.push_back(OneOf<std::string>({"WNOHANG", "WEXITED", "WSTOPPED", "EDOM", "ERANGE", "SIGINT",
                                             "EOFX", "NAN", "INFINITY", "HUGEVAL", "ENOENT", "CLOCKSPER"}));
  }
  int defs = Pick(4);
  for (int f = 0; f < defs; ++f) {
    int arity = 1 + Pick(3);
    params_.clear();
    for (int i = 0; i < arity; ++i)
      params_.push_back(Chance(25) ? Name(1 + Pick(MAX_NAME), false) : "P" + std::to_string(i + 1));
    std::string fn = "FN" + std::string(1, static_cast<char>('A' + f));
    // (in classic mode FN counts, and a type mark leaves 8 characters before it)
    bool typed = classic() && Chance(20);
    if (Chance(30)) fn = classic() ? "FN" + Name(1 + Pick(typed ? 6 : 8), false) : Name(1 + Pick(MAX_NAME), false);
    if (typed) fn += OneOf<std::string>({"%", "#", "!"});
    defNames_.push_back(fn);
    std::string head = "DEF " + fn + "(" + params_[0];
    for (int i = 1; i < arity; ++i) head += ", " + params_[i];
    inDef_ = true;
    std::string body = NoJoin(5);
    Line(head + ") = " + body);
    inDef_ = false;
    params_.clear();
    defArity_.push_back(arity);
  }
  // The DATA list: numbers (edge ones too) and texts.
  std::string data = "DATA ";
  if (classic()) {
    std::string label = JumpLabel();
    dataLines_.push_back({label, 0});
    data = label + " " + data;
  }
  int n = 3 + Pick(6);
  for (int i = 0; i < n; ++i) {
    bool num = Chance(60);
    dataIsNum_.push_back(num);
    std::string item = num ? OneOf<std::string>({"3", "-1.5", "2E3", "0", ".25", "1E308", "-0", "1D2", ""})
                           : OneOf<std::string>({"\"Smith, John\"", "plain text", "x", "\"\"", "a b"});
    if (i == 0 && item.empty()) item = "1";
    data += (i ? ", " : "") + item;
    dataTexts_.push_back(item[0] == '"' ? item.substr(1, item.size() - 2) : item);
  }
  Line(data);
  Line("Z = 0: K1 = " + SmallInt(0, 10) + ": K2 = " + SmallInt(0, 10) + ": K3 = 0: Q = 11");
  Line("RANDOMIZE " + SmallInt(0, 1000));
  Line("ENVIRON \"PROGENVAR=" + std::string(Chance(50) ? "" : "value") + "\"");
}

void Generator::Subroutines() {
  for (curSub_ = 0; curSub_ < subs_; ++curSub_) {
    Line(SubLabel(curSub_) + " " + Stmt());
    Block(Pick(4));
    Line("  RETURN");
  }
}

std::string Generator::Program() {
  if (classic()) return ClassicProgram();
  subs_ = Pick(4);
  Declarations();
  Block(6 + Pick(12));
  Line("PRINT \"done\"");
  if (Chance(5)) {  // the output so far must be out before the program is replaced
    std::string arg = Text(40, "");
    Line(Tagged("CHAIN \"/bin/echo\", \"c" + arg + "\"", "c" + arg + "\n"));
  }
  Line(Chance(10) ? "STOP" : "END");
  Subroutines();
  std::string text;
  for (const auto& l : lines_) text += l + "\n";
  return text;
}

std::string RandomInput(unsigned seed) {
  // Has a generator of its own, so the input depends on the seed alone and not on how many numbers
  // the program took. The unsigned product may wrap, which is well defined.
  std::mt19937 rng(seed * 7919u + 17u);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  static const std::vector<std::string> kItems = {
      "0", "1", "-1", "2.5", "1E308", "1E999", "-0", "nan", "inf", "255", "2147483648", "9999999999", "abc",
      "\"quoted, item\"", "", " ", "x y", "3,4", "1,2,3", "\"", "1e", "--5", ".", "1D3", "7 8"};
  std::string in;
  // Gives 0..11 lines; with 0 the input is empty and the first INPUT meets its end.
  int lines = pick(12);
  for (int i = 0; i < lines; ++i) {
    int k = pick(20);
    if (k == 0) {
      in += std::string(250 + pick(60), 'w');
    } else {
      int items = 1 + pick(3);
      for (int j = 0; j < items; ++j) in += (j ? "," : "") + kItems[pick(static_cast<int>(kItems.size()))];
    }
    // Every line but the last gets an ending, and the last lacks one in a quarter of the cases, so
    // input may stop in the middle of a line. One ending in ten is a carriage return and line
    // feed.
    if (i + 1 < lines || pick(4)) in += pick(10) == 0 ? "\r\n" : "\n";
  }
  return in;
}

}  // namespace progen
