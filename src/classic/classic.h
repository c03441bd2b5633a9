// Classic mode (--classic): the state of its ON ERROR and of the line being
// read, the words it adds to the vocabulary, and the support code of a classic program's PRINT
// layout (number form, print zones, TAB/SPC, the output column of each
// stream and the wrap at the line width).
#ifndef NOVIK_CLASSIC_CLASSIC_H
#define NOVIK_CLASSIC_CLASSIC_H

#include <string>
#include <vector>

#include "novik.h"

// ON ERROR (only for a program that has it; classic/trap.cpp): the
// statements so far, the C labels of the handlers (handler h is
// handlers[h - 1]), and whether a RESUME or RESUME NEXT needs the way back
// to the failed statement.
struct ErrorTrap {
  bool on = false;
  int stmts = 0;
  std::vector<std::string> handlers;
  bool resume_same = false;
  bool resume_next = false;
};
extern ErrorTrap errtrap;
void ResetClassicTrap();

// The number of the line being read (0 before the first; classic/io.cpp).
extern long running_line;

// Every part of the classic dialect's state back to its start (classic/dialect.cpp).
void ResetClassic();

// The longest numeric literal of a classic program, point counted (a
// double-precision constant has up to 16 digits and more zeros).
constexpr int kClassicMaxNumber = 40;

// Installs the words classic PRINT reads (TAB, SPC), the modes of OPEN ... FOR
// (OUTPUT, APPEND, RANDOM) and the DEFtype statements; after init().
void ClassicInit();
// Declarations (into the C file's prologue) and the functions (after
// main()) of the classic output routines; once per translation.
void ClassicRuntime();
// The routines of console INPUT, WRITE, PRINT USING and the stops that name
// the line (classic/io.cpp); called by ClassicRuntime().
void ClassicIoRuntime();
// The name of the checked stand-in of library routine `routine` (its C
// name: "SQR", "CHR_"), written into the program at its first use; nullptr
// for a routine without one (classic/calls.cpp).
const char* ClassicCheckedCall(const std::string& routine);
void ResetClassicCalls();
// The run-time reading of &H and &O numbers in text (classic/radix.cpp):
// GwRadix_, written into the program once; the C call that reads a
// numeric INPUT item from `stream` (a C FILE *), &H and &O ones too.
void ClassicRadixReader();
std::string ClassicInputNumber(const std::string& stream);
void ResetClassicRadix();
// After a line's label: the running line becomes that label (a number),
// and the reports about the line name it.
void ClassicLineLabel(const char* label);
// The run-time FOR stack's C text (classic/loops.cpp): the tables
// into the declarations, the routines after main(); once, at the end, when
// the program has FOR statements on it.
void ClassicLoopRuntime();
// TRON and TROFF (classic/trace.cpp): the prescan has found TRON in the
// program; after a line's label, the trace of the line (only in a program
// with TRON); the trace's C text, where main() begins.
void ClassicTraceFound();
void ClassicTraceLine(const char* label);
// With ON ERROR a line's trace follows the label of its first statement (or
// comes before the next line, or at the end of main()).
void ClassicTracePending();
void ClassicTraceRuntime();
void ResetClassicTrace();
// STOP's C text (classic/halt.cpp), at the end, when the program has STOP.
void ClassicHaltRuntime();
void ResetClassicHalt();
// ON ERROR's C text (classic/trap.cpp): its state and routines, and
// at the start of main() the way into the handler; after ClassicIoRuntime().
void ClassicTrapRuntime();

#endif  // NOVIK_CLASSIC_CLASSIC_H
