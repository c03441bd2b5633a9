// Explanations under an error report: source line, caret, hint (explain.cpp).
#ifndef NOVIK_DIAG_EXPLAIN_H
#define NOVIK_DIAG_EXPLAIN_H

#include <cstddef>

// Writes, after the report of error n for `line`, the source line with a
// caret under the token the report names and the hints that fit. Shows the
// line only when the source still has it (the line being read or the one
// before it).
void ExplainError(int n, unsigned line);
void ResetExplain();  // forgets the hints already given
// The sets of hints a dialect gives (DiagRules::hints): all of them, or
// only those that hold in every dialect (the others name what the
// structured dialect lacks: signs after operators, ELSE, TAB, arrays
// without DIM, exponents, long names, expressions as subscripts).
struct HintSet;
extern const HintSet kStructuredHints;
extern const HintSet kCommonHints;
// The column (from 0) of the token of a report for `line`, when the source
// still has that line; false otherwise.
bool ReportColumn(unsigned line, const char* token, size_t* column);
// Under the reports of a run that failed in the structured dialect: when
// every line of the file starts with a line number, the hint to try
// --classic (once).
void HintNumberedLines(const char* path);
// Under the report of a block left open at the end: where it starts
// ("the FOR of line 3 has no NEXT"), when `line` is known (not 0).
void ExplainOpenBlock(const char* opened, unsigned line, const char* closing);

#endif
