// Classic mode (--classic): the switch that the layers read, the words it
// adds to the vocabulary, and the support code of a classic program's PRINT
// layout (number form, print zones, TAB/SPC, the output column of each
// stream and the wrap at the line width).
#ifndef NOVIK_RUNTIME_CLASSIC_H
#define NOVIK_RUNTIME_CLASSIC_H

#include <string>

struct ClassicState {
  bool on = false;  // --classic was given
  bool dimroutines = false;  // the support of run-time DIMs has been written
  int if_depth = 0;           // single-line IFs open on the line being read
  bool else_pending = false;  // an ELSE ended the statement just read
  char deftype[26] = {};      // DEFINT/DEFDBL/DEFSTR of each first letter: '%', '#', '$' or 0
  unsigned calls = 0;         // the checked calls written so far, one bit each
  bool input_stays = false;   // the INPUT being read began "INPUT;": no line end after it
};
extern ClassicState classic;
void ResetClassic();

// The longest numeric literal of a classic program, point counted (a
// double-precision constant has up to 16 digits and more zeros).
constexpr int kClassicMaxNumber = 40;

// Statement ids of DEFINT, DEFSNG, DEFDBL and DEFSTR (after the table's).
constexpr int kClassicDefInt = 1001;
constexpr int kClassicDefStr = 1004;

// Installs the words classic PRINT reads (TAB, SPC) and the DEFtype
// statements; after init().
void ClassicInit();
// Declarations (into the C file's prologue) and the functions (after
// main()) of the classic output routines; once per translation.
void ClassicRuntime();
// The routines of console INPUT, WRITE, PRINT USING and the stops that name
// the line (runtime/classic_io.cpp); called by ClassicRuntime().
void ClassicIoRuntime();
// The name of the checked stand-in of library routine `routine` (its C
// name: "SQR", "CHR_"), written into the program at its first use; nullptr
// for a routine without one (runtime/classic_calls.cpp).
const char* ClassicCheckedCall(const std::string& routine);
// After a line's label: the running line becomes that label (a number),
// and the reports about the line name it.
void ClassicLineLabel(const char* label);

#endif  // NOVIK_RUNTIME_CLASSIC_H
