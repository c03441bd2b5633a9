// Names that a BASIC program cannot give its numeric variables, arrays and
// functions: the generated C would not compile, because a header it
// includes defines the name as a macro or a type, or the generated program
// defines it itself. (A string name ends in "$", which becomes "_" in C, so
// it never clashes.) tools/reserved-names lists the macros of the headers.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "lexer/lexer.h"

namespace {

// Sorted, for the binary search.
constexpr const char* kReserved[] = {
    "BUFSIZ",      // stdio.h
    "DEGRAD",      // the program's own constants
    "EOF",         // stdio.h (also a builtin)
    "ERRLIMIT",    //
    "FILE",        // stdio.h's type
    "INFINITY",    // math.h
    "LN10",        // library constants
    "LN2",         //
    "MAXFILENUM",  // the file table
    "MAXFLOAT",    // math.h and the STR$ entry
    "MAXSTACK",    // the GOSUB return stack
    "MAXSTRLEN",   // the length of every string
    "MINFLOAT",    // the STR$ entry
    "NAN",         // math.h
    "NULL",        // stdio.h, stdlib.h, string.h, time.h
    "WCONTINUED",  // stdlib.h, the wait() flags and macros
    "WEXITED",     //
    "WIFEXITED",   //
    "WIFSTOPPED",  //
    "WNOHANG",     //
    "WNOWAIT",     //
    "WSTOPPED",    //
    "WSTOPSIG",    //
    "WTERMSIG",    //
    "WUNTRACED",   //
};

bool Less(const char* a, const char* b) { return std::strcmp(a, b) < 0; }

}  // namespace

bool IsReservedName(const char* name) {
  static_assert(std::size(kReserved) > 0, "the list is not empty");
  return std::binary_search(std::begin(kReserved), std::end(kReserved), name, Less);
}
