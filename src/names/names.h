// Names layer: the C names of BASIC names and labels, the declaration of a
// scalar at its first use, and the records of DEF functions and DIM arrays
// that statements write and expressions read.
#ifndef NOVIK_NAMES_H
#define NOVIK_NAMES_H

#include <string>

#include "novik.h"

// DEF functions, newest first.
struct Function {
  char* name;                    // the symbol table's own text
  int ArgCount;
  char* Arg[MAX_FN_ARGS];
  unsigned ArgType[MAX_FN_ARGS];
  Function* next;
};

// DIM arrays, newest first.
struct Array {
  char* name;        // the symbol table's own text, "$" included
  int DimCount;      // 1 or 2
  double Bound[2];   // the DIM bounds: subscripts run 0..Bound[i]
  bool Dynamic;      // bounds known at run time only
  Array* next;
};

// A literal subscript past a literal DIM bound always writes outside the
// array: reported at translation ("Subscript out of range near A"). Takes
// the literal's value; returns 0, or -1 after the report.
int CheckLiteralSubscript(const Array* arr, int dim, double value);

struct NameState {
  Function* FunList;  // DEF functions defined so far
  Array* ArrList;     // arrays DIMmed so far
  double ArrayBytes;  // storage of those arrays together
  const Function* defining;  // the DEF whose body is being translated, else nullptr
};
extern NameState names;
void ResetNames();

Function* FunSearch(const char* name);
Array* ArrSearch(const char* name);
void strvarconv(char* s);          // a trailing "$" becomes "_", in place
std::string CName(std::string name);  // the same on a copy
void lblconv(char* s);             // every "." of a label becomes "_"
void vardec(char* name);           // declares a scalar at its first use; leaves its C name

#endif  // NOVIK_NAMES_H
