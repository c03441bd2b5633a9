// Classic mode's diagnostics: the BASIC label (line number) of each physical
// line, recorded as the lines are met, so that a report names it as well.
#ifndef NOVIK_CLASSIC_DIAG_H
#define NOVIK_CLASSIC_DIAG_H

#include <string>

// Records that physical line `line` carries the label `label`.
void ClassicNoteLabel(unsigned line, const char* label);
// Writes " in LABEL" on stderr when `line` has a recorded label, unless the
// report shows that label already (`shown`).
void ClassicLabelSuffix(unsigned line, const char* shown);
// The label recorded for physical line `line`, or nullptr.
const char* ClassicLabelOf(unsigned line);
// The token `word` as a report shows it: in classic mode an array's own name
// ("A(", "A$(" in the symbol table) as written, A or A$, and the ":" that an
// ELSE just read stands for as ELSE; any other token unchanged.
std::string ClassicShownToken(const char* word);
void ResetClassicDiag();

#endif  // NOVIK_CLASSIC_DIAG_H
