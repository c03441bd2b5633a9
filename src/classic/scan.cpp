// Classic mode's look over the whole program before it is translated. It
// reads the text itself, statement by statement, and learns two things the
// translation needs before it meets them:
//  - whether every FOR and NEXT pair up as nested blocks (each NEXT closing
//    the innermost open FOR, none of them inside a single-line IF, no index
//    used twice by open loops, none left open). Then FOR ... NEXT become C
//    for loops; otherwise every loop of the program runs on a FOR stack at
//    run time, as GW-BASIC runs it (forstack.on).
//  - the DEF FN functions, so that a line before its DEF may call one;
//  - whether it has ON ERROR: then ERROR, RESUME and ERL are words of the
//    program, and its statements can be found again (errtrap.on);
//  - whether it has TRON, TROFF or SYSTEM: then they are words of the
//    program, and with TRON each line carries its trace.
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "classic/classic.h"
#include "classic/statements.h"
#include "statements/statements.h"

namespace {

// One FOR or NEXT of the text, in order.
struct LoopMark {
  bool is_for;
  bool in_if;                      // after THEN or ELSE of a single-line IF
  std::vector<std::string> names;  // FOR's index; NEXT's names (none: bare NEXT)
};

// A DEF FN of the text: its name as the lexer writes it and its parameters.
struct FnMark {
  std::string name;
  int params;
};

// A call of an FN function met in the text: its name and suffix as written.
struct FnCall {
  std::string name;
  std::string suffix;
  int params;
};

bool IsNameChar(int c) { return std::isalnum(c) != 0 || c == '_'; }

// Reads one program line; `at` walks through it.
class LineScan {
 public:
  LineScan(const std::string& text, std::vector<FnCall>* calls) : s_(text), calls_(calls) {}
  bool AtEnd() const { return at_ >= s_.size(); }
  int Peek() const { return AtEnd() ? 0 : static_cast<unsigned char>(s_[at_]); }
  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t') ++at_;
  }
  // A name (upper case) with its type character, or "" when none starts here.
  std::string Name() {
    SkipBlanks();
    std::string w;
    if (!std::isalpha(Peek())) return w;
    while (IsNameChar(Peek())) w += static_cast<char>(std::toupper(s_[at_++]));
    return w;
  }
  std::string Suffix() {
    int c = Peek();
    if (c == '$' || c == '%' || c == '!' || c == '#') {
      ++at_;
      return std::string(1, static_cast<char>(c));
    }
    return "";
  }
  // Skips to the end of the statement: ':' or the line's end outside quotes,
  // or (in an IF) THEN or ELSE. Returns the word that ended it, ":" or "".
  std::string SkipStatement(bool in_if) {
    while (!AtEnd()) {
      int c = Peek();
      if (c == '"') {
        SkipString();
      } else if (c == ':') {
        ++at_;
        return ":";
      } else if (c == '\'') {
        at_ = s_.size();
      } else if (std::isdigit(c) || c == '.') {
        SkipNumber();
      } else if (std::isalpha(c)) {
        std::string w = Name();
        if (w.compare(0, 3, "REM") == 0) at_ = s_.size();
        if (w.size() > 2 && w.compare(0, 2, "FN") == 0) Call(w);
        if (in_if && (w == "THEN" || w == "ELSE")) return w;
      } else {
        ++at_;
      }
    }
    return "";
  }
  void SkipToEnd() { at_ = s_.size(); }
  void Advance() { ++at_; }

 private:
  void SkipString() {
    ++at_;
    while (!AtEnd() && s_[at_] != '"') ++at_;
    if (!AtEnd()) ++at_;
  }
  // Digits with a point and an exponent, so that 1E5 is no name E5.
  void SkipNumber() {
    while (std::isdigit(Peek()) || Peek() == '.') ++at_;
    int e = Peek();
    if ((e == 'E' || e == 'e' || e == 'D' || e == 'd') && at_ + 1 < s_.size()) {
      int n = static_cast<unsigned char>(s_[at_ + 1]);
      if (std::isdigit(n) || n == '+' || n == '-') {
        at_ += 2;
        while (std::isdigit(Peek())) ++at_;
      }
    }
  }
  // FNname(: its arguments are counted ahead, the scan goes on inside them.
  void Call(const std::string& name) {
    std::string suffix = Suffix();
    size_t p = at_;
    while (p < s_.size() && (s_[p] == ' ' || s_[p] == '\t')) ++p;
    if (p >= s_.size() || s_[p] != '(') return;
    int depth = 0, params = 1;
    for (; p < s_.size(); ++p) {
      char c = s_[p];
      if (c == '"') {
        while (++p < s_.size() && s_[p] != '"') {
        }
      } else if (c == '(') {
        ++depth;
      } else if (c == ')' && --depth == 0) {
        break;
      } else if (c == ',' && depth == 1) {
        ++params;
      }
    }
    calls_->push_back(FnCall{name, suffix, params});
  }
  const std::string& s_;
  std::vector<FnCall>* calls_;
  size_t at_ = 0;
};

struct ProgramScan {
  std::vector<LoopMark> loops;
  std::vector<FnMark> fns;
  std::vector<FnCall> calls;
  char deftype[26] = {};
  bool on_error = false;
  std::set<std::string> own_words;  // of TRON, TROFF and SYSTEM, those the program has

  void Line(const std::string& text);
  void Statement(LineScan& in, const std::string& word, bool* in_if);
  void NextNames(LineScan& in, bool in_if);
  void DefFn(LineScan& in);
  void DefType(LineScan& in, char type);
  std::string TypedName(const std::string& name, const std::string& suffix) const;
  void CallsWithoutDef();
};

// A function called but never defined is known too: its call stops the
// program with "Undefined user function", as in GW-BASIC (the DEFtype in
// force at the end of the text gives its type).
void ProgramScan::CallsWithoutDef() {
  for (const FnCall& c : calls) {
    std::string name = TypedName(c.name, c.suffix);
    bool known = false;
    for (const FnMark& f : fns) known = known || f.name == name;
    if (!known) fns.push_back(FnMark{name, c.params});
  }
}

// The name's suffix as the lexer gives it: its own, else its letter's DEFtype.
std::string ProgramScan::TypedName(const std::string& name, const std::string& suffix) const {
  char t = suffix.empty() ? deftype[name[0] - 'A'] : suffix[0];
  if (t == '!') t = deftype[name[0] - 'A'] != 0 ? '&' : 0;
  if (t == '%') return name + "_I";
  if (t == '#') return name + "_D";
  if (t == '&') return name + "_S";
  if (t == '$') return name + "$";
  return name;
}

void ProgramScan::NextNames(LineScan& in, bool in_if) {
  LoopMark m{false, in_if, {}};
  for (;;) {
    std::string n = in.Name();
    if (n.empty()) break;
    m.names.push_back(TypedName(n, in.Suffix()));
    in.SkipBlanks();
    if (in.Peek() != ',') break;
    in.Advance();
  }
  loops.push_back(m);
}

// DEF FNname ( parameter { , parameter } ) = ...
void ProgramScan::DefFn(LineScan& in) {
  std::string n = in.Name();
  if (n.compare(0, 2, "FN") != 0) return;
  FnMark f{TypedName(n, in.Suffix()), 0};
  in.SkipBlanks();
  if (in.Peek() != '(') return;
  in.Advance();
  for (;;) {
    if (in.Name().empty()) return;
    in.Suffix();
    ++f.params;
    in.SkipBlanks();
    if (in.Peek() == ')') break;
    if (in.Peek() != ',') return;
    in.Advance();
  }
  fns.push_back(f);
}

void ProgramScan::DefType(LineScan& in, char type) {
  for (;;) {
    std::string a = in.Name();
    if (a.size() != 1) return;
    char last = a[0];
    in.SkipBlanks();
    if (in.Peek() == '-') {
      in.Advance();
      std::string b = in.Name();
      if (b.size() != 1) return;
      last = b[0];
    }
    for (char l = a[0]; l <= last; ++l) deftype[l - 'A'] = type;
    in.SkipBlanks();
    if (in.Peek() != ',') return;
    in.Advance();
  }
}

// One statement from its first word on, up to the start of the next one.
void ProgramScan::Statement(LineScan& in, const std::string& word, bool* in_if) {
  if (word.compare(0, 3, "REM") == 0 || word == "DATA") {
    if (word == "DATA") in.SkipStatement(false);
    else in.SkipToEnd();
    return;
  }
  if (word == "FOR") {
    std::string n = in.Name();
    if (!n.empty()) loops.push_back(LoopMark{true, *in_if, {TypedName(n, in.Suffix())}});
  } else if (word == "NEXT") {
    NextNames(in, *in_if);
  } else if (word == "DEF") {
    DefFn(in);
  } else if (word == "DEFINT" || word == "DEFSNG" || word == "DEFDBL" || word == "DEFSTR") {
    DefType(in, word == "DEFINT" ? '%' : word == "DEFDBL" ? '#' : word == "DEFSTR" ? '$' : 0);
  } else if (word == "IF") {
    *in_if = true;
  } else if (word == "TRON" || word == "TROFF" || word == "SYSTEM") {
    own_words.insert(word);
  } else if (word == "ON") {
    if (in.Name() == "ERROR") on_error = true;
  }
}

// number statement { : statement }, where THEN and ELSE start statements too.
void ProgramScan::Line(const std::string& text) {
  LineScan in(text, &calls);
  in.SkipBlanks();
  while (std::isdigit(in.Peek())) in.Advance();
  bool in_if = false;
  while (!in.AtEnd()) {
    in.SkipBlanks();
    if (in.Peek() == '\'') return;
    if (in.Peek() == '?') in.Advance();
    std::string word = in.Name();
    if (word == "ELSE") continue;
    Statement(in, word, &in_if);
    std::string end = in.SkipStatement(in_if);
    if (end == "THEN" || end == "ELSE") {  // a line number after it is a jump
      in.SkipBlanks();
      while (std::isdigit(in.Peek())) in.Advance();
    }
  }
}

bool Contains(const std::vector<std::string>& open, const std::string& name) {
  for (const std::string& n : open)
    if (n == name) return true;
  return false;
}

// Whether the FORs and NEXTs pair up as nested blocks. A NEXT that no open
// FOR precedes is left to the translation, which reports it.
bool NestedBlocks(const std::vector<LoopMark>& marks) {
  std::vector<std::string> open;
  for (const LoopMark& m : marks) {
    if (m.in_if) return false;
    if (m.is_for) {
      if (Contains(open, m.names[0])) return false;
      open.push_back(m.names[0]);
      continue;
    }
    size_t count = m.names.empty() ? 1 : m.names.size();
    for (size_t i = 0; i < count && !open.empty(); ++i) {
      if (!m.names.empty() && m.names[i] != open.back()) return false;
      open.pop_back();
    }
  }
  return open.empty();
}

// The functions are known from the start: the lexer reads their names as
// functions and the calls check their arguments.
void DeclareFunctions(const std::vector<FnMark>& fns) {
  for (const FnMark& f : fns) {
    if (f.name.back() == '$' || lookup(f.name.c_str()) >= 0) continue;
    if (instal(f.name.c_str(), TOK_USERFN, 0) < 0) continue;
    auto* fn = static_cast<Function*>(emalloc(sizeof(Function)));
    if (!fn) return;
    *fn = Function{};
    fn->name = symtab[lookup(f.name.c_str())].name;
    fn->ArgCount = f.params;
    for (int i = 0; i < f.params && i < MAX_FN_ARGS; ++i) fn->ArgType[i] = TOK_NUMVAR;
    fn->next = names.FunList;
    names.FunList = fn;
    fnstate.pending.push_back(f.name);
  }
}

// TRON, TROFF and SYSTEM are words of the program only where it has them:
// other programs keep their names and the room of the symbol table as they
// were. With TRON, each line carries its trace.
void InstallOwnWords(const std::set<std::string>& words) {
  for (const char* word : {"TRON", "TROFF", "SYSTEM"})
    if (words.count(word) != 0) InstallClassicStatement(word);
  if (words.count("TRON") != 0) ClassicTraceFound();
}

}  // namespace

void ClassicScan(const char* path) {
  std::ifstream in(path, std::ios::binary);
  ProgramScan scan;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);  // a UTF-8 byte-order mark
    first = false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('\x1a') != std::string::npos && line.find_first_not_of("\x1a \t\r") == std::string::npos) break;
    scan.Line(line);
  }
  forstack.on = !NestedBlocks(scan.loops);
  scan.CallsWithoutDef();
  DeclareFunctions(scan.fns);
  errtrap.on = scan.on_error;
  InstallOwnWords(scan.own_words);
  if (errtrap.on) {
    instal("ERROR", TOK_KEYWORD, 0);
    InstallClassicStatement("RESUME");
    instal("ERL", TOK_NUMVAR, 1);
  }
}
