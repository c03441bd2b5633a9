// -g: #line directives. The C with -g is the C without it plus directive
// lines; each directive back to the C file names the true line after it; the
// C compiler, AddressSanitizer and gdb name prog.bas lines; --line-file=PATH
// names the BASIC file; novik-run passes -g by default (and --no-lines).
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

const char* const kPrograms[] = {
    "X = 1\nY = 2\nZ = X + Y\nPRINT Z\n",
    "DIM A(3)\nI = 40\nA(1) = 1\nDEF FNF(X) = X * 2\nPRINT FNF(I); \"done\"\nA$ = \"x\" + STR$(I)\nPRINT A$\n",
    "FOR I = 1 TO 3\n  IF I = 2 THEN\n    PRINT \"two\"\n  ELSE\n    PRINT I\n  END IF\nNEXT I\nDATA 1, 2\nREAD A, B\nPRINT A + B\n",
    "GOSUB 100\nEND\n100 PRINT \"sub\"\nRETURN\n",
};

std::string WithoutDirectives(const std::string& c) {
  std::string out;
  bool first = true;
  for (const std::string& line : Lines(c)) {
    if (line.rfind("#line ", 0) == 0) continue;
    if (!first) out += "\n";
    out += line;
    first = false;
  }
  return out;
}

// Every `#line N "prog.c"` stands on line N - 1; no mark byte is left.
void ExpectTrueCLines(const std::string& c) {
  std::vector<std::string> lines = Lines(c);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.rfind("#line ", 0) == 0 && l.find("\"prog.c\"") != std::string::npos) {
      EXPECT_EQ(l, "#line " + std::to_string(i + 2) + " \"prog.c\"");
    }
  }
  EXPECT_EQ(c.find('\001'), std::string::npos);
  EXPECT_EQ(c.find('\002'), std::string::npos);
}

TEST(DebugLines, DirectivesAreAllThatIsAdded) {
  for (const char* basic : kPrograms) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"-x"}}) {
      Translation plain = Translate(basic, args);
      std::vector<std::string> g = args;
      g.push_back("-g");
      Translation debug = Translate(basic, g);
      ASSERT_TRUE(plain.c_exists && debug.c_exists) << basic;
      EXPECT_EQ(debug.run.out, plain.run.out);
      EXPECT_EQ(debug.run.err, plain.run.err);
      EXPECT_NE(debug.c.find(" \"prog.bas\"\n"), std::string::npos) << basic;
      EXPECT_EQ(WithoutDirectives(debug.c), plain.c) << basic;
      ExpectTrueCLines(debug.c);
    }
  }
}

// Quotes and backslashes of the name become "_": gcc would copy them
// undecoded into its assembler text (see FaultsE2E.LineDirectiveNamesAnyFileName).
TEST(DebugLines, LineFileIsAValidCString) {
  Translation t = Translate("X = 1\n", {"-g", "--line-file=my \"odd\\dir/p.bas"});
  EXPECT_NE(t.c.find("\n#line 1 \"my _odd_dir/p.bas\"\n"), std::string::npos) << t.c;
  EXPECT_EQ(t.run.err, "");
}

struct CompilerCase {
  const char* basic;
  const char* flags;    // extra compiler options
  const char* expect;   // in the compiler's or the program's messages
};

// The C compiler's error and AddressSanitizer's report name the BASIC line.
TEST(DebugLines, CompilerAndSanitizerNameTheBasicLine) {
  const CompilerCase cases[] = {
      // every accepted program compiles: a macro given to the compiler breaks line 2
      {"X = 1\nZZ = 2\nPRINT X\n", "-DZZ=+", "prog.bas:2:"},
      {"DIM A(3)\nI = 4\nA(I) = 1\nPRINT A(1)\n", "-g -fsanitize=address", "prog.bas:3"},
  };
  for (const char* cc : {"gcc", "clang"}) {
    if (!HaveCompiler(cc)) continue;
    for (const CompilerCase& c : cases) {
      TempDir dir;
      Translation t = TranslateIn(dir, c.basic, {"-g"});
      ASSERT_TRUE(t.c_exists) << c.basic << t.run.err;
      std::string cmd = std::string(cc) + " -std=c89 -D_XOPEN_SOURCE=600 -I" + ShellQuote(NOVIK_COMPAT) + " " +
                        c.flags + " -o prog prog.c -lm";
      RunResult r = RunIn(dir.path(), cmd);
      std::string messages = r.out + r.err;
      if (r.status == 0) {
        RunResult run = RunIn(dir.path(), "ASAN_OPTIONS=detect_leaks=0 timeout 20 ./prog");
        messages += run.err;
      }
      EXPECT_NE(messages.find(c.expect), std::string::npos) << cc << " " << c.basic << messages;
    }
  }
}

TEST(DebugLines, GdbStopsAtTheBasicLine) {
  TempDir dir;
  if (RunIn(dir.path(), "command -v gdb >/dev/null 2>&1").status != 0) GTEST_SKIP() << "no gdb";
  for (const char* cc : {"gcc", "clang"}) {
    if (!HaveCompiler(cc)) continue;
    Translation t = TranslateIn(dir, "X = 1\nY = 2\nZ = X + Y\nPRINT Z\n", {"-g"});
    ASSERT_TRUE(t.c_exists);
    RunResult c = RunIn(dir.path(), std::string(cc) + " -std=c89 -D_XOPEN_SOURCE=600 -g -O0 -I" +
                                        ShellQuote(NOVIK_COMPAT) + " -o prog prog.c -lm");
    ASSERT_EQ(c.status, 0) << c.err;
    RunResult g = RunIn(dir.path(), "timeout 60 gdb -nx -batch -ex 'break prog.bas:3' -ex run -ex 'print X' ./prog");
    EXPECT_NE(g.out.find("prog.bas:3"), std::string::npos) << cc << g.out << g.err;
    EXPECT_NE(g.out.find("3\tZ = X + Y"), std::string::npos) << cc << g.out;
    EXPECT_NE(g.out.find("$1 = 1"), std::string::npos) << cc << g.out;
  }
}

std::string Runner(const std::string& args) {
  return "NOVIK=" + ShellQuote(NOVIK_BIN) + " NOVIK_LIB=" + ShellQuote(NOVIK_LIBDAT) + " " +
         ShellQuote(std::string(NOVIK_SOURCE_DIR) + "/tools/novik-run") + " " + args;
}

// novik-run names the user's source (by its absolute path) in compiler
// errors; --no-lines goes back to the C file's own lines.
TEST(DebugLines, NovikRunNamesTheUsersSource) {
  TempDir dir;
  dir.write("my prog.bas", "X = 1\nZZ = 2\n");  // CFLAGS makes ZZ a macro: line 2 fails
  RunResult r = RunIn(dir.path(), "CFLAGS=-DZZ=+ " + Runner("'my prog.bas'"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(dir.file("my prog.bas") + ":2:"), std::string::npos) << r.err;
  RunResult plain = RunIn(dir.path(), "CFLAGS=-DZZ=+ " + Runner("--no-lines 'my prog.bas'"));
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.err.find("my prog.bas:2:"), std::string::npos) << plain.err;
  EXPECT_NE(plain.err.find("prog.c:"), std::string::npos) << plain.err;
  RunResult help = RunIn(dir.path(), Runner("--help"));
  EXPECT_NE(help.out.find("--no-lines"), std::string::npos);
}

// docs/DEBUGGING.md: its program, kept by novik-run with -e and -k, and the
// gdb session it shows give the lines the guide shows (paths aside), with
// gcc and with clang.
std::string Guide() {
  std::ifstream in(std::string(NOVIK_SOURCE_DIR) + "/docs/DEBUGGING.md");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(DebugLines, TheDebuggingGuideHolds) {
  TempDir dir;
  if (RunIn(dir.path(), "command -v gdb >/dev/null 2>&1").status != 0) GTEST_SKIP() << "no gdb";
  const std::string guide = Guide();
  size_t start = guide.find("```basic\n");
  ASSERT_NE(start, std::string::npos);
  start += 9;
  dir.write("stats.bas", guide.substr(start, guide.find("```", start) - start));
  struct Step {
    const char* command;  // a gdb command of the guide
    const char* shown;    // the line gdb prints for it ("" for none to check)
  };
  const Step steps[] = {
      {"break stats.bas:7", ""},
      {"run", "7\t  TOTAL = TOTAL + SCORES(I)"},
      {"print I", "$1 = 1"},
      {"next", "5\tFOR I = 1 TO 5"},
      {"print SCORES", "$2 = {0, 7, 0, 0, 0, 0}"},
      {"print NAMES_[1]", "$3 = \"ann\", '\\000' <repeats 252 times>"},
      {"printf \"%s\\n\", NAMES_[1]", "ann"},
      {"delete 1", ""},
      {"break main:_100", ""},
      {"continue", "12\t100 PRINT \"best: \"; NAMES$(1)"},
      {"print rsptr", "$4 = 1"},
      {"print FNAVG(TOTAL, 5)", "$5 = 6.7999999999999998"},
  };
  for (const Step& s : steps) {
    // The guide shows the command and the line (gdb's tab as blanks).
    EXPECT_NE(guide.find("(gdb) " + std::string(s.command) + "\n"), std::string::npos) << s.command;
    std::string shown = s.shown;
    size_t tab = shown.find('\t');
    if (tab != std::string::npos) shown = shown.substr(tab + 1);
    EXPECT_NE(guide.find(shown + "\n"), std::string::npos) << shown;
  }
  for (const char* cc : {"gcc", "clang"}) {
    if (!HaveCompiler(cc)) continue;
    SCOPED_TRACE(cc);
    RunResult r = RunIn(dir.path(), std::string("CC=") + cc + " CFLAGS='-g -O0' " + Runner("-k -e stats stats.bas"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, " best:  ann\n scores : mean  6.800000 \n");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"stats", "stats.bas", "stats.c"}));
    std::string gdb = "timeout 60 gdb -nx -batch";
    for (const Step& s : steps) gdb += " -ex " + ShellQuote(s.command);
    RunResult g = RunIn(dir.path(), gdb + " ./stats </dev/null 2>&1");
    size_t at = 0;
    for (const Step& s : steps) {
      if (!*s.shown) continue;
      size_t found = g.out.find(std::string("\n") + s.shown + "\n", at);
      EXPECT_NE(found, std::string::npos) << s.command << "\n" << g.out;
      if (found != std::string::npos) at = found + 1;
    }
    RunIn(dir.path(), "rm -f stats stats.c");
  }
}

}  // namespace
