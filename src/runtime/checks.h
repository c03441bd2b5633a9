// Run-time checks of the generated program (novik file -c): the C texts that
// check a subscript against its DIM bound and a double on its way to a C
// integer, and the small static helpers behind them, written once into a
// checked program. Without -c none of this is used and nothing is written.
#ifndef NOVIK_CHECKS_H
#define NOVIK_CHECKS_H

#include <string>

struct CheckState {
  bool on = false;     // -c: the translators write the checked forms
  unsigned used = 0;   // helpers the program calls, one bit each
};
extern CheckState checks;
inline void ResetChecks() { checks = CheckState{}; }

// "ix_(x,bound,line)": the subscript x rounded to the nearest whole number
// (halves up) as a long, stopping with "Subscript out of range in Line-N" outside
// 0..bound, NaN included.
std::string CheckedSubscript(const std::string& x, double bound, unsigned line);
// The same with the bound as a C int expression (an array sized at run time).
std::string CheckedSubscriptAt(const std::string& x, const std::string& bound, unsigned line);
// "ri_(x,line)": x rounded to an int as a file number is (halves up).
std::string CheckedRound(const std::string& x, unsigned line);
// "ti_(x,line)": x truncated to an int, as ON's selector is.
std::string CheckedTrunc(const std::string& x, unsigned line);
// "us_(x,line)": the absolute value of x converted to unsigned int (RANDOMIZE).
std::string CheckedUnsigned(const std::string& x, unsigned line);
// "nn_(x,line)": x itself, stopping when it is NaN (a FOR's step and end).
std::string CheckedNumber(const std::string& x, unsigned line);
// The conversions stop with "Illegal function call in Line-N" for NaN and
// "Overflow in Line-N" outside the target's range.

// Writes the helpers' declarations (fout) and definitions (ffun) when -c is on.
void ChecksPrc();

#endif  // NOVIK_CHECKS_H
