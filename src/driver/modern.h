// The --std pass: the assembled C text rewritten for a C99, C11, C17 or C23
// compiler (see modern.cpp).
#ifndef NOVIK_DRIVER_MODERN_H
#define NOVIK_DRIVER_MODERN_H

#include <cstdio>
#include <string>
#include <vector>

// The standards --std accepts.
bool KnownStandard(const std::string& name);

// Rewrites the lines of a C text (line marks left where they are): main()
// and every function without a return type return int; a function without
// parameters is (void); a prototype of every external function defined in
// the text stands before main(), instead of the declarations without
// parameters; labels that nothing jumps to are left out; a jump written on
// the line of the statement before it gets a line of its own.
void ModernLines(std::vector<std::string>& lines);

// Copies the C text of `in` (from its start) to `out` through ModernLines,
// ending with a line end. Returns 0 or the system's reason of a failed read.
int WriteModernC(FILE* in, FILE* out);

#endif
