// Classic mode's arrays: an array used without DIM (bounds 0 to 10, one or
// two dimensions by its first use), the subscript texts of arrays whose
// bounds are known at run time only, and the C names behind them.
#ifndef NOVIK_CLASSIC_NAMES_H
#define NOVIK_CLASSIC_NAMES_H

#include <string>

#include "names/names.h"

// The bound GW-BASIC gives an array used without DIM.
constexpr double kClassicImplicitBound = 10.0;

// A new array record for the table name `name` ("A(" / "A$("), put on the
// list; nullptr after a report.
Array* ClassicNewArray(const char* name, int dims);
// The array `name` at its first use with `dims` subscripts: declared with
// bounds 0 to 10 in each dimension. nullptr after a report.
Array* ClassicImplicitArray(const std::string& name, int dims);
// The C int expression of bound `dim` of a run-time sized array: A_a_n[0].
std::string ClassicBoundText(const Array* arr, int dim);
// The C text an element's subscripts follow: the array's name, or for a
// run-time sized array the pointer that its first use allocates (with the
// bounds 0 to 10) when no DIM has run yet: (A_a?A_a:A_a_d()).
std::string ClassicArrayBase(const Array* arr);
// What stands between the brackets of subscript `dim`, x being its C text
// (already parenthesized where it needs it); `literal` for a literal that is
// not negative. Checked under -c.
std::string ClassicSubscript(const Array* arr, int dim, const std::string& x, bool literal);

#endif  // NOVIK_CLASSIC_NAMES_H
