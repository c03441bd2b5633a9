// Explanations under an error report (with --explain, or when the standard
// error is a terminal): the source line, a caret under the token the error
// names, and a hint for the mistakes that users of other BASICs make most.
// The numbered report line itself is never changed; everything here comes
// after it, each line starting with a line end as every report does.
#include "diag/explain.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <algorithm>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "lexer/source.h"

namespace {

// What a hint looks at: the error, the token it names, the source line.
struct Context {
  int error;
  std::string token;  // as the report shows it
  std::string text;   // the source line, as written
  std::string code;   // the same in upper case, string contents blanked
};

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Upper case, the inside of string literals blanked and a comment cut off,
// so that a hint never reacts to text that is not code.
std::string CodeOf(const std::string& text) {
  std::string code;
  bool in_string = false;
  for (char c : text) {
    if (c == '"') in_string = !in_string;
    if (!in_string && c == '\'') break;
    code += in_string && c != '"' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return code;
}

// The names (letters and digits, a trailing $) in the code, with positions.
struct Name {
  std::string text;
  size_t pos;
};
std::vector<Name> Names(const std::string& code) {
  std::vector<Name> names;
  for (size_t i = 0; i < code.size();) {
    if (!std::isalpha(static_cast<unsigned char>(code[i])) || (i > 0 && IsNameChar(code[i - 1]))) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < code.size() && IsNameChar(code[j])) ++j;
    if (j < code.size() && code[j] == '$') ++j;
    names.push_back({code.substr(i, j - i), i});
    i = j;
  }
  return names;
}

bool IsWord(const Name& n) {
  return n.text == "AND" || n.text == "OR" || n.text == "NOT" || n.text == "MOD" || n.text == "XOR";
}

// The first non-blank after position i, or '\0'.
char NextAfter(const std::string& code, size_t i, size_t* at = nullptr) {
  while (i < code.size() && (code[i] == ' ' || code[i] == '\t')) ++i;
  if (at) *at = i;
  return i < code.size() ? code[i] : '\0';
}

// "IF X = -1": a sign right after an operator or AND/OR/NOT/MOD.
std::string SignAfterOperator(const Context& c) {
  if (c.error != E_SYNTAX && c.error != E_EXPRESSION_EXPECTED) return "";
  const std::string& s = c.code;
  std::vector<size_t> after;  // positions just past an operator
  for (size_t i = 0; i < s.size(); ++i)
    if (std::strchr("=<>+-*/\\^", s[i]) != nullptr) after.push_back(i + 1);
  for (const Name& n : Names(s))
    if (IsWord(n)) after.push_back(n.pos + n.text.size());
  for (size_t a : after) {
    size_t at;
    char sign = NextAfter(s, a, &at);
    if (sign != '-' && sign != '+') continue;
    size_t b;
    char next = NextAfter(s, at + 1, &b);
    if (!IsNameChar(next) && next != '.') continue;
    size_t e = b;
    while (e < s.size() && (IsNameChar(s[e]) || s[e] == '.' || s[e] == '$')) ++e;
    return "a sign cannot follow an operator; write (" + std::string(1, sign) + c.text.substr(b, e - b) + ")";
  }
  return "";
}

// "IF A$ = "a" AND X = 1": strings compared next to AND/OR/NOT.
std::string StringComparisonWithLogic(const Context& c) {
  if (c.error != E_SYNTAX && c.error != E_EXPRESSION_EXPECTED) return "";
  bool logic = false, string = c.code.find('"') != std::string::npos;
  for (const Name& n : Names(c.code)) {
    if (n.text == "AND" || n.text == "OR" || n.text == "NOT") logic = true;
    if (n.text.back() == '$') string = true;
  }
  if (!logic || !string || c.code.find_first_of("=<>") == std::string::npos) return "";
  return "next to AND, OR or NOT put each comparison in parentheses: (A$ = \"a\") AND (X = 1)";
}

// "IF X THEN PRINT 1 ELSE PRINT 2".
std::string SingleLineElse(const Context& c) {
  if (c.error != E_END_EXPECTED || c.token != "ELSE") return "";
  return "a single-line IF has no ELSE; use the block form: IF ... THEN, the statements, ELSE, "
         "the statements, END IF, each on its own line";
}

// Functions of other BASICs that this dialect does not have.
const char* const kForeignFunctions[] = {
    "TAB",  "SPC",   "FRE",  "POS",  "CSRLIN", "POINT",  "SCREEN", "PEEK",   "INP",    "VARPTR",
    "USR",  "ERL",   "LPOS", "CVI",  "CVS",    "CVD",    "MKI$",   "MKS$",   "MKD$",   "LOC",
    "INPUT$", "CDBL", "CSNG", "CLNG", "UBOUND", "LBOUND", "STICK",  "STRIG",  "PEN",    "INKEY$",
};

bool IsForeignFunction(const std::string& name) {
  for (const char* f : kForeignFunctions)
    if (name == f) return true;
  return false;
}

// The names written as NAME( that the translator does not know as arrays,
// builtins or DEF functions.
std::vector<std::string> UnknownCalls(const Context& c) {
  std::vector<std::string> calls;
  for (const Name& n : Names(c.code)) {
    if (NextAfter(c.code, n.pos + n.text.size()) != '(' || IsWord(n)) continue;
    int slot = lookup(n.text.c_str());
    int type = slot >= 0 ? static_cast<int>(symtab[slot].type) : static_cast<int>(TOK_NUMVAR);
    if (type == TOK_NUMVAR || type == TOK_STRVAR) calls.push_back(n.text);
  }
  return calls;
}

// "PRINT TAB(5)", "X = FRE(0)".
std::string ForeignFunction(const Context& c) {
  if (c.error != E_SYNTAX && c.error != E_END_EXPECTED && c.error != E_EXPRESSION_EXPECTED) return "";
  for (const std::string& name : UnknownCalls(c)) {
    if (!IsForeignFunction(name)) continue;
    std::string hint = name + " is not a function of this dialect";
    if (name == "TAB" || name == "SPC") hint += "; use SPACE$(n) in the PRINT list, or the zones of \",\"";
    return hint;
  }
  return "";
}

// "A(1) = 2" or "PRINT B(1)" before "DIM A(3)".
std::string ArrayBeforeDim(const Context& c) {
  if (c.error != E_SYNTAX && c.error != E_END_EXPECTED && c.error != E_EQUALS_EXPECTED &&
      c.error != E_EXPRESSION_EXPECTED)
    return "";
  for (const std::string& name : UnknownCalls(c)) {
    if (IsForeignFunction(name)) continue;
    return name + " is not an array here: its DIM must come before its first use";
  }
  return "";
}

// "X = 1E5", "X = 1.5D-3".
std::string ExponentLiteral(const Context& c) {
  if (c.error != E_SYNTAX && c.error != E_END_EXPECTED && c.error != E_EXPRESSION_EXPECTED) return "";
  const std::string& s = c.code;
  for (size_t i = 0; i < s.size(); ++i) {
    bool starts = std::isdigit(static_cast<unsigned char>(s[i])) || (s[i] == '.' && i + 1 < s.size() &&
                                                                       std::isdigit(static_cast<unsigned char>(s[i + 1])));
    if (!starts || (i > 0 && (IsNameChar(s[i - 1]) || s[i - 1] == '.'))) continue;
    size_t j = i;
    while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
    if (j >= s.size() || (s[j] != 'E' && s[j] != 'D')) {
      i = j;
      continue;
    }
    size_t k = j + 1;
    std::string sign;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) sign = s[k++] == '-' ? "-" : "";
    size_t d = k;
    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
    if (k == d) {
      i = j;
      continue;
    }
    std::string power = sign.empty() ? s.substr(d, k - d) : "(-" + s.substr(d, k - d) + ")";
    return "numbers have no exponent here; write " + c.text.substr(i, k - i) + " as " + s.substr(i, j - i) +
           " * 10 ^ " + power;
  }
  return "";
}

// A name or number over the length limit.
std::string TooLong(const Context& c) {
  if (c.error != E_TOKEN_TOO_LARGE) return "";
  for (const Name& n : Names(c.code)) {
    if (n.text.size() <= static_cast<size_t>(MAX_IDENT)) continue;
    return "the name " + c.text.substr(n.pos, n.text.size()) + " has " + std::to_string(n.text.size()) +
           " characters; a name has at most " + std::to_string(MAX_IDENT) + " (\"$\" counted)";
  }
  return "a number has at most " + std::to_string(MAX_NUMBER) + " characters (the point counted)";
}

// "A(I+1) = 2": the target's subscript is an expression.
std::string SubscriptExpression(const Context& c) {
  if (c.error != E_CLOSE_PAREN) return "";
  std::vector<Name> names = Names(c.code);
  if (names.empty()) return "";
  const Name& target = names[0];
  size_t open;
  if (NextAfter(c.code, target.pos + target.text.size(), &open) != '(') return "";
  for (size_t i = 0; i < target.pos; ++i)  // only a label may stand before it
    if (!std::isdigit(static_cast<unsigned char>(c.code[i])) && c.code[i] != '.' && c.code[i] != ' ' &&
        c.code[i] != '\t')
      return "";
  size_t close = c.code.find(')', open);
  if (close == std::string::npos || c.code.find('=', close) == std::string::npos) return "";
  std::string sub = c.text.substr(open + 1, close - open - 1);
  return "the subscript of an assignment's target is a variable or a number; compute it first: "
         "J = " + sub + " : " + c.text.substr(target.pos, target.text.size()) + "(J) = ...";
}

std::string DuplicateLabel(const Context& c) {
  if (c.error != E_DUPLICATE_LABEL) return "";
  std::string hint = "the label " + c.token + " is defined already";
  int slot = lookup(c.token.c_str());
  if (slot >= 0 && symtab[slot].u.ival < 0) hint += " (line " + std::to_string(-symtab[slot].u.ival) + ")";
  return hint + "; each label is defined once";
}

// The edit distance of two words (insertions, deletions, changes and swaps
// of neighbours), up to 3.
int Distance(const std::string& a, const std::string& b) {
  std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = static_cast<int>(i);
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return std::min(d[a.size()][b.size()], 3);
}

// "PRNT "HELLO"": a line that starts with a name the translator took for a
// variable, one letter away from a statement keyword.
std::string MisspelledKeyword(const Context& c) {
  if (c.error != E_EQUALS_EXPECTED && c.error != E_SYNTAX) return "";
  std::vector<Name> names = Names(c.code);
  if (names.empty() || names[0].text.size() < 3) return "";
  for (size_t i = 0; i < names[0].pos; ++i)  // a label may stand before it
    if (!std::isdigit(static_cast<unsigned char>(c.code[i])) && c.code[i] != ' ' && c.code[i] != '\t') return "";
  const std::string& word = names[0].text;
  std::string best;
  int best_distance = 2;
  for (const symbol& s : SymbolSlots()) {
    if (!s.name || s.type != TOK_STATEMENT || std::strlen(s.name) < 3) continue;
    int d = Distance(word, s.name);
    if (d < best_distance || (d == best_distance && !best.empty() && s.name < best)) {
      best = s.name;
      best_distance = d;
    }
  }
  if (best.empty() || best == word) return "";
  return "did you mean " + best + "?";
}

using HintRule = std::string (*)(const Context&);
const HintRule kHintRules[] = {
    SignAfterOperator, StringComparisonWithLogic, SingleLineElse, ForeignFunction, ArrayBeforeDim,
    ExponentLiteral,   TooLong,                   SubscriptExpression, DuplicateLabel,
    MisspelledKeyword, nullptr,
};
const HintRule kCommonHintRules[] = {DuplicateLabel, MisspelledKeyword, nullptr};

// Where the token starts in the line: the occurrence of its text nearest to
// where reading stands, else just before that point.
size_t CaretColumn(const Context& c, size_t pos) {
  std::string text = Upper(c.text);
  std::string token = Upper(c.token);
  if (c.token == "<END-OF-LINE>") return text.size();
  size_t best = std::string::npos, best_distance = std::string::npos;
  for (size_t at = token.empty() ? std::string::npos : text.find(token); at != std::string::npos;
       at = text.find(token, at + 1)) {
    size_t end = at + token.size();
    size_t d = std::min(at > pos ? at - pos : pos - at, end > pos ? end - pos : pos - end);
    if (d < best_distance) best = at, best_distance = d;
  }
  if (best != std::string::npos) return best;
  return pos >= token.size() ? pos - token.size() : 0;
}

void ShowLine(const Context& c, size_t column) {
  std::fprintf(stderr, "\n    %s\n    ", c.text.c_str());
  for (size_t i = 0; i < column && i < c.text.size(); ++i) std::fputc(c.text[i] == '\t' ? '\t' : ' ', stderr);
  std::fputc('^', stderr);
}

// A hint is given once for its line: a second report of the same mistake
// on the line gets the source line only.
struct Given {
  unsigned line = 0;
  std::vector<std::string> hints;
};
Given given;

}  // namespace

struct HintSet {
  const HintRule* rules;
};
const HintSet kStructuredHints = {kHintRules};
const HintSet kCommonHints = {kCommonHintRules};

void ExplainError(int n, unsigned line) {
  std::string text;
  size_t pos = 0;
  bool have_line = lexer.fin.LineText(line, &text, &pos);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  Context c{n, lexer.word, text, CodeOf(text)};
  if (have_line) ShowLine(c, CaretColumn(c, pos));
  if (given.line != line) given = Given{line, {}};
  for (const HintRule* r = diagrules->hints->rules; *r != nullptr; ++r) {
    std::string hint = (*r)(c);
    if (hint.empty()) continue;
    bool seen = false;
    for (const std::string& h : given.hints) seen = seen || h == hint;
    if (seen) continue;
    given.hints.push_back(hint);
    std::fprintf(stderr, "\n    hint: %s", hint.c_str());
  }
}

void ResetExplain() {
  given = Given{};
}

bool ReportColumn(unsigned line, const char* token, size_t* column) {
  std::string text;
  size_t pos = 0;
  if (!lexer.fin.LineText(line, &text, &pos)) return false;
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  Context c{0, token, text, CodeOf(text)};
  *column = std::min(CaretColumn(c, pos), text.size());
  return true;
}

void HintNumberedLines(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  int numbered = 0;
  while (std::getline(in, line)) {
    size_t at = line.find_first_not_of(" \t\r\x1a");
    if (at == std::string::npos) continue;
    if (!std::isdigit(static_cast<unsigned char>(line[at]))) return;
    ++numbered;
  }
  if (numbered < 2) return;
  std::fprintf(stderr, "\n    hint: every line starts with a line number: if this is a GW-BASIC program, try --classic");
}

void ExplainOpenBlock(const char* opened, unsigned line, const char* closing) {
  if (line == 0) return;
  std::fprintf(stderr, "\n    hint: the %s of line %u has no %s", opened, line, closing);
}
