// Classic mode (--classic): the switch that the layers read, the words it
// adds to the vocabulary, and the support code of a classic program's PRINT
// layout (number form, print zones, TAB/SPC, the output column of each
// stream and the wrap at the line width).
#ifndef NOVIK_RUNTIME_CLASSIC_H
#define NOVIK_RUNTIME_CLASSIC_H

struct ClassicState {
  bool on = false;  // --classic was given
};
extern ClassicState classic;
void ResetClassic();

// Installs the words classic PRINT reads (TAB, SPC); after init().
void ClassicInit();
// Declarations (into the C file's prologue) and the functions (after
// main()) of the classic output routines; once per translation.
void ClassicRuntime();
// The routines of console INPUT, WRITE, PRINT USING and the stops that name
// the line (runtime/classic_io.cpp); called by ClassicRuntime().
void ClassicIoRuntime();
// After a line's label: the running line becomes that label (a number),
// and the reports about the line name it.
void ClassicLineLabel(const char* label);

#endif  // NOVIK_RUNTIME_CLASSIC_H
