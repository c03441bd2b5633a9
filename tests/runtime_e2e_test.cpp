// Faults of generated programs that live in the runtime library and the
// platform headers, end to end: each case is translated, compiled with cc and
// clang (C89, warnings on) and run; the output, the error stream and the
// exit status are compared. Cases: ABS and SGN evaluate their argument once,
// nested string results stay valid, console input past its end stops the
// program, output that cannot be written is reported, SLEEP waits without
// spinning, and GOSUB/RETURN through the compiler's setjmp builtins.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct RunCase {
  std::string basic;
  std::string input;   // standard input of the program
  std::string out;     // its whole standard output
  int status;          // its exit status
  std::string err;     // its whole standard error
};

void ExpectRuns(const std::vector<RunCase>& cases) {
  for (const auto& cc : Compilers()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(cc + ": " + c.basic);
      Program p = RunBasic(c.basic, c.input, {}, cc);
      ASSERT_TRUE(p.tr.c_exists) << p.tr.run.err;
      ASSERT_TRUE(p.compiled) << p.cc_output;
      EXPECT_EQ(p.run.out, c.out);
      EXPECT_EQ(p.run.err, c.err);
      EXPECT_EQ(p.run.status, c.status);
    }
  }
}

// ---------------------------------------------------------------------------
// ABS and SGN

TEST(RuntimeE2E, AbsAndSgnEvaluateTheirArgumentOnce) {
  ExpectRuns({
      // A macro computed RND twice: the sign test and the result differ.
      {"N = 0\nFOR I = 1 TO 2000\nIF ABS(RND(1) - .5) < 0 THEN N = N + 1\nNEXT I\nPRINT N\n", "",
       " 0.000000 \n", 0, ""},
      {"N = 0\nFOR I = 1 TO 2000\nS = SGN(RND(1) - .5)\nIF S = 0 THEN N = N + 1\nNEXT I\nPRINT N\n", "",
       " 0.000000 \n", 0, ""},
      {"PRINT ABS(-2.5); SGN(-3); SGN(0); SGN(7); ABS(0)\n", "",
       " 2.500000  -1.000000  0.000000  1.000000  0.000000 \n", 0, ""},
      // COS asks for the macro first; the program's own ABS replaces it.
      {"PRINT COS(0); ABS(-1)\nPRINT ABS(RND(1) - 2) > 1\n", "", " 1.000000  1.000000 \n 1.000000 \n", 0, ""},
      {"PRINT ABS(-1); COS(0); SQR(4)\n", "", " 1.000000  1.000000  2.000000 \n", 0, ""},
      {"RANDOMIZE RND(1) - .5\nPRINT SGN(RND(1) + 1)\n", "", " 1.000000 \n", 0, ""},
  });
}

// ---------------------------------------------------------------------------
// String results of nested calls

std::string Nest(const std::string& fn, int n, const std::string& inner, const std::string& tail = ")") {
  std::string s = inner;
  for (int i = 0; i < n; ++i) s = fn + "(" + s + tail;
  return s;
}

TEST(RuntimeE2E, NestedStringResultsStayValid) {
  // 25 calls nested beside one more are the most that INSTR's C text holds
  // (26 give "Expression too complex"); gcc computes the lone TRIM$ first,
  // clang last, so both sides are tried.
  const std::string deep = Nest("TRIM$", 25, "A$");
  const std::string deepest = Nest("TRIM$", 29, "A$");
  ExpectRuns({
      {"PRINT INSTR(LEFT$(LEFT$(LEFT$(LEFT$(\"abc\", 3), 3), 3), 3), LEFT$(\"xyz\", 3))\n", "", " 0.000000 \n", 0,
       ""},
      {"IF TRIM$(TRIM$(TRIM$(TRIM$(\" b \")))) = TRIM$(\" a \") THEN PRINT \"same\"\n", "", "", 0, ""},
      {"IF SPACE$(LEN(SPACE$(LEN(SPACE$(LEN(SPACE$(2))))))) = SPACE$(1) THEN PRINT \"same\"\n", "", "", 0, ""},
      {"A$ = \" a \": B$ = \" b \"\nPRINT INSTR(" + deep + ", TRIM$(B$)); INSTR(TRIM$(B$), " + deep + ")\n", "",
       " 0.000000  0.000000 \n", 0, ""},
      {"A$ = \" a \": B$ = \" b \"\nPRINT INSTR(" + Nest("LCASE$", 21, "A$") + ", UCASE$(B$)); INSTR(UCASE$(B$), " +
           Nest("LCASE$", 21, "A$") + ")\n",
       "", " 0.000000  0.000000 \n", 0, ""},
      // 29 calls fill the longest text; a join tests the length of two such.
      {"A$ = \" a \": C$ = \" c \"\nD$ = " + deepest + " + " + Nest("TRIM$", 29, "C$") + "\nPRINT D$; " + deepest +
           "\n",
       "", " ac a\n", 0, ""},
      {"PRINT MID$(" + Nest("MID$", 4, "\"abcdefghijklmnop\"", ", 2)") + ", 1, 1) + LEFT$(\"z\", 1)\n", "",
       " ez\n", 0, ""},
  });
}

// ---------------------------------------------------------------------------
// Console input past its end

TEST(RuntimeE2E, ConsoleInputPastItsEndStopsTheProgram) {
  const std::string past = "\nInput past end";
  ExpectRuns({
      {"DO\nINPUT A\nPRINT A\nLOOP\n", "1\n2\n", "\n?  1.000000 \n\n?  2.000000 \n\n? ", 1, past},
      {"DO\nINPUT A$\nPRINT A$\nLOOP\n", "x", "\n?  x\n\n? ", 1, past},
      {"INPUT A\nPRINT A\n", "", "\n? ", 1, past},
      // After a comma the end of the input ends an empty last item.
      {"INPUT A, B$\nPRINT A; B$; \"|\"\nINPUT C\n", "1,", "\n?  1.000000   |\n\n? ", 1, past},
      {"INPUT A, B\nPRINT A; B\nINPUT C\n", "1,", "\n?  1.000000  0.000000 \n\n? ", 1, past},
      // Too few items at the end: asked again, then stopped.
      {"INPUT A, B\nPRINT A; B\n", "1\n", "\n? \nInvalid entry. Redo from start\n\n? ", 1, past},
      {"DO\nLINE INPUT L$\nPRINT L$\nLOOP\n", "a\n\nb", "\n a\n\n \n\n b\n", 1, past},
      // Files keep their end: EOF() tells, and reads give "" and 0.
      {"OPEN \"O\", 1, \"f.txt\"\nPRINT #1, \"1\"\nCLOSE #1\nOPEN \"I\", 1, \"f.txt\"\nINPUT #1, A\n"
       "INPUT #1, B\nLINE INPUT #1, L$\nPRINT A; B; L$; \"|\"\n",
       "", " 1.000000  0.000000   |\n", 0, ""},
  });
}

TEST(RuntimeE2E, GuessExampleEndsAtTheEndOfItsInput) {
  const std::string guess = ReadAll(std::string(NOVIK_EXAMPLES) + "/guess.bas");
  for (const auto& cc : Compilers()) {
    SCOPED_TRACE(cc);
    Program p = RunBasic(guess, "", {}, cc);
    ASSERT_TRUE(p.compiled) << p.cc_output;
    EXPECT_EQ(p.run.status, 1);
    EXPECT_EQ(p.run.err, "\nInput past end");
    p = RunBasic(guess, "1\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", {}, cc);
    EXPECT_EQ(p.run.status, 0);
    EXPECT_NE(p.run.out.find("No more tries, the number was  49"), std::string::npos) << p.run.out;
  }
}

// ---------------------------------------------------------------------------
// Output that cannot be written

struct FullCase {
  std::string basic;
  std::string err;  // the whole standard error of a run with stdout on /dev/full
  int status;
};

// Each program runs with its standard output on /dev/full (the cases that
// write files name /dev/full themselves and run with stdout kept).
void ExpectFullRuns(const std::vector<FullCase>& cases, const std::string& redirect) {
  for (const auto& cc : Compilers()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(cc + ": " + c.basic);
      TempDir dir;
      Program p = RunBasicIn(dir, c.basic, "", {}, cc);
      ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
      RunResult r = RunIn(dir.path(), "timeout 20 ./prog" + redirect);
      EXPECT_EQ(r.err, c.err);
      EXPECT_EQ(r.status, c.status);
    }
  }
}

TEST(RuntimeE2E, StandardOutputThatCannotBeWrittenIsReported) {
  ExpectFullRuns(
      {
          {"PRINT \"hello\"\n", "\nPRINT failed", 1},
          {"PRINT \"hello\"\nEND\n", "\nPRINT failed", 1},
          {"PRINT \"a\"\nX = SQR(-1)\n", "\nIllegal function call in SQR\nPRINT failed", 1},
          // A full buffer fails at a PRINT, which names its line; once only.
          {"FOR I = 1 TO 20000\nPRINT I\nNEXT I\n", "\nPRINT failed in Line-2", 1},
          {"X = 1\n", "", 0},
      },
      " > /dev/full");
}

TEST(RuntimeE2E, FilesThatCannotBeWrittenAreReportedWhereTheyAreClosed) {
  const std::string open = "OPEN \"O\", 1, \"/dev/full\"\nPRINT #1, \"x\"\n";
  ExpectFullRuns(
      {
          {open + "CLOSE #1\nPRINT \"after\"\n", "\nPRINT failed in Line-3", 1},
          {open + "CLOSE\nPRINT \"after\"\n", "\nPRINT failed in Line-3", 1},
          {open + "OPEN \"O\", 2, \"ok.txt\"\nCLOSE 2, 1\n", "\nPRINT failed in Line-4", 1},
          {open + "END\n", "\nPRINT failed", 1},
          {open, "\nPRINT failed", 1},
          {"OPEN \"O\", 1, \"ok.txt\"\nPRINT #1, \"x\"\nCLOSE #1\nCLOSE\nOPEN \"O\", 1, \"ok.txt\"\nCLOSE\n", "", 0},
      },
      " > out.txt");
}

// ---------------------------------------------------------------------------
// SLEEP n

struct Times {
  double wall = -1, cpu = -1;
};

// Runs ./prog under bash's `time` (real, user and system seconds).
Times TimedRun(const TempDir& dir, const std::string& feed) {
  RunResult r = RunIn(dir.path(), "bash -c " + ShellQuote("TIMEFORMAT='%R %U %S'; time (" + feed + " ./prog 2>/dev/null)"));
  Times t;
  double user = 0, sys = 0;
  if (std::sscanf(r.err.c_str(), "%lf %lf %lf", &t.wall, &user, &sys) == 3) t.cpu = user + sys;
  else ADD_FAILURE() << "no times in [" << r.err << "] status " << r.status;
  return t;
}

// Only generous bounds: SLEEP 1 must really wait (at least 0.9 s of wall
// time) and must not spin (well under half a second of CPU time); input
// that is there ends SLEEP 5 early.
TEST(RuntimeE2E, SleepWaitsWithoutSpinning) {
  for (const auto& cc : Compilers()) {
    SCOPED_TRACE(cc);
    TempDir dir;
    Program p = RunBasicIn(dir, "SLEEP 1\nPRINT \"woke\"\n", "", {}, cc);
    ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
    EXPECT_EQ(p.run.out, " woke\n");
    for (const std::string feed : {"", "sleep 3 |", "true |"}) {
      SCOPED_TRACE("input: " + feed);
      Times t = TimedRun(dir, feed.empty() ? "</dev/null" : feed);
      EXPECT_GE(t.wall, 0.9);
      EXPECT_GE(t.cpu, 0.0);
      EXPECT_LT(t.cpu, 0.5);
    }
    TempDir key;
    p = RunBasicIn(key, "SLEEP 5\nPRINT \"woke\"\n", "x", {}, cc);
    Times t = TimedRun(key, "echo x |");
    EXPECT_GE(t.wall, 0.0);
    EXPECT_LT(t.wall, 4.0) << "a key ends the wait";
  }
}

// ---------------------------------------------------------------------------
// GOSUB and RETURN through the compiler's setjmp builtins (compat/setjmp.h)

struct GosubCase {
  std::string basic;
  std::string out;
  int status;
  std::string err;
};

const std::vector<GosubCase>& GosubCases() {
  static const std::vector<GosubCase> cases = {
      {"N = 0\nGOSUB 100\nPRINT D\nEND\n100 N = N + 1: IF N < 98 THEN GOSUB 100\nD = N: RETURN\n",
       " 98.000000 \n", 0, ""},
      {"FOR I = 1 TO 3\nON I GOSUB 200, 300, 400\nNEXT I\nEND\n200 PRINT \"one\": RETURN\n"
       "300 PRINT \"two\": GOSUB 200: RETURN\n400 GOSUB 300: PRINT \"three\": RETURN\n",
       " one\n two\n one\n two\n one\n three\n", 0, ""},
      {"K = 6: GOSUB 500: PRINT F\nEND\n500 IF K <= 1 THEN F = 1: RETURN\n"
       "K = K - 1: GOSUB 500: K = K + 1: F = F * K: RETURN\n",
       " 720.000000 \n", 0, ""},
      {"S = 0\nFOR I = 1 TO 10000\nGOSUB 600\nNEXT I\nPRINT S\nEND\n600 S = S + I: RETURN\n", " 50005000.000000 \n",
       0, ""},
      {"GOSUB 700\n700 N = N + 1: GOSUB 700\n", "", 1, "\nGOSUB nested too deeply"},
      {"PRINT \"a\"\nRETURN\n", " a\n", 1, "\nError: RETURN without GOSUB"},
  };
  return cases;
}

TEST(RuntimeE2E, GosubRunsWithTheBuiltinsAndWithTheLibrary) {
  // Under the sanitizers, their runtime defines longjmp in the program
  // itself, so nm cannot tell the two apart there.
#ifdef NOVIK_SANITIZED
  const bool have_nm = false;
#else
  const bool have_nm = RunIn("/", "command -v nm").status == 0;
#endif
  for (const auto& cc : Compilers()) {
    for (const std::string flags : {"-O0", "-O2", "-O0 -DNOVIK_LIBC_SETJMP", "-O2 -DNOVIK_LIBC_SETJMP"}) {
      for (const auto& c : GosubCases()) {
        SCOPED_TRACE(cc + " " + flags + ": " + c.basic);
        TempDir dir;
        Translation t = TranslateIn(dir, c.basic, {"-x"});
        ASSERT_TRUE(t.c_exists) << t.run.err;
        std::string compile = CompileCommand(cc);
        compile.insert(compile.find(" -o prog"), " " + flags);
        RunResult built = RunIn(dir.path(), compile);
        ASSERT_EQ(built.status, 0) << built.err;
        RunResult r = RunIn(dir.path(), "timeout 20 ./prog");
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
        if (have_nm) {
          bool libc = RunIn(dir.path(), "nm prog | grep -q 'jmp@'").status == 0;
          EXPECT_EQ(libc, flags.find("NOVIK_LIBC_SETJMP") != std::string::npos);
        }
      }
    }
  }
}

// Another C file compiled with the same -I (a user's own code linked beside
// the program) gets the C library's setjmp() and longjmp(), with the value
// it gives and from any function; the translated program keeps the builtins.
const char* const kUserJump =
    "#include <setjmp.h>\n"
    "#include <stdio.h>\n"
    "static jmp_buf env;\n"
    "static void jump(int v) { longjmp(env, v); }\n"
    "static void __attribute__((constructor)) user_check(void)\n"
    "{\n"
    "    volatile int r = setjmp(env);\n"
    "    if (r == 0) jump(42);\n"
    "    printf(\"user jump %d\\n\", r);\n"
    "}\n";

TEST(RuntimeE2E, OtherCFilesGetTheLibrarySetjmp) {
#ifdef NOVIK_SANITIZED
  const bool have_nm = false;
#else
  const bool have_nm = RunIn("/", "command -v nm").status == 0;
#endif
  for (const auto& cc : Compilers()) {
    for (const std::string opt : {"-O0", "-O2"}) {
      SCOPED_TRACE(cc + " " + opt);
      TempDir dir;
      Translation t = TranslateIn(dir, GosubCases()[2].basic, {"-x"});
      ASSERT_TRUE(t.c_exists) << t.run.err;
      dir.write("user.c", kUserJump);
      std::string base = CompileCommand(cc);
      base = base.substr(0, base.find(" -o prog")) + " " + opt;
      RunResult built = RunIn(dir.path(), base + " -c prog.c && " + base + " -c user.c && " + base +
                                              " -o prog prog.o user.o -lm");
      ASSERT_EQ(built.status, 0) << built.err;
      RunResult r = RunIn(dir.path(), "timeout 20 ./prog");
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out, "user jump 42\n" + GosubCases()[2].out);
      if (have_nm) {
        EXPECT_EQ(RunIn(dir.path(), "nm -u user.o | grep -q jmp").status, 0) << "user.o calls the library";
        EXPECT_NE(RunIn(dir.path(), "nm -u prog.o | grep -q jmp").status, 0) << "prog.o keeps the builtins";
      }
    }
  }
}

}  // namespace
