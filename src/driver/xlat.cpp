// The translation loop and the emission conventions every translator follows:
// statement dispatch by id, end-of-statement tests, source comments,
// indentation, and the writers of C text and C literals.
#include <cstdarg>
#include <cstring>

#include "novik.h"

namespace {

int rmdirprc() { return RmChDirprc("rmdir"); }
int chdirprc() { return RmChDirprc("chdir"); }

// Translator of each statement id (index = id - 1). Keep in the order of the
// keyword table.
using Translator = int (*)();
constexpr Translator kDispatch[] = {
    remstat,  letprc,    ifprc,     forprc,   dimstat,  nextprc,    gotoprc,   gosubprc,   onprc,
    cls,      readprc,   dataprc,   printprc, inputprc, endprc,     returnprc, randomprc,  defstat,
    restoreprc, beep,    haltprc,   swaprc,   killprc,  shellprc,   nameprc,   whileprc,   wendprc,
    doprc,    looprc,    exitprc,   writeprc, lineprc,  envirstat,  sleeprc,   closeprc,   openprc,
    elseprc,  elseifprc, endifprc,  chdirprc, rmdirprc, chainprc,
};
static_assert(sizeof kDispatch / sizeof kDispatch[0] == 42, "one translator per statement id");

}  // namespace

int StatEnd(int tok) { return tok == 0 || tok == '\n' || tok == '\'' || tok == ':'; }

int EndStatement(int tok) {
  if (!StatEnd(tok)) {
    error(251);
    return -1;
  }
  ungetch(tok);
  return 0;
}

int EndAfterExpr() { return EndStatement(static_cast<unsigned char>(word[0])); }

int statement() {
  int slot = lookup(word);
  if (slot < 0) return -1;
  int id = symtab[slot].u.ival;
  if (id < 1 || id > 42) return -1;
  return kDispatch[id - 1]();
}

// One pass over the source: statements, line ends, labels and assignments.
int xlatline() {
  int tok;
  do {
    word[0] = '\0';
    tok = lex();
    if (tok < 0) return -1;
    prvlinestart = linestart;
    linestart = 0;
    switch (tok) {
      case 0:
      case ':':
        break;
      case '\n':
        ++lincount;
        linestart = 1;
        break;
      case '\'':
        remstat();
        break;
      case TOK_NUMVAR:
      case TOK_STRVAR:
      case TOK_NUMARRAY:
      case TOK_STRARRAY:
        asgn1();
        break;
      case TOK_LABEL:
        labelprc();
        break;
      case TOK_STATEMENT:
        if (statement() < 0) return -1;
        break;
      default:
        error(246);
        return -1;
    }
  } while (tok > 0);
  return 0;
}

void EmitSource() {
  if (NeedSource) emit(ftmp, "\n/************** Line = %u ************/", lincount);
}

void SetIndent() {
  size_t n = std::strlen(indent);
  size_t to = n + 2 >= INDENT_MAX ? INDENT_MAX : n + 2;
  for (size_t i = n; i < to; ++i) indent[i] = ' ';
  indent[to] = '\0';
}

void DeIndent() {
  size_t n = std::strlen(indent);
  indent[n <= 2 ? 0 : n - 2] = '\0';
}

void emit(FILE* f, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(f, fmt, ap);
  va_end(ap);
}

std::string CLiteral(const char* s) {
  std::string out;
  for (const char* p = s; *p; ++p) {
    auto c = static_cast<unsigned char>(*p);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '?' && p[1] == '?') {
      out += "?\\";  // "??x" would be a trigraph in C89
    } else if (c < 32 || c == 127) {
      char oct[5];
      std::snprintf(oct, sizeof oct, "\\%03o", c);
      out += oct;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string CNumber(const char* s) {
  std::string t(s);
  size_t i = 0;
  while (i + 1 < t.size() && t[i] == '0' && t[i + 1] != '.') ++i;
  t.erase(0, i);
  if (t.empty() || t == ".") return "0";
  if (t.find('.') == std::string::npos && (t.size() > 10 || (t.size() == 10 && t > "2147483647"))) t += ".0";
  return t;
}
