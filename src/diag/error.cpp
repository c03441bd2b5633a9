// Numbered error reports and the one warning, on the standard error stream.
// error() and warning() count what they print; the driver's summary and exit
// status come from those counts. ErrorText() is the message table lookup.
// Also the checked allocation and file opening (emalloc, estrdup, efopen).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "diag/diag.h"
#include "diag/explain.h"
#include "lexer/source.h"

DiagState diag;
namespace {

std::string AsRead(const char* word) { return word; }
void NoSuffix(unsigned, const char*) {}

}  // namespace

const DiagRules kStructuredDiag = {AsRead, NoSuffix, &kStructuredHints};
const DiagRules* diagrules = &kStructuredDiag;

void ResetDiag() {
  diag = DiagState{};
  ResetExplain();
}

namespace {

// The numbers have gaps (203 and 229, for example), so a message is found by scanning for its
// number, not by index.
struct Message {
  int number;
  const char* text;
};

// Message texts by number; %s shows the current token (`word`).
constexpr Message kMessages[] = {
#define NOVIK_ERROR_MESSAGE(name, number, text) {number, text},
    NOVIK_ERRORS(NOVIK_ERROR_MESSAGE)
#undef NOVIK_ERROR_MESSAGE
};

// The start of a report: "\nLine-n:Error:" as designed, or with
// --diagnostics=gnu "file:line:column: error: " on a line of its own.
void ReportStart(unsigned line, const char* kind, const char* designed) {
  if (!diag.gnu) {
    std::fprintf(stderr, designed, line);
    diag.open_line = true;
    return;
  }
  if (diag.open_line) std::fputc('\n', stderr);
  diag.open_line = true;
  size_t column;
  if (ReportColumn(line, lexer.word, &column))
    std::fprintf(stderr, "%s:%u:%zu: %s: ", diag.file ? diag.file : "", line, column + 1, kind);
  else
    std::fprintf(stderr, "%s:%u: %s: ", diag.file ? diag.file : "", line, kind);
}

// Writes a message, filling its one %s with `word`. The message is never
// used as a printf format, so a '%' in the token cannot do harm.
void PutMessage(const char* text) {
  const char* hole = std::strstr(text, "%s");
  if (!hole) {
    std::fputs(text, stderr);
    return;
  }
  std::fwrite(text, 1, hole - text, stderr);
  std::fputs(diagrules->shown(lexer.word).c_str(), stderr);
  std::fputs(hole + 2, stderr);
}

}  // namespace

const char* ErrorText(int n) {
  for (const auto& m : kMessages)
    if (m.number == n) return m.text;
  return nullptr;
}

int error(int n) {
  ++diag.errcount;
  if (lexer.word[0] == '\n' || lexer.word[0] == '\r') std::strcpy(lexer.word, "<END-OF-LINE>");
  ReportStart(lexer.lincount, "error", "\nLine-%u:Error:");
  if (const char* text = ErrorText(n)) PutMessage(text);
  diagrules->suffix(lexer.lincount, lexer.word);
  if (diag.explain) ExplainError(n, lexer.lincount);
  return -1;
}

int ErrorNear(int n, const char* shown) {
  // Text longer than the buffer is cut to fit. `shown` must not point into lexer.word, as
  // snprintf() does not allow overlapping buffers.
  std::snprintf(lexer.word, sizeof lexer.word, "%s", shown);
  return error(n);
}

int ErrorAt(unsigned line, int n, const char* shown) {
  unsigned saved = lexer.lincount;
  lexer.lincount = line;
  ErrorNear(n, shown);
  lexer.lincount = saved;
  return -1;
}

void warning(const char* msg) {
  ++diag.wrncount;
  if (diag.gnu) {
    ReportStart(lexer.lincount, "warning", "");
    std::fprintf(stderr, "%s -> %s", msg, lexer.word);
  } else {
    std::fprintf(stderr, "\nLine-%u:", lexer.lincount);
    std::fprintf(stderr, "Warning : %s -> %s", msg, lexer.word);
    diag.open_line = true;
  }
  diagrules->suffix(lexer.lincount, lexer.word);
}

void WarningAt(unsigned line, const char* msg, const char* shown) {
  unsigned saved = lexer.lincount;
  lexer.lincount = line;
  std::snprintf(lexer.word, sizeof lexer.word, "%s", shown);
  warning(msg);
  lexer.lincount = saved;
}

void EndReportLine() {
  if (diag.open_line && (diag.explain || diag.gnu)) std::fputc('\n', stderr);
  diag.open_line = false;
}

FILE* efopen(const char* fil, const char* mode) {
  FILE* fp = std::fopen(fil, mode);
  if (!fp) {
    std::fprintf(stderr, "\nCan't Open %s\n", fil);
    // Thrown instead of returning null, so callers can use the result unchecked. This failure is
    // not added to errcount.
    throw FatalExit{1};
  }
  return fp;
}

void* emalloc(unsigned n) {
  // malloc(0) may return null, which would look like exhausted memory, so at least one byte is
  // requested.
  void* p = std::malloc(n ? n : 1);
  // Unlike efopen(), this returns to the caller after the report, so the result must be checked
  // for null.
  if (!p) error(E_OUT_OF_MEMORY);
  return p;
}

char* estrdup(const char* s) {
  // The terminator is counted: "abc" takes 4 bytes. The caller owns the copy and releases it with
  // free().
  size_t n = std::strlen(s) + 1;
  char* p = static_cast<char*>(emalloc(static_cast<unsigned>(n)));
  if (p) std::memcpy(p, s, n);
  return p;
}
