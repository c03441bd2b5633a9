// Explanations under an error report: source line, caret, hint (explain.cpp).
#ifndef NOVIK_DIAG_EXPLAIN_H
#define NOVIK_DIAG_EXPLAIN_H

// Writes, after the report of error n for `line`, the source line with a
// caret under the token the report names and the hints that fit. Shows the
// line only when the source still has it (the line being read or the one
// before it).
void ExplainError(int n, unsigned line);
void ResetExplain();  // forgets the hints already given

#endif
