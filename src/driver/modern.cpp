// The --std pass over the assembled C text. The designed C is C89 with the
// habits of its day: main() and the GOSUB stack routines without a return
// type, declarations without parameters ("double FNA();", which C23 reads as
// a function of none), routines called before their definition after main(),
// a label on every numbered line. This pass leaves the text as it is but for
// those habits, so that gcc and clang accept it in C99 to C23 with -Wall
// -Wextra -pedantic -Werror:
// - a function definition at the start of a line, its "{" on the next, with
//   no return type gets "int", with empty parentheses gets "(void)";
// - every such definition that is not static gets a prototype before main(),
//   after a declaration of each struct tag its parameters name; the
//   declarations without parameters of those functions are dropped;
// - a label (a line "_name:;") that no other token of the text names is
//   dropped;
// - a jump that the designed text writes on the line of the statement before
//   it ("goto _100;    goto _30;") gets a line of its own, with its indent;
// - a block after an unbraced if's statement starts at the if's indent, an
//   empty wait loop is written "{}" (see Unmislead);
// - bytes above 127 in literals are octal escapes;
// - the warnings about the program's own expressions are turned off before
//   main() (kProgramWarnings).
// Lines that are -g's line marks are passed over and kept.
#include "driver/modern.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <set>

#include "emit/emit.h"

namespace {

// Where the text of a line starts after the -g line marks in front of it.
size_t MarksEnd(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && line[i] == kMarkStart) {
    size_t end = line.find(kMarkEnd, i);
    if (end == std::string::npos) break;
    i = end + 1;
  }
  return i;
}

// A line that holds marks only.
bool IsMark(const std::string& line) { return !line.empty() && MarksEnd(line) == line.size(); }
bool IdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A function definition's first line, taken apart.
struct Definition {
  std::string type;    // "char *", "double ", "" (none), "static int "
  std::string name;
  std::string params;  // between the parentheses
  std::string rest;    // a comment after them, if any
};

// "type name(params) [/* comment */]" at the start of a line, or false.
bool ParseHead(const std::string& line, Definition& d) {
  if (line.empty() || !IdentStart(line[0])) return false;
  size_t open = line.find('(');
  if (open == std::string::npos) return false;
  size_t close = line.find(')', open);
  if (close == std::string::npos || line.find('(', open + 1) < close) return false;
  size_t end = open;
  while (end > 0 && line[end - 1] == ' ') --end;
  size_t start = end;
  while (start > 0 && IdentChar(line[start - 1])) --start;
  if (start == end) return false;
  d.type = line.substr(0, start);
  for (char c : d.type)
    if (!IdentChar(c) && c != ' ' && c != '*') return false;
  d.name = line.substr(start, end - start);
  d.params = line.substr(open + 1, close - open - 1);
  d.rest = line.substr(close + 1);
  size_t at = d.rest.find_first_not_of(' ');
  if (at != std::string::npos && d.rest.compare(at, 2, "/*") != 0) return false;
  return d.params.find(';') == std::string::npos;
}

std::string Params(const Definition& d) {
  return d.params.find_first_not_of(' ') == std::string::npos ? "void" : d.params;
}

std::string Type(const Definition& d) { return d.type.empty() ? "int " : d.type; }

bool IsStatic(const Definition& d) { return d.type.compare(0, 7, "static ") == 0; }

// The index of the next line that is not a mark, or lines.size().
size_t NextContent(const std::vector<std::string>& lines, size_t i) {
  ++i;
  while (i < lines.size() && IsMark(lines[i])) ++i;
  return i;
}

// Every identifier of the text outside literals and comments, counted.
std::map<std::string, int> CountNames(const std::vector<std::string>& lines) {
  std::map<std::string, int> count;
  bool comment = false;
  for (const std::string& line : lines) {
    for (size_t i = MarksEnd(line); i < line.size();) {
      if (comment) {
        size_t end = line.find("*/", i);
        if (end == std::string::npos) break;
        comment = false;
        i = end + 2;
      } else if (line.compare(i, 2, "/*") == 0) {
        comment = true;
        i += 2;
      } else if (line[i] == '"' || line[i] == '\'') {
        char q = line[i++];
        while (i < line.size() && line[i] != q) i += line[i] == '\\' ? 2 : 1;
        ++i;
      } else if (IdentStart(line[i]) && (i == 0 || !IdentChar(line[i - 1]))) {
        size_t j = i;
        while (j < line.size() && IdentChar(line[j])) ++j;
        ++count[line.substr(i, j - i)];
        i = j;
      } else {
        ++i;
      }
    }
  }
  return count;
}

// "  _name:;" (a label and its empty statement): the name, or "".
std::string LabelOf(const std::string& line) {
  if (line.empty()) return "";
  size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos || line[i] != '_') return "";
  size_t j = i;
  while (j < line.size() && IdentChar(line[j])) ++j;
  if (line.compare(j, std::string::npos, ":;") != 0 && line.compare(j, std::string::npos, ":") != 0) return "";
  return line.substr(i, j - i);
}

// "stmt;<indent>goto _name;": where the jump starts (its indent), or npos.
size_t TrailingJump(const std::string& line) {
  if (line.empty()) return std::string::npos;
  size_t at = line.rfind("goto _");
  if (at == std::string::npos || line.back() != ';') return std::string::npos;
  for (size_t k = at + 6; k + 1 < line.size(); ++k)
    if (!IdentChar(line[k])) return std::string::npos;
  size_t blanks = at;
  while (blanks > 0 && line[blanks - 1] == ' ') --blanks;
  if (blanks == 0 || line[blanks - 1] != ';' || line.find_first_not_of(' ') >= blanks) return std::string::npos;
  return blanks;
}

// Each jump written on the line of the statement before it gets a line of
// its own, with its indent.
void SplitJumps(std::vector<std::string>& lines) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const std::string& marked : lines) {
    size_t text = MarksEnd(marked);
    std::string line = marked.substr(text);
    std::vector<std::string> jumps;  // the last first
    for (size_t jump; (jump = TrailingJump(line)) != std::string::npos; line.erase(jump))
      jumps.push_back(line.substr(jump));
    out.push_back(marked.substr(0, text) + line);
    out.insert(out.end(), jumps.rbegin(), jumps.rend());
  }
  lines.swap(out);
}

size_t Indent(const std::string& line) {
  size_t i = line.find_first_not_of(' ', MarksEnd(line));
  return i == std::string::npos ? line.size() : i - MarksEnd(line);
}

bool Starts(const std::string& line, const char* word) {
  size_t i = MarksEnd(line);
  i = line.find_first_not_of(' ', i);
  return i != std::string::npos && line.compare(i, std::strlen(word), word) == 0;
}

// The designed text writes a block after an unbraced if's one statement at
// that statement's indent ("if(setjmp(...) == 0)", "goto _10;", "{"), and a
// wait as "while(!getch()) ;": compilers take both for mistakes
// (-Wmisleading-indentation, -Wempty-body). The block's first line gets the
// if's indent; the empty loop body is written "{}".
void Unmislead(std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    if (Starts(line, "while(") && line.size() > 2 && line.compare(line.size() - 2, 2, " ;") == 0) {
      line.replace(line.size() - 1, 1, "{}");
      continue;
    }
    if (!Starts(line, "if(") || line.empty() || line.back() != ')') continue;
    size_t body = NextContent(lines, i), after = NextContent(lines, body);
    if (after >= lines.size() || Indent(lines[body]) <= Indent(line) || Indent(lines[after]) != Indent(lines[body]))
      continue;
    size_t text = MarksEnd(lines[after]);
    lines[after] = lines[after].substr(0, text) + std::string(Indent(line), ' ') +
                   lines[after].substr(text + Indent(lines[after]));
  }
}

// Bytes above 127 in string and character literals as octal escapes: clang
// takes the file for UTF-8 and refuses other bytes there
// (-Winvalid-source-encoding); the program's strings keep their bytes.
void EscapeHighBytes(std::vector<std::string>& lines) {
  bool comment = false;
  for (std::string& line : lines) {
    std::string out;
    char quote = 0;
    for (size_t i = MarksEnd(line); i < line.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(line[i]);
      if (comment) {
        if (line.compare(i, 2, "*/") == 0) comment = false;
      } else if (quote) {
        if (c == '\\' && i + 1 < line.size()) {
          out += line.substr(i++, 1);
          c = static_cast<unsigned char>(line[i]);
        } else if (c == quote) {
          quote = 0;
        } else if (c >= 0x80) {
          char esc[5];
          std::snprintf(esc, sizeof esc, "\\%03o", c);
          out += esc;
          continue;
        }
      } else if (line.compare(i, 2, "/*") == 0) {
        comment = true;
      } else if (c == '"' || c == '\'') {
        quote = static_cast<char>(c);
      }
      out += static_cast<char>(c);
    }
    line = line.substr(0, MarksEnd(line)) + out;
  }
}

// Warnings about what the BASIC program itself says: a constant condition
// (IF 2.5 THEN), an assignment of a variable to itself, a product or a
// constant under AND and OR, a comparison whose result the compiler knows.
// The translation writes them as the program has them.
const char* const kProgramWarnings[] = {
    "#if defined(__clang__)",
    "#pragma clang diagnostic ignored \"-Wliteral-conversion\"",
    "#pragma clang diagnostic ignored \"-Wself-assign\"",
    "#pragma clang diagnostic ignored \"-Wconstant-logical-operand\"",
    "#pragma clang diagnostic ignored \"-Wtautological-compare\"",
    "#elif defined(__GNUC__) && __GNUC__ >= 7",
    "#pragma GCC diagnostic ignored \"-Wint-in-bool-context\"",
    "#pragma GCC diagnostic ignored \"-Wtautological-compare\"",
    "#pragma GCC diagnostic ignored \"-Wbool-compare\"",
    "#endif",
};

// The struct tags a parameter list names ("struct GwField_ *f").
void StructTags(const std::string& params, std::set<std::string>& tags) {
  for (size_t at = params.find("struct "); at != std::string::npos; at = params.find("struct ", at + 7)) {
    size_t i = at + 7, j = i;
    while (j < params.size() && IdentChar(params[j])) ++j;
    if (j > i) tags.insert(params.substr(i, j - i));
  }
}

// The names of a parameter list ("double X,double Y" gives X and Y).
std::vector<std::string> ParamNames(const std::string& params) {
  std::vector<std::string> names;
  size_t from = 0;
  while (from <= params.size()) {
    size_t comma = params.find(',', from);
    if (comma == std::string::npos) comma = params.size();
    size_t end = comma;
    while (end > from && !IdentChar(params[end - 1])) --end;
    size_t start = end;
    while (start > from && IdentChar(params[start - 1])) --start;
    std::string name = params.substr(start, end - start);
    if (!name.empty() && name != "void" && start > from) names.push_back(name);
    from = comma + 1;
  }
  return names;
}

// "(void)P;" for each parameter that the body (from the "{" at `open` to the
// "}" at the start of a line) never names: a user function whose formula
// leaves out a parameter would otherwise draw -Wunused-parameter.
std::vector<std::string> UnusedParams(const std::vector<std::string>& lines, size_t open, const Definition& d) {
  size_t close = open + 1;
  while (close < lines.size() && lines[close].substr(MarksEnd(lines[close])) != "}") ++close;
  std::vector<std::string> body(lines.begin() + static_cast<long>(open) + 1,
                                lines.begin() + static_cast<long>(std::min(close, lines.size())));
  std::map<std::string, int> used = CountNames(body);
  std::vector<std::string> casts;
  for (const std::string& p : ParamNames(d.params))
    if (used[p] == 0) casts.push_back("  (void)" + p + ";");
  return casts;
}

}  // namespace

bool KnownStandard(const std::string& name) {
  return name == "c99" || name == "c11" || name == "c17" || name == "c23";
}

void ModernLines(std::vector<std::string>& lines) {
  SplitJumps(lines);
  Unmislead(lines);
  EscapeHighBytes(lines);
  std::vector<std::string> protos;
  std::set<std::string> seen, defined, tags;
  std::map<size_t, std::vector<std::string>> after;  // lines to add after a line
  for (size_t i = 0; i < lines.size(); ++i) {
    Definition d;
    size_t next = NextContent(lines, i);
    size_t text = MarksEnd(lines[i]);
    if (next >= lines.size() || lines[next].substr(MarksEnd(lines[next])) != "{" ||
        !ParseHead(lines[i].substr(text), d))
      continue;
    lines[i] = lines[i].substr(0, text) + Type(d) + d.name + "(" + Params(d) + ")" + d.rest;
    std::vector<std::string> casts = UnusedParams(lines, next, d);
    if (!casts.empty() && d.name != "main") after[next] = casts;
    if (IsStatic(d) || d.name == "main") continue;
    defined.insert(d.name);
    StructTags(d.params, tags);
    std::string proto = Type(d) + d.name + "(" + Params(d) + ");";
    if (seen.insert(proto).second) protos.push_back(proto);
  }
  std::map<std::string, int> names = CountNames(lines);
  std::vector<std::string> out;
  out.reserve(lines.size() + protos.size() + tags.size());
  for (size_t at = 0; at < lines.size(); ++at) {
    const std::string& marked = lines[at];
    auto extra = after.find(at);
    if (extra != after.end()) {
      out.push_back(marked);
      out.insert(out.end(), extra->second.begin(), extra->second.end());
      continue;
    }
    size_t text = MarksEnd(marked);
    std::string marks = marked.substr(0, text), line = marked.substr(text);
    Definition d;
    bool kr_declaration = line.size() > 3 && line.compare(line.size() - 3, 3, "();") == 0 &&
                          ParseHead(line.substr(0, line.size() - 1), d) && defined.count(d.name);
    std::string label = LabelOf(line);
    if (kr_declaration || (!label.empty() && names[label] == 1)) {
      if (!marks.empty()) out.push_back(marks);
      continue;
    }
    if (line.rfind("int main(", 0) == 0) {
      out.insert(out.end(), std::begin(kProgramWarnings), std::end(kProgramWarnings));
      for (const std::string& tag : tags) out.push_back("struct " + tag + ";");
      out.insert(out.end(), protos.begin(), protos.end());
    }
    out.push_back(marked);
  }
  lines.swap(out);
}

int WriteModernC(FILE* in, FILE* out) {
  std::rewind(in);
  std::vector<std::string> lines(1);
  int c;
  while ((c = std::getc(in)) != EOF) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += static_cast<char>(c);
  }
  int err = std::ferror(in) ? EIO : 0;
  ModernLines(lines);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) std::fputc('\n', out);
    std::fputs(lines[i].c_str(), out);
  }
  if (lines.empty() || !lines.back().empty()) std::fputc('\n', out);
  std::fflush(out);
  return err;
}
