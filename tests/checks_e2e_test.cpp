// The run-time check option -c: the checked C forms of subscripts and of the
// doubles that become ints, the stops of hostile values (message, BASIC line,
// status 1, earlier output and files intact) with gcc and clang, programs in
// range that print the same with and without checks, and a clang
// -fsanitize=undefined,float-cast-overflow build that reports nothing.
#include "harness.h"

namespace {

// InRangeProgramsPrintTheSame passes -x in its other option list too, so there -c is the only
// difference between the two translations.
const std::vector<std::string> kChecked = {"-x", "-c"};

TEST(ChecksForms, CheckedTexts) {
  ExpectBodies(
      {
          {"DIM A(3)\nI = 1\nA(I) = 2\n", "  I = 1;\n  A[ix_(I,3,3)] = 2;\n"},
          {"DIM A(3)\nA(2) = 1\nPRINT A(1)\n",  // literals are checked at translation
           "  A[(int)(0.5+2)] = 1;\n"
           "  if(fprintf(stdout,\" %f \",(double)(A[(int)(0.5+1)]))==EOF){\n"
           "       fprintf(stderr,\"\\nPRINT failed in Line-3\");\n"
           "       exit(1);}\n"
           "  if(fprintf(stdout,\"\\n\")==EOF){\n"
           "       fprintf(stderr,\"\\nPRINT failed in Line-3\");\n"
           "       exit(1);}\n"},
          {"DIM G(2, 40)\nX = G(I = 1, J + 1)\n", "  X = G[ix_(I==1,2,2)][ix_(J+1,40,2)];\n"},
          {"ON X * 2 GOTO 10\n10 Y = 1\n",
           "  if((X*2) < 0) {\n"
           "    fprintf(stderr, \"\\nOut of bounds in ON ... GOTO statement in line-1\");\n"
           "    exit(1);\n"
           "  }\n"
           "  switch(ti_(X*2,1)) {\n"
           "    case 1 :    goto _10;\n"
           "    default : break;\n"
           "  }\n"
           "  _10:;\n"
           "  Y = 1;\n"},
          {"RANDOMIZE X\n", "  srand(us_(X,1));\n"},
          {"FOR I = 1 TO N STEP S\nNEXT I\n",
           "  for(I = 1;/*Loop condition tested inside loop*/;I += (S)){\n"
           "    /* Loop condition */\n"
           "    if(nn_((S),1) > 0.0 && nn_(I,1) > nn_((N),1)) break;\n"
           "    if((S) < 0.0 && nn_(I,1) < nn_((N),1)) break;\n"
           "  } /*End of FOR-1 */\n"},
      },
      kChecked);
}

TEST(ChecksForms, WithoutTheOptionNoHelper) {
  Translation t = Translate("DIM A(3)\nI = 1\nA(I) = A(I + 1)\nON I GOTO 10\n10 RANDOMIZE I\n", {"-x"});
  // This has to end the test when no C was written, or the two searches below would find no helper
  // in a text that does not exist and pass for nothing.
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_EQ(t.c.find("ix_"), std::string::npos);
  EXPECT_EQ(t.c.find("ckstop_"), std::string::npos);
}

// One program, one hostile case per input value; each case is a line of its own.
const char kHostile[] =
    "DIM A(3)\n"
    "DIM G(2, 4)\n"
    "PRINT \"before\"\n"
    "OPEN \"O\", #1, \"f.txt\"\n"
    "PRINT #1, \"in file\"\n"
    "INPUT X\n"
    "H = 10 ^ 300\n"
    "M = -1\n"
    "N = H * H - H * H\n"
    "IF X = 1 THEN J = 4: PRINT A(J)\n"
    "IF X = 2 THEN A(M) = 1\n"
    "IF X = 3 THEN PRINT A(H)\n"
    "IF X = 4 THEN PRINT A(N)\n"
    "IF X = 5 THEN Y = 3: PRINT G(Y, 1)\n"
    "IF X = 6 THEN PRINT G(1, H * H)\n"
    "IF X = 7 THEN PRINT #M, \"x\"\n"
    "IF X = 8 THEN PRINT #10 ^ 10, \"x\"\n"
    "IF X = 9 THEN ON H GOTO 100\n"
    "IF X = 10 THEN ON N GOTO 100\n"
    "IF X = 11 THEN RANDOMIZE H\n"
    "IF X = 12 THEN FOR I = 1 TO 10 STEP N: NEXT I\n"
    "IF X = 13 THEN FOR I = 1 TO N STEP 1: NEXT I\n"
    "IF X = 14 THEN PRINT A(-0.7)\n"
    "IF X = 15 THEN CLOSE #N\n"
    "IF X = 16 THEN Y = -0.5: PRINT A(Y); A(3.4); G(2, 4.49)\n"
    "100 PRINT \"end\"\n";

struct StopCase {
  const char* input;
  // Compared whole, line ends included: the message for a bad file number ends without one, the
  // others end with one.
  const char* message;  // standard error, whole
};

// Input n selects line n + 9 of kHostile, so input 1 stops in Line-10 and input 15 in Line-24; a
// line inserted above the cases shifts these numbers. The message depends on the use as well as
// the value: 1E+300 is out of range as a subscript (input 3) and an overflow in ON (input 9). N is
// infinity minus infinity, a NaN, which is out of range as a subscript (input 4) and an illegal
// function call in ON (input 10).
const std::vector<StopCase> kStops = {
    {"1", "\nSubscript out of range in Line-10\n"},  {"2", "\nSubscript out of range in Line-11\n"},
    {"3", "\nSubscript out of range in Line-12\n"},  {"4", "\nSubscript out of range in Line-13\n"},
    {"5", "\nSubscript out of range in Line-14\n"},  {"6", "\nSubscript out of range in Line-15\n"},
    {"7", "\nBad File Number(-1) in Line-16"},     {"8", "\nOverflow in Line-17\n"},
    {"9", "\nOverflow in Line-18\n"},                {"10", "\nIllegal function call in Line-19\n"},
    {"11", "\nOverflow in Line-20\n"},               {"12", "\nIllegal function call in Line-21\n"},
    {"13", "\nIllegal function call in Line-22\n"},  {"14", "\nSubscript out of range in Line-23\n"},
    {"15", "\nIllegal function call in Line-24\n"},
};

// Needs ./prog already built from kHostile in dir. The program stops at its first bad value, so
// every input gets a process of its own.
void ExpectStops(const TempDir& dir) {
  for (const StopCase& s : kStops) {
    SCOPED_TRACE(std::string("input ") + s.input);
    // Emptied before each run, so the text read back below can only come from this run and shows
    // that the stop still wrote out what PRINT #1 had buffered.
    dir.write("f.txt", "");
    // A NaN step or end could keep a loop running for ever; timeout turns that into a status other
    // than 1 instead of a hanging test.
    RunResult r = RunIn(dir.path(), "timeout 20 ./prog", std::string(s.input) + "\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, s.message);
    EXPECT_EQ(r.out, " before\n\n? ");
    EXPECT_EQ(dir.read("f.txt"), " in file\n");
  }
  // Input 16 is the counterpart that must not stop: adding 0.5 and truncating takes -0.5 to 0, 3.4
  // to 3 and 4.49 to 4, which are all inside the bounds.
  RunResult r = RunIn(dir.path(), "timeout 20 ./prog", "16\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " before\n\n?  0.000000  0.000000  0.000000 \n end\n");
}

TEST(ChecksRun, HostileValuesStop) {
  for (const std::string& cc : Compilers()) {
    SCOPED_TRACE(cc);
    TempDir dir;
    Translation t = TranslateIn(dir, kHostile, kChecked);
    ASSERT_TRUE(t.c_exists) << t.run.err;
    RunResult c = RunIn(dir.path(), CompileCommand(cc));
    ASSERT_EQ(c.status, 0) << c.out << c.err;
    ExpectStops(dir);
  }
}

// Subscripts at the edges of A(3), one case per input value: under gcc and
// clang a subscript is checked by comparing the bits of the rounded double,
// with -DNOVIK_PLAIN_CHECKS by two comparisons; both accept and stop the same.
const char kEdges[] =
    "DIM A(3)\n"
    "H = 10 ^ 300: Z = 0: T = 1 / H / 10 ^ 20\n"
    "N = H * H - H * H\n"
    "INPUT C\n"
    "IF C = 1 THEN X = -0.5\n"
    "IF C = 2 THEN X = -0.5000001\n"
    "IF C = 3 THEN X = 3.4999999\n"
    "IF C = 4 THEN X = 3.5\n"
    "IF C = 5 THEN X = -Z\n"
    "IF C = 6 THEN X = T\n"
    "IF C = 7 THEN X = -T\n"
    "IF C = 8 THEN X = N\n"
    "IF C = 9 THEN X = -N\n"
    "IF C = 10 THEN X = H * H\n"
    "IF C = 11 THEN X = -H * H\n"
    "IF C = 12 THEN X = -H\n"
    "IF C = 13 THEN X = 2 ^ 31\n"
    "IF C = 14 THEN X = 2 ^ 64\n"
    "A(X) = 7\n"
    "PRINT A(0); A(3)\n";

struct EdgeCase {
  const char* input;
  const char* output;  // empty: the program stops at the assignment
};

const std::vector<EdgeCase> kEdgeCases = {
    {"1", " 7.000000  0.000000 \n"}, {"2", ""},   {"3", " 0.000000  7.000000 \n"},
    {"4", ""},                       {"5", " 7.000000  0.000000 \n"},
    {"6", " 7.000000  0.000000 \n"}, {"7", " 7.000000  0.000000 \n"},
    {"8", ""},                       {"9", ""}, {"10", ""}, {"11", ""}, {"12", ""}, {"13", ""}, {"14", ""},
};

TEST(ChecksRun, SubscriptsAtTheEdges) {
  for (const std::string& cc : Compilers()) {
    for (const char* form : {"", " -DNOVIK_PLAIN_CHECKS"}) {
      SCOPED_TRACE(cc + form);
      TempDir dir;
      Translation t = TranslateIn(dir, kEdges, kChecked);
      ASSERT_TRUE(t.c_exists) << t.run.err;
      // The define is appended to the compiler name, so it reaches the command as an ordinary flag
      // and the same translated C is built in both forms.
      RunResult c = RunIn(dir.path(), CompileCommand(cc + form));
      ASSERT_EQ(c.status, 0) << c.out << c.err;
      for (const EdgeCase& e : kEdgeCases) {
        SCOPED_TRACE(std::string("input ") + e.input);
        RunResult r = RunIn(dir.path(), "timeout 20 ./prog", std::string(e.input) + "\n");
        bool stops = *e.output == '\0';
        EXPECT_EQ(r.status, stops ? 1 : 0);
        EXPECT_EQ(r.err, stops ? "\nSubscript out of range in Line-19\n" : "");
        EXPECT_EQ(r.out, std::string("\n? ") + e.output);
      }
    }
  }
}

TEST(ChecksRun, UndefinedBehaviourSanitizerReportsNothing) {
  if (!HaveCompiler("clang")) GTEST_SKIP() << "clang is not installed";
  TempDir dir;
  Translation t = TranslateIn(dir, kHostile, kChecked);
  ASSERT_TRUE(t.c_exists) << t.run.err;
  // With recovery off, a sanitizer report ends the program and its text lands on standard error,
  // so the exact comparisons in ExpectStops fail on it without a search for reports.
  RunResult c = RunIn(dir.path(), "clang -std=c89 -D_XOPEN_SOURCE=600 -w -I" + ShellQuote(NOVIK_COMPAT) +
                                      " -fsanitize=undefined,float-cast-overflow -fno-sanitize-recover=all"
                                      " -o prog prog.c -lm");
  if (c.status != 0) GTEST_SKIP() << "no sanitizer runtime: " << c.err;
  ExpectStops(dir);
}

// Subscripts, file numbers, ON and RANDOMIZE in range, fractional and at the
// bounds: the same output with and without -c.
const char kInRange[] =
    "DIM A(10), G(3, 4), S$(2)\n"
    "FOR I = 0 TO 10: A(I) = I * I: NEXT I\n"
    "FOR I = 0 TO 3: FOR J = 0 TO 4: G(I, J) = I * 10 + J: NEXT J: NEXT I\n"
    "X = 2.5: Y = 9.49: Z = -0.5: S$(2) = \"two\"\n"
    "PRINT A(X); A(Y); A(Z); A(10); G(X, 3.6); G(3, 4); S$(1.6)\n"
    "K = 2.6: A(K) = -1: PRINT A(3)\n"
    "OPEN \"O\", #1.6, \"f.txt\": PRINT #2, \"x\": CLOSE #2.4\n"
    "ON 2.9 GOSUB 10, 20\n"
    "RANDOMIZE -3.7\n"
    "FOR T = 1 TO 2 STEP 0.5: PRINT T;: NEXT T\n"
    "PRINT \"done\"\n"
    "END\n"
    "10 PRINT \"one\": RETURN\n"
    "20 PRINT \"two\": RETURN\n";

TEST(ChecksRun, InRangeProgramsPrintTheSame) {
  for (const std::string& cc : Compilers()) {
    SCOPED_TRACE(cc);
    // Index 0 holds the output without -c, index 1 the output with it.
    std::string outputs[2];
    for (int checked = 0; checked < 2; ++checked) {
      TempDir dir;
      Translation t = TranslateIn(dir, kInRange, checked ? kChecked : std::vector<std::string>{"-x"});
      ASSERT_TRUE(t.c_exists) << t.run.err;
      RunResult c = RunIn(dir.path(), CompileCommand(cc));
      ASSERT_EQ(c.status, 0) << c.out << c.err;
      RunResult r = RunIn(dir.path(), "timeout 20 ./prog");
      EXPECT_EQ(r.status, 0) << r.err;
      // Read inside the loop because the directory belongs to this pass. OPEN with #1.6, PRINT #2
      // and CLOSE #2.4 all have to mean file 2 for the text to arrive.
      EXPECT_EQ(dir.read("f.txt"), " x\n");
      outputs[checked] = r.out;
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    // Equal outputs could still be equally wrong, hence the fixed text. Subscripts round, so
    // A(2.5) is A(3) = 9 and G(2.5, 3.6) is G(3, 4) = 34, while ON truncates: 2.9 takes the second
    // target and prints "two".
    EXPECT_EQ(outputs[1],
              " 9.000000  81.000000  0.000000  100.000000  34.000000  34.000000  two\n"
              " -1.000000 \n"
              " two\n"
              " 1.000000  1.500000  2.000000  done\n");
  }
}

// The two settings hold for this one command only. Paths are quoted for the shell, but args is
// passed as it stands so that it can carry several words.
std::string Runner(const std::string& args) {
  return "NOVIK=" + ShellQuote(NOVIK_BIN) + " NOVIK_LIB=" + ShellQuote(NOVIK_LIBDAT) + " " +
         ShellQuote(std::string(NOVIK_SOURCE_DIR) + "/tools/novik-run") + " " + args;
}

// novik-run translates with -c unless --no-checks; -k keeps the C to look at.
TEST(ChecksRun, NovikRunChecksByDefault) {
  TempDir dir;
  dir.write("p.bas", "DIM A(3)\nPRINT \"before\"\nI = 4\nA(I) = 1\nPRINT \"after\"\n");
  RunResult r = RunIn(dir.path(), Runner("p.bas"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, " before\n");
  EXPECT_NE(r.err.find("Subscript out of range in Line-4"), std::string::npos) << r.err;
  RunResult k = RunIn(dir.path(), Runner("--no-checks -k p.bas"));
  // Read from the C that -k leaves beside the program; the translation without checks has to index
  // A directly.
  EXPECT_EQ(dir.read("p.c").find("ix_("), std::string::npos);
  RunResult help = RunIn(dir.path(), Runner("--help"));
  EXPECT_NE(help.out.find("--no-checks"), std::string::npos);
}

}  // namespace
