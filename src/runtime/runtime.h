// Runtime layer: library code copied from LIB.DAT at a builtin's first
// request, and the fixed support code of every generated program (command(),
// the GOSUB return stack, the file table, the #include lines), written as the
// header counters require.
#ifndef NOVIK_RUNTIME_H
#define NOVIK_RUNTIME_H

#include <cstdio>
#include <string>

#include "novik.h"

// Counters raised by the translators and read when the headers are written.
struct HeaderCounts {
  unsigned gosubcount;    // GOSUBs seen: the return stack is needed
  unsigned retcount;      // RETURNs seen: the same
  unsigned fileopcount;   // file statements and file functions: the file table
  unsigned timehcount;    // time.h
  unsigned coniocount;    // conio.h
  unsigned processcount;  // process.h
  unsigned dircount;      // dir.h
};
extern HeaderCounts headers;
void ResetRuntime();

// The GOSUB return stack. In the designed form a GOSUB is a setjmp() on an
// element of a stack of jmp_bufs and RETURN a longjmp() to it. In the
// numbered form GOSUB site k stores k on a stack of ints and jumps, its
// label _rtn<k>_ right after the jump, and RETURN jumps to one switch at
// the end of main() that goes back to the label of the number it pops.
struct ReturnStack {
  bool fast_option = false;  // --fast-gosub: the numbered form in any dialect
  int sites = 0;             // GOSUB sites numbered so far
};
extern ReturnStack returns;
// Whether GOSUB and RETURN take the numbered form: by the option, or by the
// dialect's rules.
bool NumberedGosub();
// The numbered form's GOSUB to C label `label` (a numbered site of its own),
// and its RETURN.
void NumberedGosubJump(const char* label);
void NumberedReturnJump();
// After main()'s last statement: the switch that RETURN jumps to, when the
// program has a RETURN in the numbered form.
void ReturnDispatch();

// The run-time pieces of a dialect (see dialect.h). The runtime layer writes
// the ones in rtrules: the structured dialect's (kStructuredRuntime) unless
// the driver chose another dialect. Each is the text of a C file of the
// dialect's csrc/ folder.
struct RuntimeRules {
  // popret(), behind RETURN: how it stops when no GOSUB is open.
  const char* pop_return;
  // ckstop_(), the stop of the -c checks: how it shows the failed check.
  const char* check_stop;
  // GOSUB and RETURN in the numbered form without --fast-gosub.
  bool numbered_gosub;
};
extern const RuntimeRules kStructuredRuntime;
extern const RuntimeRules* rtrules;

// The row of a builtin in kBuiltinTable, nullptr for another name. `hint`
// is the table slot where the name may be (see LookupHint), -1 if unknown.
const BuiltinDef* FindBuiltin(const char* name, int hint = -1);
int libcode(const char* fn, int hint = -1);
int copycode(const char* s);
void num2str(int i, char* s);
// Name of the library file: LIB.DAT in the current folder when it is there,
// else the file named by NOVIK_LIB, else LIB.DAT (so the error names it).
std::string LibPath();

// Writes the text of one of the C files of csrc/ on the lines after the
// stream's last: a line end, then the file without its own last line end.
void EmitLines(FILE* f, const char* text);

int commandprc();
void AddHeaders();
void InitFilePrc();
void pushprc();
void popprc();
// A file statement or file function: the program gets the file table.
void IncludeFilInit();

#endif  // NOVIK_RUNTIME_H
