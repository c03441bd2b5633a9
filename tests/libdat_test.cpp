// The runtime library itself: data/LIB.DAT holds one entry per builtin and
// is what mklib assembles from src/runtime/libsrc, and its entries, copied
// with their declarations as in a generated program, compile cleanly as C89
// with gcc and clang and compute what they should (values, edge cases, error
// stops, the INPUT reading protocol, the file functions).
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "diag/diag.h"
#include "driver/driver.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "novik.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

// Reads in binary mode so that 0xFF marks and carriage returns arrive byte for byte. A path that
// cannot be opened gives an empty string rather than an error, so a wrong path shows up later as a
// failed comparison or a missing entry.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Entry bodies of a LIB.DAT text by id; ids that occur twice are listed in dup.
std::map<int, std::string> Entries(const std::string& lib, std::vector<int>& dup) {
  // The text is a chain of marked entries: a 0xFF byte, the id in digits, another 0xFF, then the
  // body up to the next 0xFF or the end. For example, FF 1 5 FF newline x FF 1 6 FF gives id 15
  // the body newline x. Bytes before the first mark are skipped.
  std::map<int, std::string> entries;
  size_t at = lib.find('\xFF');
  while (at != std::string::npos) {
    size_t close = lib.find('\xFF', at + 1);
    // An opening mark whose closing mark is absent ends the parse, and that unfinished tail is
    // left out of the result.
    if (close == std::string::npos) break;
    // atoi turns an id without digits into 0, which is outside the range 1 to 49 that
    // OneEntryForEveryBuiltin expects, so a damaged id still makes that test fail.
    int id = std::atoi(lib.substr(at + 1, close - at - 1).c_str());
    size_t next = lib.find('\xFF', close + 1);
    // Between the marks the body is next - close - 1 bytes long. The last entry has no following
    // mark, so npos is passed and the body runs to the end of the text.
    std::string body = lib.substr(close + 1, next == std::string::npos ? std::string::npos : next - close - 1);
    // The repeat has to be noted before the assignment, because the assignment replaces the
    // earlier body and the map alone would show no trace of it.
    if (entries.count(id)) dup.push_back(id);
    entries[id] = body;
    at = next;
  }
  return entries;
}

// The map yields its keys in ascending order, so one comparison with 1 to 49 finds both missing
// and surplus ids. Repeated ids cannot show there, which is why dup is checked on its own. A new
// builtin means raising the upper bound here.
TEST(LibDat, OneEntryForEveryBuiltin) {
  std::vector<int> dup;
  auto entries = Entries(ReadAll(NOVIK_LIBDAT), dup);
  EXPECT_TRUE(dup.empty());
  std::vector<int> ids;
  for (const auto& e : entries) ids.push_back(e.first);
  std::vector<int> want;
  for (int id = 1; id <= 49; ++id) want.push_back(id);
  EXPECT_EQ(ids, want);
  for (const auto& [id, body] : entries) {
    // substr on an empty body returns an empty string instead of throwing, so an entry with no
    // text fails this check in the ordinary way.
    EXPECT_EQ(body.substr(0, 1), "\n") << "entry " << id << " must start on a line of its own";
    EXPECT_EQ(body.find("//"), std::string::npos) << "entry " << id << " has a // comment (not C89)";
  }
}

// Runs mklib in a temporary folder and compares its output with the stored library byte for byte,
// so an edit under libsrc without a rebuild of data/LIB.DAT fails here. The stored file itself is
// only read.
TEST(LibDat, IsWhatMklibAssemblesFromTheSources) {
  TempDir dir;
  std::string cmd = ShellQuote(NOVIK_MKLIB) + " " + ShellQuote(std::string(NOVIK_SOURCE_DIR) + "/src/runtime/libsrc") +
                    " LIB.DAT";
  RunResult r = RunIn(dir.path(), cmd);
  ASSERT_EQ(r.status, 0) << r.err;
  // The comparison sits inside EXPECT_TRUE rather than EXPECT_EQ, so a mismatch prints the short
  // hint and not both libraries in full.
  EXPECT_TRUE(dir.read("LIB.DAT") == ReadAll(NOVIK_LIBDAT))
      << "data/LIB.DAT is stale: run mklib src/runtime/libsrc data/LIB.DAT";
}

TEST(LibDat, MklibRejectsBadSources) {
  // The first source has a name with no leading id. The second holds a 0xFF byte in its text,
  // which would read as an entry mark in the library. The literal is split after \xFF because a
  // hex escape takes in as many hex digits as follow, and b is one.
  const std::pair<const char*, std::string> bad[] = {
      {"nodigits.c", "int x;\n"}, {"15_left.c", "a\xFF" "b\n"}};
  for (const auto& [name, text] : bad) {
    TempDir dir;
    RunIn(dir.path(), "mkdir src");
    dir.write(std::string("src/") + name, text);
    RunResult r = RunIn(dir.path(), ShellQuote(NOVIK_MKLIB) + " src out.dat");
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
  }
  // The names 15_a.c and 015_b.c differ as text but give the same number, so this checks that ids
  // are compared by value. Two entries with id 15 would otherwise both end up in the library.
  TempDir dir;
  RunIn(dir.path(), "mkdir src");
  dir.write("src/15_a.c", "\n");
  dir.write("src/015_b.c", "\n");
  RunResult r = RunIn(dir.path(), ShellQuote(NOVIK_MKLIB) + " src out.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("a second entry for id 15"), std::string::npos) << r.err;
}

// ---------------------------------------------------------------------------
// Test programs laid out as the translator lays out a generated one: the
// prologue, the declarations that the copier writes for the builtins used,
// the headers, the file table, main() and then the copied entries.

std::string ReadBack(FILE* f) {
  // Takes over the stream: it is written out, read from its start and then closed, so the caller
  // must not use the pointer again. The variable c is an int so that a 0xFF byte in the text stays
  // distinct from EOF.
  std::fflush(f);
  std::rewind(f);
  std::string s;
  int c;
  while ((c = std::getc(f)) != EOF) s += static_cast<char>(c);
  std::fclose(f);
  return s;
}

// What one run of the copier produced: decls is the text it sent to out.fout, code the text it
// sent to out.ffun, and timeh tells whether the program needs time.h. ProgramText puts the three
// in their places.
struct Copied {
  std::string decls, code;
  bool timeh = false;
};

// Runs the copier in-process over the real LIB.DAT for the given builtins.
Copied CopyEntries(const std::vector<std::string>& names) {
  // The working directory belongs to the whole process, so it is noted before the move into the
  // folder that holds LIB.DAT and restored before that folder's object goes out of scope. Code
  // that depends on the current directory must not run at the same time in this process.
  char buf[4096];
  std::string cwd = getcwd(buf, sizeof buf) ? buf : "/";
  TempDir dir;
  dir.write("LIB.DAT", ReadAll(NOVIK_LIBDAT));
  Copied copied;
  // On a failed move the empty result is returned before any stream is opened. A program built
  // from it lacks the entries it calls, so the failure surfaces when that program is compiled and
  // linked.
  if (chdir(dir.path().c_str()) != 0) return copied;
  // The copier works on global state, and this function runs once for each program built, so the
  // state is reset first. Otherwise counts such as headers.timehcount could carry over from an
  // earlier set of builtins.
  ResetState();
  init();
  // Three temporary files stand in for the translator's outputs. fout collects the declarations
  // and ffun the entry code. ftmp is only opened and closed here; its content is not looked at.
  out.fout = std::tmpfile();
  out.ftmp = std::tmpfile();
  out.ffun = std::tmpfile();
  // A negative result is reported with the builtin's name, and the loop goes on, so one run names
  // each builtin that could not be copied.
  for (const auto& n : names) EXPECT_GE(libcode(n.c_str()), 0) << n;
  copied.timeh = headers.timehcount > 0;
  copied.decls = ReadBack(out.fout);
  copied.code = ReadBack(out.ffun);
  std::fclose(out.ftmp);
  // ReadBack closed two of these streams and the line before closed the third, so the globals are
  // cleared to leave no pointer to a closed stream behind.
  out.fout = out.ftmp = out.ffun = nullptr;
  if (chdir(cwd.c_str()) != 0) ADD_FAILURE() << "cannot return to " << cwd;
  return copied;
}

// Each line starts with a newline instead of ending with one, so pieces can be joined in any
// number without running together. The test bodies use these globals directly: the INPUT loop
// reads _err, the RND cases compare prand, and MAXSTRLEN sizes the string buffers.
const char* kPrologue =
    "\n#define  MAXSTRLEN   255"
    "\n#define DEGRAD  3.141592653589793227020265931059839203954/180.0"
    "\n#define ERRLIMIT  1.0E-15"
    "\nchar  _tmp_[MAXSTRLEN+1] = \"\";"
    "\nchar  _tmp1_[MAXSTRLEN+1] = \"\";"
    "\nchar  COMMAND_[MAXSTRLEN+1] = \"\";"
    "\nint   _err = 0;"
    "\ndouble prand = -1.0;"
    "\nint   ERR  = 0;";

// The functions without a declaration are declared here so that main()
// compiles without warnings about implicit declarations.
std::string ProgramText(const Copied& c, const std::string& body) {
  // The order matters. The prologue's macros and globals must precede whatever uses them, and the
  // copied entries come after main(), so calls in main() depend on the declarations written above
  // it. MAXFILENUM is defined only if the copied declarations have not done so already.
  std::string p = kPrologue + c.decls;
  p += "\n#include <stdio.h>\n#include <string.h>\n#include <stdlib.h>";
  if (c.timeh) p += "\n#include <time.h>";
  p += "\n#ifndef MAXFILENUM\n#define MAXFILENUM  255\n#endif\nFILE *fdList[MAXFILENUM];";
  // These declarations have no parameter lists, so C does not convert the arguments at a call.
  // Numbers in the test bodies therefore have to be written as doubles, as in INSTR(1.0, ...) or
  // eof(1.0); a plain 1 would be passed as an int.
  p += "\nint LEN();\nint INSTR();\nint eof();\nint getstr();\nint getline();";
  // The first argument selects a case, so one compiled program can serve many runs. The cast to
  // void keeps a body that ignores the selector from failing on an unused variable under -Wall
  // -Werror.
  p += "\nint main(int argc, char **argv)\n{\n  const char *which = argc > 1 ? argv[1] : \"\";\n  (void)which;\n";
  // The body gets a block of its own because C89 allows declarations only at the start of a block,
  // and a statement already stands above it. Without the braces a body that opens with
  // declarations would not compile.
  p += "  {\n" + body + "\n  }";
  p += "\n  return 0;\n}\n";
  return p + c.code;
}

// Strict: the entries must stay plain C89 without a single warning.
std::string StrictCompile(const std::string& cc) {
  // The value 600 for _XOPEN_SOURCE matters: with 700 the glibc stdio.h declares its own getline,
  // whose type conflicts with the library's int getline(). The remaining flags turn each departure
  // from C89 into a compile failure.
  std::string cmd = cc + " -std=c89 -pedantic -D_XOPEN_SOURCE=600 -Wall -Wextra -Wdeclaration-after-statement -Werror";
#ifdef NOVIK_SANITIZED
  // With -fno-sanitize-recover=all the first undefined operation ends the program with a nonzero
  // status, which the status checks notice. By default the undefined-behaviour checks would print
  // a message and carry on.
  cmd += " -g -fsanitize=address,undefined -fno-sanitize-recover=all";
#endif
  return cmd + " -o prog prog.c -lm";
}

// A compiled test program in its own folder.
class CProgram {
 public:
  // `extra` is C code placed after the copied entries.
  CProgram(const std::vector<std::string>& names, const std::string& body, const std::string& cc,
           const std::string& extra = "") {
    // A compile failure throws nothing; it is kept in compiled_ with the compiler's text in
    // output_. Callers must assert compiled() before Run, since no program exists otherwise. The
    // text in extra goes last, after the copied entries, so main() has to declare whatever it
    // calls from there.
    dir_.write("prog.c", ProgramText(CopyEntries(names), body) + extra);
    RunResult r = RunIn(dir_.path(), StrictCompile(cc));
    compiled_ = r.status == 0;
    output_ = r.out + r.err;
  }
  bool compiled() const { return compiled_; }
  const std::string& output() const { return output_; }
  const TempDir& dir() const { return dir_; }
  // The text in env is placed in front of ./prog on the command line, so it may be an assignment
  // or a whole command such as env -i A=b. Each call starts a fresh process with its globals at
  // their initial values, but files written by earlier runs stay in the folder.
  RunResult Run(const std::string& args = "", const std::string& input = "", const std::string& env = "") const {
    return RunIn(dir_.path(), env + " ./prog " + args, input);
  }

 private:
  TempDir dir_;
  bool compiled_ = false;
  std::string output_;
};

// One value printed per case: n a double (%.15g), i an int, s a string in
// brackets, e a double and then _err (set to 0 before), x a C statement that
// prints on its own.
struct ValueCase {
  char kind;
  const char* code;
  std::string expect;  // "~" then a regular expression, or the exact text
};

// Each case has to print exactly one line, because ExpectValues pairs line i with case i. A case
// of kind x therefore prints no newline itself; it is added here.
std::string CaseStatement(const ValueCase& v) {
  std::string c = v.code;
  switch (v.kind) {
    // The cast lets functions returning int and double share one format. Fifteen digits hide
    // rounding noise in the seventeenth digit, yet a negative zero still prints as -0, so an
    // expected 0 also demands a positive sign.
    case 'n': return "  printf(\"%.15g\\n\", (double)(" + c + "));\n";
    // The value must really be an int, as %d requires; this is why cases that take strlen cast its
    // result.
    case 'i': return "  printf(\"%d\\n\", " + c + ");\n";
    // The brackets make an empty result and leading or trailing blanks visible in the output line.
    case 's': return "  printf(\"[%s]\\n\", " + c + ");\n";
    // The call is finished and stored before printf runs. C does not fix the order in which
    // arguments are evaluated, so with the call inside printf, _err might be read before the call
    // had set it.
    case 'e': return "  { double v; _err = 0; v = " + c + "; printf(\"%.15g %d\\n\", v, _err); }\n";
    default: return "  { " + c + " printf(\"\\n\"); }\n";
  }
}

void ExpectValues(const std::vector<std::string>& names, const std::vector<ValueCase>& cases,
                  const std::string& env = "") {
  // The cases go into one program in their given order and share its globals, so a case may build
  // on what earlier ones left in prand, _err or fdList. The program is built and run once for each
  // compiler.
  std::string body;
  for (const auto& v : cases) body += CaseStatement(v);
  for (const auto& cc : Compilers()) {
    SCOPED_TRACE(cc);
    CProgram prog(names, body, cc);
    ASSERT_TRUE(prog.compiled()) << prog.output();
    RunResult r = prog.Run("", "", env);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = Lines(r.out);
    // A program that stops early prints fewer lines than there are cases. Asserting the count
    // first keeps lines[i] in range and shows the output up to the point where it ended.
    ASSERT_GE(lines.size(), cases.size()) << r.out;
    for (size_t i = 0; i < cases.size(); ++i) {
      const ValueCase& v = cases[i];
      // The mark itself is cut off with substr(1). regex_match has to match the complete line, so
      // a pattern needs no anchors but must include the brackets that kind s prints.
      if (v.expect.size() > 0 && v.expect[0] == '~')
        EXPECT_TRUE(std::regex_match(lines[i], std::regex(v.expect.substr(1)))) << v.code << " gave " << lines[i];
      else
        EXPECT_EQ(lines[i], v.expect) << v.code;
    }
  }
}

// Operands of idiv and mod are rounded to whole numbers first, with halves going to the even
// neighbour as in CINT. So idiv(7.5, 2.0) is 8 / 2 = 4, idiv(6.5, 2.0) is 6 / 2 = 3, and mod(5.5,
// 2.0) is 6 mod 2 = 0. The sign of mod follows the left operand, giving -1 for mod(-7.0, 3.0).
TEST(LibDatMath, Values) {
  // mod is called below without being named in this list; it arrives with the entries that are
  // asked for. The degree functions must be exact at the special angles: COSD(90.0) expects 0,
  // where cos of the nearest double to a right angle would print about 6.1e-17. FIX(-0.5) and
  // CINT(-0.4) must give a plain 0, not -0.
  ExpectValues({"ATN", "COS", "EXP", "INT", "LOG", "LOG10", "SIN", "SQR", "TAN", "CINT", "FIX", "SIND", "COSD",
                "TAND", "idiv", "power", "ABS", "SGN"},
               {
                   {'n', "ATN(1.0)*4", "3.14159265358979"},
                   {'n', "ATN(0.0)", "0"},
                   {'n', "COS(0.0)", "1"},
                   {'n', "SIN(0.0)", "0"},
                   {'n', "SIN(1.0)", "0.841470984807897"},
                   {'n', "TAN(0.0)", "0"},
                   {'n', "EXP(0.0)", "1"},
                   {'n', "EXP(1.0)", "2.71828182845905"},
                   {'n', "LOG(1.0)", "0"},
                   {'n', "LOG(EXP(2.0))", "2"},
                   {'n', "LOG10(1000.0)", "3"},
                   {'n', "LOG10(0.01)", "-2"},
                   {'n', "SQR(16.0)", "4"},
                   {'n', "SQR(0.0)", "0"},
                   {'n', "INT(2.7)", "2"},
                   {'n', "INT(-2.5)", "-3"},
                   {'n', "INT(-0.5)", "-1"},
                   {'n', "INT(0.5)", "0"},
                   {'n', "INT(-0.0)", "0"},
                   {'n', "FIX(2.7)", "2"},
                   {'n', "FIX(-2.7)", "-2"},
                   {'n', "FIX(-0.5)", "0"},
                   {'n', "CINT(2.5)", "2"},
                   {'n', "CINT(3.5)", "4"},
                   {'n', "CINT(-2.5)", "-2"},
                   {'n', "CINT(-3.5)", "-4"},
                   {'n', "CINT(2.6)", "3"},
                   {'n', "CINT(-2.6)", "-3"},
                   {'n', "CINT(-0.4)", "0"},
                   {'n', "CINT(1e20)", "1e+20"},
                   {'n', "SIND(30.0)", "0.5"},
                   {'n', "SIND(90.0)", "1"},
                   {'n', "SIND(180.0)", "0"},
                   {'n', "SIND(-90.0)", "-1"},
                   {'n', "SIND(720.0)", "0"},
                   {'n', "SIND(45.0)", "0.707106781186547"},
                   {'n', "COSD(60.0)", "0.5"},
                   {'n', "COSD(90.0)", "0"},
                   {'n', "COSD(180.0)", "-1"},
                   {'n', "COSD(-360.0)", "1"},
                   {'n', "COSD(45.0)", "0.707106781186548"},
                   {'n', "TAND(45.0)", "1"},
                   {'n', "TAND(-45.0)", "-1"},
                   {'n', "TAND(135.0)", "-1"},
                   {'n', "TAND(0.0)", "0"},
                   {'n', "TAND(30.0)", "0.577350269189626"},
                   {'n', "idiv(7.0, 2.0)", "3"},
                   {'n', "idiv(-7.0, 2.0)", "-3"},
                   {'n', "idiv(7.5, 2.0)", "4"},
                   {'n', "idiv(6.5, 2.0)", "3"},
                   {'n', "idiv(0.0, -2.0)", "0"},
                   {'n', "idiv(-1.0, 2.0)", "0"},
                   {'n', "idiv(9.0, 2.6)", "3"},
                   {'n', "mod(7.0, 3.0)", "1"},
                   {'n', "mod(-7.0, 3.0)", "-1"},
                   {'n', "mod(7.0, -3.0)", "1"},
                   {'n', "mod(5.5, 2.0)", "0"},
                   {'n', "mod(-4.0, 2.0)", "0"},
                   {'n', "mod(10.4, 3.0)", "1"},
                   {'n', "power(2.0, 10.0)", "1024"},
                   {'n', "power(-2.0, 3.0)", "-8"},
                   {'n', "power(-2.0, 2.0)", "4"},
                   {'n', "power(0.0, 0.0)", "1"},
                   {'n', "power(0.0, 2.0)", "0"},
                   {'n', "power(4.0, 0.5)", "2"},
                   {'n', "power(2.0, -1.0)", "0.5"},
                   {'n', "ABS(-2.5)", "2.5"},
                   {'n', "ABS(0.0)", "0"},
                   {'n', "SGN(-0.1)", "-1"},
                   {'n', "SGN(0.0)", "0"},
                   {'n', "SGN(3.0)", "1"},
               });
}

// A zero argument repeats the last value, a positive one draws the next, and a negative one gives
// a value fixed by the argument, whatever was drawn before. The size of a positive argument does
// not matter, as the two srand(7) draws show.
TEST(LibDatRandom, Values) {
  // The last case adds up 10000 draws. For even spread over 0 to 1 the sum centres on 5000 with a
  // standard deviation of about 29, so the limits of 4500 and 5500 will not fail by chance, yet
  // they catch a clearly skewed generator.
  ExpectValues({"RND"}, {
                            {'x', "double a = RND(0.0), b = RND(0.0); printf(\"%d\", a == b && a >= 0.0 && a < 1.0);",
                             "1"},
                            {'x', "double a = RND(1.0), b = RND(0.0); printf(\"%d\", a == b && prand == a);", "1"},
                            {'x', "double a = RND(-3.0), b, c; RND(1.0); b = RND(-3.0); c = RND(-4.0);"
                                  " printf(\"%d%d\", a == b, a != c);",
                             "11"},
                            {'x', "double a, b; srand(7); a = RND(1.0); srand(7); b = RND(5.0); printf(\"%d\", a == b);",
                             "1"},
                            {'x', "int i, ok = 1; double s = 0.0, r; for (i = 0; i < 10000; i++)"
                                  " { r = RND(1.0); s += r; if (r < 0.0 || r >= 1.0) ok = 0; }"
                                  " printf(\"%d%d\", ok, s > 4500.0 && s < 5500.0);",
                             "11"},
                        });
}

// Counts are rounded, so 1.6 takes two characters, and huge ones such as 1e300 are capped, because
// converting them to an integer type directly is undefined in C. Results stop at 255 characters. A
// start beyond the end outranks an empty search string: INSTR(6.0, "hello", "") is 0 while
// INSTR(3.0, "hello", "") is 3.
TEST(LibDatStrings, Values) {
  // Four LEFT_ results appear in one printf, so they must be alive together; a single static
  // buffer would print the same letter four times. STRING_ has to accept negative codes because a
  // char may be signed: byte 233 then arrives as -23, and -23 + 256 = 233.
  ExpectValues({"ASC", "CHR$", "LEFT$", "MID$", "RIGHT$", "SPACE$", "LEN", "LTRIM$", "RTRIM$", "TRIM$", "LCASE$",
                "UCASE$", "STRING$", "INSTR"},
               {
                   {'n', "ASC(\"A\")", "65"},
                   {'n', "ASC(\"abc\")", "97"},
                   {'n', "ASC(\"\\351\")", "233"},
                   {'s', "CHR_(65.0)", "[A]"},
                   {'s', "CHR_(65.4)", "[A]"},
                   {'s', "CHR_(0.0)", "[]"},
                   {'n', "(unsigned char)CHR_(255.0)[0]", "255"},
                   {'s', "LEFT_(\"hello\", 2.0)", "[he]"},
                   {'s', "LEFT_(\"hello\", 1.6)", "[he]"},
                   {'s', "LEFT_(\"hello\", 0.0)", "[]"},
                   {'s', "LEFT_(\"hello\", -1.0)", "[]"},
                   {'s', "LEFT_(\"hello\", 99.0)", "[hello]"},
                   {'s', "LEFT_(\"hello\", 1e300)", "[hello]"},
                   {'s', "LEFT_(\"\", 3.0)", "[]"},
                   {'s', "RIGHT_(\"hello\", 3.0)", "[llo]"},
                   {'s', "RIGHT_(\"hello\", 9.0)", "[hello]"},
                   {'s', "RIGHT_(\"hello\", -2.0)", "[]"},
                   {'s', "RIGHT_(\"\", 2.0)", "[]"},
                   {'s', "MID_(\"hello\", 2.0, 3.0)", "[ell]"},
                   {'s', "MID_(\"hello\", 2.0, (double)MAXSTRLEN)", "[ello]"},
                   {'s', "MID_(\"hello\", 0.0, 2.0)", "[he]"},
                   {'s', "MID_(\"hello\", -7.0, 2.0)", "[he]"},
                   {'s', "MID_(\"hello\", 5.0, 9.0)", "[o]"},
                   {'s', "MID_(\"hello\", 6.0, 1.0)", "[]"},
                   {'s', "MID_(\"hello\", 2.0, -1.0)", "[]"},
                   {'s', "MID_(\"hello\", 2.0, 0.0)", "[]"},
                   {'s', "MID_(\"hello\", 1e300, 1.0)", "[]"},
                   {'s', "MID_(\"\", 1.0, 1.0)", "[]"},
                   {'s', "SPACE_(3.0)", "[   ]"},
                   {'s', "SPACE_(0.0)", "[]"},
                   {'s', "SPACE_(-1.0)", "[]"},
                   {'i', "(int)strlen(SPACE_(1000.0))", "255"},
                   {'i', "LEN(\"\")", "0"},
                   {'i', "LEN(\"abc\")", "3"},
                   {'s', "LTRIM_(\"  a b  \")", "[a b  ]"},
                   {'s', "RTRIM_(\"  a b  \")", "[  a b]"},
                   {'s', "TRIM_(\"  a b  \")", "[a b]"},
                   {'s', "TRIM_(\"   \")", "[]"},
                   {'s', "LTRIM_(\"\")", "[]"},
                   {'s', "RTRIM_(\"x\")", "[x]"},
                   {'s', "LCASE_(\"AbC1-Z\")", "[abc1-z]"},
                   {'s', "UCASE_(\"abC1-z\")", "[ABC1-Z]"},
                   {'s', "UCASE_(\"\")", "[]"},
                   {'s', "STRING_(3.0, (double)'*')", "[***]"},
                   {'s', "STRING_(3.0, 42.0)", "[***]"},
                   {'s', "STRING_(0.0, 42.0)", "[]"},
                   {'s', "STRING_(-2.0, 42.0)", "[]"},
                   {'s', "STRING_(2.0, (double)(*\"\"))", "[]"},
                   {'s', "STRING_(2.0, (double)(*\"xyz\"))", "[xx]"},
                   {'i', "(int)strlen(STRING_(999.0, 65.0))", "255"},
                   {'n', "(unsigned char)STRING_(2.0, -23.0)[1]", "233"},
                   {'i', "INSTR(1.0, \"hello\", \"l\")", "3"},
                   {'i', "INSTR(4.0, \"hello\", \"l\")", "4"},
                   {'i', "INSTR(5.0, \"hello\", \"l\")", "0"},
                   {'i', "INSTR(1.0, \"hello\", \"z\")", "0"},
                   {'i', "INSTR(1.0, \"hello\", \"\")", "1"},
                   {'i', "INSTR(3.0, \"hello\", \"\")", "3"},
                   {'i', "INSTR(6.0, \"hello\", \"\")", "0"},
                   {'i', "INSTR(1.0, \"\", \"\")", "0"},
                   {'i', "INSTR(1.0, \"\", \"a\")", "0"},
                   {'i', "INSTR(0.0, \"hello\", \"h\")", "1"},
                   {'i', "INSTR(-5.0, \"hello\", \"h\")", "1"},
                   {'i', "INSTR(1.0, \"abc\", \"abcd\")", "0"},
                   {'i', "INSTR(1e300, \"a\", \"a\")", "0"},
                   {'i', "INSTR(1.0, \"aab\", \"ab\")", "2"},
                   {'i', "INSTR(1.0, \"hello\", \"hello\")", "1"},
                   {'x', "printf(\"%s %s %s %s\", LEFT_(\"a1\", 1.0), LEFT_(\"b2\", 1.0), LEFT_(\"c3\", 1.0),"
                         " LEFT_(\"d4\", 1.0));",
                    "a b c d"},
                   {'s', "LEFT_(LEFT_(MID_(RIGHT_(\"abcdefgh\", 6.0), 2.0, 4.0), 3.0), 2.0)", "[de]"},
                   {'x', "char big[400]; memset(big, 'q', 399); big[399] = 0;"
                         " printf(\"%d %d %d %d\", (int)strlen(LEFT_(big, 300.0)), (int)strlen(RIGHT_(big, 999.0)),"
                         " (int)strlen(TRIM_(big)), (int)strlen(UCASE_(big)));",
                    "255 255 255 255"},
               });
}

// STR_ writes a blank in place of a plus sign and uses enough digits for the text to read back as
// the same double: 0.1 stays short, while 0.1 + 0.2 needs 17 digits. The round-trip case confirms
// this through str2num, including 5e-324, the smallest positive double.
TEST(LibDatNumbersAsText, Values) {
  // VAL returns the number at the front of the text and leaves _err alone. str2num also returns
  // that number but sets _err to 1 if anything other than blanks remains, and it does not clear an
  // old 1, so callers reset _err first. HEX_ and OCT_ show negatives as 32-bit two's complement
  // and round halves to even: 10.5 gives A, 11.5 gives C.
  ExpectValues({"STR$", "VAL", "str2num", "HEX$", "OCT$"},
               {
                   {'s', "STR_(2.5)", "[ 2.5]"},
                   {'s', "STR_(-3.0)", "[-3]"},
                   {'s', "STR_(0.0)", "[ 0]"},
                   {'s', "STR_(-0.0)", "[ 0]"},
                   {'s', "STR_(1.0/3.0)", "[ 0.3333333333333333]"},
                   {'s', "STR_(0.1)", "[ 0.1]"},
                   {'s', "STR_(0.1 + 0.2)", "[ 0.30000000000000004]"},
                   {'s', "STR_(100.0)", "[ 100]"},
                   {'s', "STR_(123456.789)", "[ 123456.789]"},
                   {'s', "STR_(-0.00001)", "[-0.00001]"},
                   {'s', "STR_(1e15)", "[ 1000000000000000]"},
                   {'s', "STR_(1e16)", "[ 1E+16]"},
                   {'s', "STR_(1.5e-7)", "[ 1.5E-07]"},
                   {'s', "STR_(-1e300)", "[-1E+300]"},
                   {'s', "STR_(2147483648.0)", "[ 2147483648]"},
                   {'x', "double v[] = {1.0/3.0, 2.0/3.0, 1e-300, 123.456e50, 0.1, 5e-324};"
                         " int i, ok = 1; for (i = 0; i < 6; i++) if (str2num(STR_(v[i])) != v[i]) ok = 0;"
                         " printf(\"%d\", ok);",
                    "1"},
                   {'n', "VAL(\"  -3.5e2xyz\")", "-350"},
                   {'n', "VAL(\"12abc\")", "12"},
                   {'n', "VAL(\"abc\")", "0"},
                   {'n', "VAL(\"\")", "0"},
                   {'n', "VAL(\"1D3\")", "1000"},
                   {'n', "VAL(\"1e\")", "1"},
                   {'n', "VAL(\".5\")", "0.5"},
                   {'n', "VAL(\"0x10\")", "0"},
                   {'x', "_err = 7; VAL(\"x\"); printf(\"%d\", _err);", "7"},
                   {'e', "str2num(\"42\")", "42 0"},
                   {'e', "str2num(\" -1.5 \")", "-1.5 0"},
                   {'e', "str2num(\"\\t+7\\t\")", "7 0"},
                   {'e', "str2num(\"\")", "0 0"},
                   {'e', "str2num(\"   \")", "0 0"},
                   {'e', "str2num(\"1e3\")", "1000 0"},
                   {'e', "str2num(\"2.5D-1\")", "0.25 0"},
                   {'e', "str2num(\"5.\")", "5 0"},
                   {'e', "str2num(\".25\")", "0.25 0"},
                   {'e', "str2num(\"abc\")", "0 1"},
                   {'e', "str2num(\"12x\")", "12 1"},
                   {'e', "str2num(\"+\")", "0 1"},
                   {'e', "str2num(\".\")", "0 1"},
                   {'e', "str2num(\"1 2\")", "1 1"},
                   {'e', "str2num(\"1e+\")", "1 1"},
                   {'e', "str2num(\"0x10\")", "0 1"},
                   {'e', "str2num(\"inf\")", "0 1"},
                   {'x', "_err = 1; str2num(\"5\"); printf(\"%d\", _err);", "1"},
                   {'s', "HEX_(255.0)", "[FF]"},
                   {'s', "HEX_(0.0)", "[0]"},
                   {'s', "HEX_(-1.0)", "[FFFFFFFF]"},
                   {'s', "HEX_(10.5)", "[A]"},
                   {'s', "HEX_(11.5)", "[C]"},
                   {'s', "HEX_(4294967295.0)", "[FFFFFFFF]"},
                   {'s', "HEX_(-2147483648.0)", "[80000000]"},
                   {'s', "OCT_(8.0)", "[10]"},
                   {'s', "OCT_(-1.0)", "[37777777777]"},
                   {'s', "OCT_(0.4)", "[0]"},
               });
}

// DOW takes day, month and year in that order. Monday is 1 and Saturday 6, as 22 December 2025 and
// 1 January 2000 show. DATE_, TIME_ and TIMER depend on the clock, so only their form or range is
// checked, with room for a leap second in the last two.
TEST(LibDatEnvironDate, Values) {
  // The env -i prefix clears the inherited environment, so the program sees three variables in a
  // known order and EnvN_(1.0) can be checked exactly. NV_LONG with its name, equals sign and
  // value is 8 + 300 = 308 characters long, hence the cut to 255. Position 4 is past the end and
  // gives an empty string.
  ExpectValues({"ENVIRON$", "DOW", "DATE$", "TIME$", "TIMER"},
               {
                   {'s', "EnvS_(\"NV_A\")", "[one]"},
                   {'s', "EnvS_(\"NV_B\")", "[two=2]"},
                   {'s', "EnvS_(\"NV_UNSET\")", "[]"},
                   {'s', "EnvS_(\"\")", "[]"},
                   {'s', "EnvN_(1.0)", "[NV_A=one]"},
                   {'s', "EnvN_(2.0)", "[NV_B=two=2]"},
                   {'i', "(int)strlen(EnvN_(3.0))", "255"},
                   {'s', "EnvN_(4.0)", "[]"},
                   {'s', "EnvN_(0.0)", "[]"},
                   {'s', "EnvN_(-1.0)", "[]"},
                   {'s', "EnvN_(1e300)", "[]"},
                   {'n', "DOW(1.0, 1.0, 2000.0)", "6"},
                   {'n', "DOW(22.0, 12.0, 2025.0)", "1"},
                   {'n', "DOW(29.0, 2.0, 2024.0)", "4"},
                   {'n', "DOW(4.0, 7.0, 1776.0)", "4"},
                   {'n', "DOW(1.0, 1.0, 1.0)", "1"},
                   {'n', "DOW(31.0, 12.0, 9999.0)", "5"},
                   {'n', "DOW(29.0, 2.0, 2000.0)", "2"},
                   {'s', "DATE_(1.0)", "~\\[(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])-[0-9]{4}\\]"},
                   {'s', "TIME_(1.0)", "~\\[([01][0-9]|2[0-3]):[0-5][0-9]:[0-6][0-9]\\]"},
                   {'x', "double t = TIMER(1.0); printf(\"%d\", t >= 0.0 && t < 86401.0);", "1"},
               },
               "env -i NV_A=one NV_B=two=2 NV_LONG=" + std::string(300, 'v'));
}

// File number n is held in fdList[n - 1], and a null slot is free. FREEFILE gives the lowest free
// number, so emptying slot 0 brings it back to 1 while slot 1 is still in use.
TEST(LibDatFiles, EofLofFreefile) {
  // These cases form one sequence over the same files and must keep their order. LOF counts the 4
  // bytes of "abc\n" while they may still be buffered, and it leaves the read position alone, as
  // the b read after it shows. eof is already 1 once the last byte is taken, without a failed read
  // first.
  ExpectValues({"EOF", "LOF", "FREEFILE"},
               {
                   {'n', "FREEFILE(1.0)", "1"},
                   {'x', "fdList[0] = fopen(\"t.txt\", \"w\"); fputs(\"abc\\n\", fdList[0]);"
                         " printf(\"%g %g\", LOF(1.0), FREEFILE(1.0));",
                    "4 2"},
                   {'x', "fclose(fdList[0]); fdList[0] = fopen(\"t.txt\", \"r\");"
                         " printf(\"%d %g\", eof(1.0), LOF(1.0));",
                    "0 4"},
                   {'x', "int a = getc(fdList[0]); int e = eof(1.0); double l = LOF(1.0);"
                         " printf(\"%c%d%g%c\", a, e, l, getc(fdList[0]));",
                    "a04b"},
                   {'x', "getc(fdList[0]); getc(fdList[0]); printf(\"%d\", eof(1.0));", "1"},
                   {'x', "fdList[1] = fopen(\"empty.txt\", \"w\"); fclose(fdList[1]);"
                         " fdList[1] = fopen(\"empty.txt\", \"r\"); printf(\"%d %g %g\", eof(2.0), LOF(2.0),"
                         " FREEFILE(1.0));",
                    "1 0 3"},
                   {'x', "fdList[0] = 0; printf(\"%g\", FREEFILE(1.0));", "1"},
               });
}

// Each case must stop the program with status 1 and exactly this message on
// the standard error stream, before anything after it runs.
struct StopCase {
  // The statement runs between two prints, before and after. It must contain no newline-dependent
  // output of its own, since standard output is compared exactly.
  const char* code;
  // The full text on standard error. It starts with a newline and has none at the end.
  const char* message;
};

// Several entries sit right at a limit. mod(1.0, 0.4) divides by zero because 0.4 rounds to 0,
// HEX_(4294967296.0) is one above the largest 32-bit value, and eof(3.0) uses a number in range
// with no file open. The last entry fills each slot of fdList with stdout, so FREEFILE finds none
// free.
const StopCase kStops[] = {
    {"SQR(-1.0);", "\nIllegal function call in SQR"},
    {"LOG(0.0);", "\nIllegal function call in LOG"},
    {"LOG(-1.0);", "\nIllegal function call in LOG"},
    {"LOG10(0.0);", "\nIllegal function call in LOG10"},
    {"EXP(1000.0);", "\nOverflow in EXP"},
    {"idiv(1.0, 0.0);", "\nDivision by zero"},
    {"mod(1.0, 0.4);", "\nDivision by zero"},
    {"power(0.0, -1.0);", "\nDivision by zero"},
    {"power(-8.0, 1.0/3.0);", "\nIllegal function call in power"},
    {"power(10.0, 400.0);", "\nOverflow in power"},
    {"TAND(90.0);", "\nDivision by zero in TAND"},
    {"TAND(-90.0);", "\nDivision by zero in TAND"},
    {"ASC(\"\");", "\nIllegal function call in ASC: empty string"},
    {"CHR_(256.0);", "\nIllegal function call in CHR$"},
    {"CHR_(-1.0);", "\nIllegal function call in CHR$"},
    {"STRING_(3.0, 300.0);", "\nIllegal function call in STRING$"},
    {"HEX_(4294967296.0);", "\nOverflow in HEX$"},
    {"OCT_(-3e9);", "\nOverflow in OCT$"},
    {"DOW(30.0, 2.0, 2023.0);", "\nIllegal function call in DOW"},
    {"DOW(29.0, 2.0, 1900.0);", "\nIllegal function call in DOW"},
    {"DOW(1.0, 13.0, 2000.0);", "\nIllegal function call in DOW"},
    {"DOW(0.0, 1.0, 2000.0);", "\nIllegal function call in DOW"},
    {"DOW(1.0, 1.0, 0.0);", "\nIllegal function call in DOW"},
    {"eof(0.0);", "\nBad File Number(0) in EOF"},
    {"eof(256.0);", "\nBad File Number(256) in EOF"},
    {"eof(3.0);", "\nBad File Number(3) in EOF"},
    {"LOF(2.0);", "\nBad File Number(2) in LOF"},
    {"LOF(-1e300);", "\nBad File Number(-1e+300) in LOF"},
    {"{ int i; for (i = 0; i < MAXFILENUM; i++) fdList[i] = stdout; FREEFILE(1.0); }", "\nToo many files"},
};

TEST(LibDatStops, ErrorsStopTheProgram) {
  // One program holds all the stops, each guarded by its index in kStops, which is passed as the
  // first argument. This avoids a compilation per case while each stop still gets its own process.
  std::string body;
  for (size_t i = 0; i < sizeof kStops / sizeof kStops[0]; ++i)
    body += "  if (strcmp(which, \"" + std::to_string(i) + "\") == 0) { printf(\"before\"); " + kStops[i].code +
            " printf(\"after\"); }\n";
  for (const auto& cc : Compilers()) {
    SCOPED_TRACE(cc);
    CProgram prog({"SQR", "LOG", "LOG10", "EXP", "idiv", "power", "TAND", "ASC", "CHR$", "STRING$", "HEX$", "OCT$",
                   "DOW", "EOF", "LOF", "FREEFILE"},
                  body, cc);
    ASSERT_TRUE(prog.compiled()) << prog.output();
    for (size_t i = 0; i < sizeof kStops / sizeof kStops[0]; ++i) {
      RunResult r = prog.Run(std::to_string(i));
      EXPECT_EQ(r.status, 1) << kStops[i].code;
      // The word before was printed without a newline and may still be in the stdio buffer when
      // the error occurs. Seeing it here means the stop flushed its output on the way out, as
      // exit() does, and the missing after means nothing further ran.
      EXPECT_EQ(r.out, "before") << kStops[i].code;
      EXPECT_EQ(r.err, kStops[i].message) << kStops[i].code;
    }
  }
}

// ---------------------------------------------------------------------------
// The reading routines under the console INPUT loop that the translator
// generates, and in the file forms.

// Console INPUT of the given items ("A" numeric, "A_" string), then one line
// with the values read.
std::string ConsoleInput(const std::vector<std::string>& items) {
  // The generated loop acts on what the reading routines leave in _err: 1 means the item was bad,
  // 2 that it ended at a comma, 3 that it ended with the line or the input. It repeats until each
  // item is accepted and nothing is left over.
  std::string s =
      "\n  { int ok;"
      "\n    do{"
      "\n       ok = 1;"
      "\n       _err = 0;"
      "\n       printf(\"\\n%s \",\"?\");";
  for (const auto& v : items) {
    // After a bad item the remaining reads are skipped, so that the flush below starts where
    // reading broke off and later items do not consume the next line.
    s += "\n       if(ok == 1) {";
    // A name that ends in an underscore is a string variable and is filled through a pointer by
    // getstr. Other names are doubles and take the return value of getnum.
    s += v.back() == '_' ? "\n         getstr(stdin," + v + ");" : "\n         " + v + " = getnum(stdin);";
    s += "\n         ok = (_err==1)?0:1;}";
  }
  // A value of 2 after the last item means that a comma followed it, so the line holds too many
  // values. With "1,2,3\n" and two items, the 2 ends at a comma, the rest of the line is dropped
  // and the question is asked again. The flush may stop at the '\r' of a CR LF pair; the
  // "x,y\r\n1,2\r\n" case checks that the next try still gets its own line.
  s += "\n       if(ok == 0 || _err == 2) {"
       "\n         int c;"
       "\n         printf(\"\\nInvalid entry. Redo from start\\n\");"
       "\n         while((c=getc(stdin)) != EOF && c!='\\n' && c!='\\r')"
       "\n          /*Flush rest of input line */;"
       "\n         ok = 0;"
       "\n       }"
       "\n    }while(ok == 0);"
       "\n  }\n";
  // The equals sign separates the dialogue from the values in the expected output, and it appears
  // only once the loop has accepted a line.
  s += "  printf(\"\\n=\");\n";
  for (const auto& v : items)
    s += v.back() == '_' ? "  printf(\"[%s]\", " + v + ");\n" : "  printf(\"%g \", " + v + ");\n";
  return s;
}

// The shape is passed to the program as its argument and must match one of the names that
// InputProgram compares with. The input goes to standard input, except for shape F, where it
// becomes the content of in.txt.
struct InputCase {
  const char* shape;  // which INPUT statement
  std::string input;
  std::string out;    // what the program prints
  bool past = false;  // then stopped by "Input past end" (status 1)
};

// Both texts must match what ConsoleInput makes the program print, character for character. The
// leading newline belongs to the prompt, so it appears again before each repeated question.
const std::string kAsk = "\n? ";
const std::string kRedo = "\nInvalid entry. Redo from start\n";

// End of input completes a value that has begun, so "4" without a newline is accepted, but nothing
// left to read stops the program. An empty item counts as 0 or an empty string, so "1," gives 1
// and 0, whereas "1" alone is one item short and is asked again. Over-long strings are cut to 255
// characters; an over-long number is refused.
std::vector<InputCase> InputCases() {
  return {
      {"A", "5\n", kAsk + "\n=5 "},
      {"A", "  -2.5e1  \n", kAsk + "\n=-25 "},
      {"A", "\t7\t\n", kAsk + "\n=7 "},
      {"A", "\n", kAsk + "\n=0 "},
      {"A", "abc\n7\n", kAsk + kRedo + kAsk + "\n=7 "},
      {"A", "1,2\n3\n", kAsk + kRedo + kAsk + "\n=3 "},
      {"A", "", kAsk, true},
      {"A", "4", kAsk + "\n=4 "},
      {"A", "5\r\n", kAsk + "\n=5 "},
      {"A", "1.5D2\n", kAsk + "\n=150 "},
      {"A", "12 34\n9\n", kAsk + kRedo + kAsk + "\n=9 "},
      {"A", std::string(300, '1') + "\n8\n", kAsk + kRedo + kAsk + "\n=8 "},
      {"A", "abc", kAsk + kRedo + kAsk, true},
      {"AB", "1,2\n", kAsk + "\n=1 2 "},
      {"AB", " 1 , 2 \n", kAsk + "\n=1 2 "},
      {"AB", "1\n2,3\n", kAsk + kRedo + kAsk + "\n=2 3 "},
      {"AB", "x,2\n3,4\n", kAsk + kRedo + kAsk + "\n=3 4 "},
      {"AB", "1,y\n3,4\n", kAsk + kRedo + kAsk + "\n=3 4 "},
      {"AB", "1,2,3\n4,5\n", kAsk + kRedo + kAsk + "\n=4 5 "},
      {"AB", "1,\n", kAsk + "\n=1 0 "},
      {"AB", ",\n", kAsk + "\n=0 0 "},
      {"AB", "1", kAsk + kRedo + kAsk, true},
      {"AB", "1,", kAsk + "\n=1 0 "},
      {"AB", "abc\r\n1,2\r\n", kAsk + kRedo + kAsk + "\n=1 2 "},
      {"AB", "x,y\r\n1,2\r\n", kAsk + kRedo + kAsk + "\n=1 2 "},
      {"AB", "1\r\n2,3\r\n", kAsk + kRedo + kAsk + "\n=2 3 "},
      {"SS", "hello, world\n", kAsk + "\n=[hello][world]"},
      {"SS", "\"a,b\" , \"c\"\n", kAsk + "\n=[a,b][c]"},
      {"SS", "\"quoted\"junk,x\n", kAsk + "\n=[quoted][x]"},
      {"SS", "  a  b  ,  c  \n", kAsk + "\n=[a  b][c]"},
      {"SS", "\"open,x\nq,r\n", kAsk + kRedo + kAsk + "\n=[q][r]"},
      {"SS", "\" pad \",\"\"\n", kAsk + "\n=[ pad ][]"},
      {"SS", ",\n", kAsk + "\n=[][]"},
      {"SS", "one\n", kAsk + kRedo + kAsk, true},
      {"SS", "one,", kAsk + "\n=[one][]"},
      {"SS", "a,b,c\nd,e\n", kAsk + kRedo + kAsk + "\n=[d][e]"},
      {"SS", std::string(300, 'x') + ",y\n", kAsk + "\n=[" + std::string(255, 'x') + "][y]"},
      {"SS", "\"" + std::string(300, 'z') + "\",y\n", kAsk + "\n=[" + std::string(255, 'z') + "][y]"},
      {"SS", "a\r\n", kAsk + kRedo + kAsk, true},
      {"AS", "abc,def\n3,xyz\n", kAsk + kRedo + kAsk + "\n=3 [xyz]"},
      {"AS", "3,\"x, y\"\n", kAsk + "\n=3 [x, y]"},
      {"L", "first line, with \"comma\"\r\nsecond\n", "\n=[first line, with \"comma\"][second]"},
      {"L", "", "", true},
      {"L", "only\n", "", true},
      {"L", "only\n\n", "\n=[only][]"},
      {"L", std::string(300, 'w') + "\nnext\n", "\n=[" + std::string(255, 'w') + "][next]"},
      {"L", "a\rb\n", "\n=[a][b]"},
      {"L", "\n\n", "\n=[][]"},
      {"F", "1, two\n3\n", "1/2 [two]/3 3/3"},
      {"F", "1\n\"x,y\"\n3", "1/3 [x,y]/3 3/3"},
      {"F", "", "0/0 []/0 0/0"},
      {"F", "abc\n7, z\n", "0/1 [7]/2 0/1"},
      {"F", "4,5,6\n", "4/2 [5]/2 6/3"},
  };
}

// The variables are declared once at the top of the body and shared by the shapes, of which a run
// executes just one. A new shape needs a branch here as well as its cases in InputCases.
std::string InputProgram() {
  std::string s = "  double A = 0, B = 0; char A_[MAXSTRLEN+1] = \"\", B_[MAXSTRLEN+1] = \"\";\n";
  s += "  if (strcmp(which, \"A\") == 0) {\n" + ConsoleInput({"A"}) + "  }\n";
  s += "  if (strcmp(which, \"AB\") == 0) {\n" + ConsoleInput({"A", "B"}) + "  }\n";
  s += "  if (strcmp(which, \"SS\") == 0) {\n" + ConsoleInput({"A_", "B_"}) + "  }\n";
  s += "  if (strcmp(which, \"AS\") == 0) {\n" + ConsoleInput({"A", "B_"}) + "  }\n";
  s += "  if (strcmp(which, \"L\") == 0) {\n"
       "    getline(stdin, A_); getline(stdin, B_); printf(\"\\n=[%s][%s]\", A_, B_);\n  }\n";
  // For a file, reading carries on across lines: after _err 3 the next call takes the next line,
  // where the console loop would ask again. Each value is printed with its _err before the next
  // call, since that call sets _err anew. For "1, two\n3\n" this gives 1/2, [two]/3 and 3/3.
  s += "  if (strcmp(which, \"F\") == 0) {\n"
       "    FILE *f = fopen(\"in.txt\", \"r\");\n"
       "    A = getnum(f); printf(\"%g/%d \", A, _err);\n"
       "    getstr(f, A_); printf(\"[%s]/%d \", A_, _err);\n"
       "    B = getnum(f); printf(\"%g/%d\", B, _err);\n"
       "    fclose(f);\n  }\n";
  return s;
}

TEST(LibDatInput, ConsoleAndFileReading) {
  for (const auto& cc : Compilers()) {
    SCOPED_TRACE(cc);
    CProgram prog({"getnum", "getstr", "getline"}, InputProgram(), cc);
    ASSERT_TRUE(prog.compiled()) << prog.output();
    for (const auto& c : InputCases()) {
      // The input is cut to 60 characters in the trace because some cases contain lines of more
      // than 300.
      SCOPED_TRACE(std::string("shape ") + c.shape + ", input [" + c.input.substr(0, 60) + "]");
      RunResult r;
      if (std::string(c.shape) == "F") {
        // The file is replaced before each F run, since the folder and whatever the previous case
        // wrote are shared by the runs of one compiled program.
        prog.dir().write("in.txt", c.input);
        r = prog.Run("F");
      } else {
        // The question loop repeats until its input is accepted, so a reading error could keep it
        // going without end. The time limit turns that into a nonzero status and a failed case
        // instead of a hanging test.
        r = RunIn(prog.dir().path(), "timeout 10 ./prog " + std::string(c.shape), c.input);
      }
      EXPECT_EQ(r.status, c.past ? 1 : 0) << r.err;
      // Standard error is compared in both situations, so a run that ends normally must also have
      // written nothing there.
      EXPECT_EQ(r.err, c.past ? "\nInput past end" : "");
      EXPECT_EQ(r.out, c.out);
    }
  }
}

// LINE INPUT after INPUT reads the next line: INPUT consumed its line end.
TEST(LibDatInput, LineInputAfterInputStartsOnTheNextLine) {
  // The first input line ends in CR LF on purpose. If INPUT stopped at the '\r' and the '\n' were
  // then taken as a line of its own, getline would return an empty string and the output would end
  // in [] instead of [the line].
  std::string body = "  double A = 0, B = 0; char A_[MAXSTRLEN+1] = \"\";\n" + ConsoleInput({"A", "B"}) +
                     "  getline(stdin, A_); printf(\"[%s]\", A_);\n";
  for (const auto& cc : Compilers()) {
    SCOPED_TRACE(cc);
    CProgram prog({"getnum", "getline"}, body, cc);
    ASSERT_TRUE(prog.compiled()) << prog.output();
    RunResult r = prog.Run("", "1,2\r\nthe line\n");
    EXPECT_EQ(r.out, kAsk + "\n=1 2 [the line]");
  }
}

// ---------------------------------------------------------------------------
// LEFT$, MID$ and INSTR take short cuts (memchr over no more than the
// part could reach, a few characters of LEFT$ copied without measuring
// the string, a comparison in place before strstr); their results are
// those of the earlier versions (which ran strlen over the whole string,
// or strncmp at every position), kept here as the expectation, on every
// combination of edge strings and counts: 0, negative, halves, past the
// end, huge, NaN, empty strings, strings of 200 to 255 characters, counts
// and positions on both sides of the short cuts' limits (32 characters,
// MAXSTRLEN + 1 positions). The bytes after each string's end are not NUL,
// so that reading past the end shows.

const char* const kOldStringRoutines =
    "char *OLD_LEFT(char *s, double n)\n"
    "{\n"
    "    static char ring[1][MAXSTRLEN + 1];\n"
    "    static int next = 0;\n"
    "    char *r = ring[next];\n"
    "    size_t len = strlen(s);\n"
    "    size_t k = 0;\n"
    "    next = (next + 1) % 1;\n"
    "    if (n > 0.0)\n"
    "        k = (n < (double)MAXSTRLEN) ? (size_t)(n + 0.5) : (size_t)MAXSTRLEN;\n"
    "    if (k > len)\n"
    "        k = len;\n"
    "    memmove(r, s, k);\n"
    "    r[k] = '\\0';\n"
    "    return r;\n"
    "}\n"
    "char *OLD_MID(char *s, double p, double l)\n"
    "{\n"
    "    static char ring[1][MAXSTRLEN + 1];\n"
    "    static int next = 0;\n"
    "    char *r = ring[next];\n"
    "    size_t len = strlen(s);\n"
    "    size_t start = 1;\n"
    "    size_t k = 0;\n"
    "    next = (next + 1) % 1;\n"
    "    if (p >= 1.0)\n"
    "        start = (p < (double)len + 1.0) ? (size_t)(p + 0.5) : len + 1;\n"
    "    if (l > 0.0)\n"
    "        k = (l < (double)MAXSTRLEN) ? (size_t)(l + 0.5) : (size_t)MAXSTRLEN;\n"
    "    if (start > len)\n"
    "        k = 0;\n"
    "    else if (k > len - start + 1)\n"
    "        k = len - start + 1;\n"
    "    if (k > 0)\n"
    "        memmove(r, s + start - 1, k);\n"
    "    r[k] = '\\0';\n"
    "    return r;\n"
    "}\n"
    "int OLD_INSTR(double start, char *a, char *b)\n"
    "{\n"
    "    size_t la = strlen(a);\n"
    "    size_t lb = strlen(b);\n"
    "    size_t i = 0;\n"
    "    if (start >= (double)la + 0.5)\n"
    "        return 0;\n"
    "    if (start >= 1.0)\n"
    "        i = (size_t)(start + 0.5) - 1;\n"
    "    if (lb == 0)\n"
    "        return (int)(i + 1);\n"
    "    for (; i + lb <= la; i++)\n"
    "        if (strncmp(a + i, b, lb) == 0)\n"
    "            return (int)(i + 1);\n"
    "    return 0;\n"
    "}\n"
    "\n";

// Runs the kept and the current routines side by side on the same arguments and prints each
// difference with its indices, so a failing combination can be found in the tables. Counts round
// half up in the kept versions: 2.5 becomes 3. NaN fails their comparisons, so it acts as a count
// of 0 or a start at the first character.
TEST(LibDatStrings, SameResultsAsBeforeOnEveryEdgeCase) {
  // The OLD_ functions are declared inside the body because their definitions follow main().
  // Strings 9 to 11 are built without writing a final NUL; they rely on static storage being
  // zeroed. The fill with # starts after each terminator and ends exactly at the array's last
  // byte: 256 - (ls + 1) = 255 - ls. The old result is copied to l1 before the new routine is
  // called.
  const std::string body = R"(  char *OLD_LEFT(char *, double);
  char *OLD_MID(char *, double, double);
  int OLD_INSTR(double, char *, char *);
  static char s[12][MAXSTRLEN + 1] = {"", "a", "ab", "abc", "hello world", "aaaaab", "abcabcabd", " a b ", ""};
  static char b[12][24] = {"", "a", "b", "bc", "abd", "x", "hello world!", "o w", "aab", "xyz", "za",
                           "abcdefghijklmnopq"};
  double n[43];
  double zero = 0.0;
  int i, j, k, cases = 0, bad = 0;
  static const double fixed[42] = {-1e300, -2, -1, -0.5, 0, 0.2, 0.49, 0.5, 0.51, 1, 1.49, 1.5, 2,
                                   2.5, 3, 4, 5, 10, 11, 12, 254, 255, 255.4, 255.5, 256, 1e9,
                                   1e300, 6.5, 8, 8.5, 9, 100, 199, 200, 201, 220, 221, 257, 31.5, 32, 32.5, 33};
  for (i = 0; i < 42; i++) n[i] = fixed[i];
  n[42] = zero / zero;
  memset(s[8], 'x', MAXSTRLEN);
  s[8][MAXSTRLEN] = '\0';
  for (i = 0; i < 220; i++) s[9][i] = (char)('a' + i % 26);
  memset(s[10], 'a', 200);
  strcpy(s[10] + 200, "ab");
  memset(s[11], ' ', 254);
  s[11][127] = 'o';
  for (i = 0; i < 12; i++) {
    size_t ls = strlen(s[i]), lb = strlen(b[i]);
    memset(s[i] + ls + 1, '#', MAXSTRLEN - ls);
    memset(b[i] + lb + 1, '#', 23 - lb);
  }
  for (i = 0; i < 12; i++)
    for (j = 0; j < 43; j++) {
      char l1[MAXSTRLEN + 1];
      strcpy(l1, OLD_LEFT(s[i], n[j]));
      cases++;
      if (strcmp(l1, LEFT_(s[i], n[j])) != 0) { bad++; printf("LEFT$ %d %g\n", i, n[j]); }
      for (k = 0; k < 43; k++) {
        strcpy(l1, OLD_MID(s[i], n[j], n[k]));
        cases++;
        if (strcmp(l1, MID_(s[i], n[j], n[k])) != 0) { bad++; printf("MID$ %d %g %g\n", i, n[j], n[k]); }
      }
      for (k = 0; k < 12; k++) {
        cases++;
        if (OLD_INSTR(n[j], s[i], b[k]) != INSTR(n[j], s[i], b[k])) { bad++; printf("INSTR %g %d %d\n", n[j], i, k); }
        cases++;
        if (OLD_INSTR(n[j], b[k], s[i]) != INSTR(n[j], b[k], s[i])) { bad++; printf("INSTR %g b%d s%d\n", n[j], k, i); }
      }
    }
  printf("%d cases, %d differ\n", cases, bad);)";
  for (const auto& cc : Compilers()) {
    SCOPED_TRACE(cc);
    CProgram prog({"LEFT$", "MID$", "INSTR"}, body, cc, kOldStringRoutines);
    ASSERT_TRUE(prog.compiled()) << prog.output();
    RunResult r = prog.Run();
    EXPECT_EQ(r.status, 0) << r.err;
    // The count proves that the loops ran in full. Each of the 12 * 43 = 516 pairs of string and
    // number makes 1 LEFT$, 43 MID$ and 2 * 12 INSTR comparisons, 68 together, and 516 * 68 =
    // 35088. Adding a string or a number to the tables changes this figure.
    EXPECT_EQ(r.out, "35088 cases, 0 differ\n");
  }
}

}  // namespace
