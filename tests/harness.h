// Black-box test harness: runs the built translator on a BASIC snippet in a
// fresh temporary folder, and compiles and runs the C it generates.
// Used by every *_test.cpp.
#ifndef NOVIK_TEST_HARNESS_H
#define NOVIK_TEST_HARNESS_H

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// A fresh folder under /tmp, removed when the object dies.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  std::vector<std::string> list() const;  // file names, sorted
 private:
  std::string path_;
};

struct RunResult {
  int status = -1;          // exit status of the process
  std::string out;          // standard output
  std::string err;          // standard error
};

// Runs a shell command line in folder `dir`, feeding `input` on stdin.
RunResult RunIn(const std::string& dir, const std::string& cmdline, const std::string& input = "");

// Quotes a text for the shell.
std::string ShellQuote(const std::string& s);

struct Translation {
  RunResult run;            // the translator's own status, stdout and stderr
  bool c_exists = false;    // prog.c is there after the run
  std::string c;            // its text
  std::vector<std::string> files;  // every file left in the folder
};

// Translates `basic`, written as prog.bas, in a new folder holding LIB.DAT.
// `args` follow the file argument ("-x" for instance).
Translation Translate(const std::string& basic, const std::vector<std::string>& args = {});
// The same in a folder the caller owns (files already there stay).
Translation TranslateIn(const TempDir& dir, const std::string& basic,
                        const std::vector<std::string>& args = {},
                        const std::string& name = "prog.bas");

// Lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// Each expected line occurs as a whole line of `text`, in the given order
// (other lines may stand between them).
::testing::AssertionResult HasLinesInOrder(const std::string& text,
                                           const std::vector<std::string>& expected);
// The expected lines occur as consecutive whole lines of `text`.
::testing::AssertionResult HasBlock(const std::string& text,
                                    const std::vector<std::string>& expected);
// No line of `text` equals `line`.
::testing::AssertionResult LacksLine(const std::string& text, const std::string& line);

// The body of main() only: the lines between the line "main(int  argc, char  **argv)"
// and "} /*End of main*/", without the fixed head (command/getDataQ calls).
std::string MainBody(const std::string& c);

// The diagnostics the translator printed, e.g. "Line-3:Error:Syntax Error".
std::vector<std::string> Diagnostics(const std::string& err);

struct Program {
  Translation tr;           // the translation step
  bool compiled = false;    // the C compiler accepted the file
  std::string cc_output;    // what the compiler printed
  RunResult run;            // the program's own run
};

// Translates with -x, compiles with `cc` using the README recipe (warnings on),
// runs the program with `input` on stdin and `args` on its command line, in
// the same folder. The folder can be supplied to prepare or inspect files.
Program RunBasic(const std::string& basic, const std::string& input = "",
                 const std::vector<std::string>& args = {}, const std::string& cc = "cc");
Program RunBasicIn(const TempDir& dir, const std::string& basic, const std::string& input = "",
                   const std::vector<std::string>& args = {}, const std::string& cc = "cc");

// ---------------------------------------------------------------------------
// Table helpers shared by the statement suites.

// A diagnostic line as the translator prints it: "Line-3:Error:" and the
// message of n with `shown` in its %s.
std::string Diag(unsigned line, int n, const std::string& shown = "");

// One row of a table of translations: the whole body of main() after its
// fixed head (see MainBody).
struct BodyCase {
  std::string basic;
  std::string body;
};

// Each row translates (with `args`) and its main() body is exactly `body`.
void ExpectBodies(const std::vector<BodyCase>& cases, const std::vector<std::string>& args = {"-x"});

// One row of an error table.
struct ErrorCase {
  const char* basic;
  int number;
  int line;
  const char* shown;  // what fills the message's %s, if it has one
};

// For each row the run fails, leaves no C file, and the row's error is the
// first report (ExpectFirstErrors) or the last error reported, warnings aside
// (ExpectLastErrors).
void ExpectFirstErrors(const std::vector<ErrorCase>& cases);
void ExpectLastErrors(const std::vector<ErrorCase>& cases);

// The last error line of a translator's standard error, warnings aside; empty
// when there is none.
std::string LastError(const std::string& err);

// How often `what` occurs in `text`.
size_t Count(const std::string& text, const std::string& what);

// `s` written n times.
std::string Repeat(const std::string& s, int n);

// The vectors joined in order.
std::vector<std::string> Cat(std::initializer_list<std::vector<std::string>> parts);

// ---------------------------------------------------------------------------
// Run and stop cases shared by the end-to-end suites.

// A program that runs to its end: translated, compiled, then its whole
// standard output and its exit status.
struct RunCase {
  std::string basic;
  std::string out;
  int status = 0;
};
void ExpectRuns(const std::vector<RunCase>& cases, const std::string& cc = "cc");

// A program that stops itself: exit status 1, what it printed before, and a
// part of its standard error (the run-time message).
struct StopCase {
  std::string basic;
  std::string out;
  std::string message;
};
void ExpectStops(const std::vector<StopCase>& cases, const std::string& cc = "cc");

// The compilers the end-to-end tests build with: cc, and clang where it is
// installed.
std::vector<std::string> Compilers();

// Whether a compiler can be run on this machine (clang may be absent).
bool HaveCompiler(const std::string& cc);

// The compile command line of the README recipe for prog.c in the current folder.
std::string CompileCommand(const std::string& cc);

// ---------------------------------------------------------------------------
// Classic programs compared with PC-BASIC (the GW-BASIC emulator).

// A classic program's typed input (each line ended by CR, as PC-BASIC reads
// it) with LF line ends, as a terminal gives it to a translated program.
std::string Typed(const std::string& keys);

// PC-BASIC's console output with LF line ends and without the echo of the
// typed lines: a translated program reading a pipe writes only the line end
// in their place. PC-BASIC ends the message of a stop with a no-break space
// (its cursor cell), which is left out too. With `stays` (a program whose
// INPUT; keeps the cursor after the typed text) an echo that no line end
// follows is left out as well.
std::string WithoutEcho(std::string out, const std::string& keys, bool stays = false);
// PC-BASIC's run of `basic` (written as prog.bas in `dir`) with `keys` typed,
// its output to the standard output; a minute at most.
RunResult RunPcBasic(const TempDir& dir, const std::string& basic, const std::string& keys = "");

#endif
