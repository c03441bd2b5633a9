// The emission layer: the output streams of one translation, the writer
// every C line goes through, indentation, the source-line comment and the C
// forms of BASIC literals.
#include "emit/emit.h"

#include <cstdarg>
#include <cstring>

#include "lexer/lexer.h"

OutputState out;

void ResetOutput() {
  out.fout = out.ftmp = out.ffun = out.fdat = nullptr;
  out.NeedSource = 1;
  out.LineMarks = 0;
  out.indent[0] = '\0';
}

void EmitSource() {
  if (out.NeedSource) emit(out.ftmp, "\n/************** Line = %u ************/", lexer.lincount);
}

void EmitLineMark(FILE* f, unsigned line) {
  if (out.LineMarks) emit(f, "\n%c%u%c", kMarkStart, line, kMarkEnd);
}

void EmitCodeMark(FILE* f) {
  if (out.LineMarks) emit(f, "\n%cC%c", kMarkStart, kMarkEnd);
}

void SetIndent() {
  size_t n = std::strlen(out.indent);
  size_t to = n + 2 >= INDENT_MAX ? INDENT_MAX : n + 2;
  for (size_t i = n; i < to; ++i) out.indent[i] = ' ';
  out.indent[to] = '\0';
}

void DeIndent() {
  size_t n = std::strlen(out.indent);
  out.indent[n <= 2 ? 0 : n - 2] = '\0';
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

void append(FILE* fo, FILE* fi) {
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fi)) > 0) std::fwrite(buf, 1, n, fo);
  std::fflush(fo);
}
