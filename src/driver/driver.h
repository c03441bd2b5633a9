// Driver layer: the whole translator behind the novik command, one
// translation pass, the end-of-input checks and the assembly of the C file.
#ifndef NOVIK_DRIVER_H
#define NOVIK_DRIVER_H

#include <string>

int novik_main(int argc, char** argv);  // the whole program; returns the exit status
void ResetState();  // a fresh translation: every layer's state back to its start
// Frees every slot of the symbol table and installs the fixed vocabulary,
// from the tables of the layers that own the words (driver/vocabulary.cpp).
void init();
int xlatline();
int cleanup();
int combine(const char* filobj, const char* filtmp, const char* filfun);

// Command line (src/driver/options.cpp): "novik [option...] file [option...]".
// The file is the one argument that is not an option ("-" for the standard
// input); "--" ends the options. Options come from the option table and may
// stand before or after the file; an unknown one, and any word after the
// file that is not an option, is reported on stderr and skipped. The first
// argument always counts as the file unless it is a table option, so that
// "novik -h prog.bas" still names the file -h.bas; and -x after an unknown
// word is ignored, as it always was. -h, --help, -V and
// --version count only as the sole argument. A new option is one field here
// and one row of the table (a row whose name ends in "=" takes the rest of
// the argument as its text; a row with `takes_next` takes the next argument).
struct Options {
  enum Action { kTranslate, kHelp, kVersion, kUsageError };
  Action action = kTranslate;
  std::string file;               // the BASIC file as given ("-": the standard input)
  bool has_file = false;
  bool no_line_comments = false;  // -x
  bool line_directives = false;   // -g: #line directives to the BASIC lines
  bool explain = false;           // --explain: source line, caret and hint under each error
  bool checks = false;            // -c: the program checks subscripts and conversions at run time
  bool classic = false;           // --classic: classic line-numbered BASIC, run and printed as GW-BASIC does
  bool quiet = false;             // -q: no banner and no summary
  bool fast_gosub = false;        // --fast-gosub: GOSUB and RETURN without setjmp()/longjmp()
  std::string line_file;          // --line-file=PATH: the BASIC file's name in the directives
  std::string output;             // -o FILE: where the C goes ("-": the standard output)
  std::string standard;           // --std=c99|c11|c17|c23: C for that standard instead of C89
  bool standard_given = false;    // --std= was given (perhaps with nothing after it)
  std::string diagnostics;        // --diagnostics=gnu|novik: the form of the reports
};
Options ParseOptions(int argc, char** argv);  // warns about unknown options
int ShowInfo(const Options& opts);            // help or version on stdout; 0

#endif  // NOVIK_DRIVER_H
