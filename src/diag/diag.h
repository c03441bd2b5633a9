// Diagnostics layer: numbered error reports and the one warning on the
// standard error stream, their counts, and the checked allocation and file
// opening that report or end the run when they fail.
#ifndef NOVIK_DIAG_H
#define NOVIK_DIAG_H

#include <cstdio>
#include <string>

#include "novik.h"

struct DiagState {
  unsigned errcount;  // errors reported (32 bits: a wrapped count would pass a failed run)
  unsigned wrncount;  // warnings reported
  bool explain;       // source line, caret and hint under each error (diag/explain.cpp)
  bool gnu;           // reports as "file:line:column: error: text" lines (--diagnostics=gnu)
  const char* file;   // the source's name in gnu reports
  bool open_line;     // a report was written and its last line has no line end yet
};
extern DiagState diag;
void ResetDiag();

// The reporting rules of a dialect (see dialect.h). The reports follow the
// ones in diagrules: the structured dialect's (kStructuredDiag) unless the
// driver chose another dialect.
struct HintSet;  // diag/explain.h
struct DiagRules {
  // The token `word` as a report shows it.
  std::string (*shown)(const char* word);
  // Written after a report about `line` that shows `shown`.
  void (*suffix)(unsigned line, const char* shown);
  const HintSet* hints;  // the hints of --explain
};
extern const DiagRules kStructuredDiag;
extern const DiagRules* diagrules;

// Reports error n at the current line, its %s filled with the current token.
// Returns -1, so that a translator can `return error(n);`.
int error(int n);
// The same with `shown` as the token: the text is put into the token's place
// first (later reports of the statement show it too, as they always have).
int ErrorNear(int n, const char* shown);
// Error n reported for `line` instead of the current one, showing `shown`.
int ErrorAt(unsigned line, int n, const char* shown);
void warning(const char* msg);
// The warning for `line`, showing `shown`.
void WarningAt(unsigned line, const char* msg, const char* shown);
const char* ErrorText(int n);  // message of n, nullptr for an unknown number
// Ends the last report's line when the reports are for a person (--explain,
// or a terminal): the designed reports end without one, which glues the next
// output of a terminal to them.
void EndReportLine();

// Checked resources.
FILE* efopen(const char* fil, const char* mode);  // "Can't Open" and FatalExit on failure
void* emalloc(unsigned n);                        // nullptr after error 249
char* estrdup(const char* s);                     // emalloc'd copy, nullptr after error 249

#endif  // NOVIK_DIAG_H
