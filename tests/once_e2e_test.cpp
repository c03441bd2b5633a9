// Values the C computes once although a statement would write their text
// twice, or into a loop head that runs on every pass: a join's operands that
// call a string routine, and the ON selector, the SLEEP time and a FOR's end
// and step when they call RND, TIMER or a DEF function (in classic mode ON
// and SLEEP whatever they compute, and SWAP's elements). Each program below
// draws random numbers where such a value stands and must print what its
// reference prints, where every draw is first kept in a variable: the same
// numbers of the same sequence. Both dialects, gcc and clang. Texts that only
// read variables and constants keep their form. PRINT USING items, file
// numbers and checked subscripts were always computed once and stay so.
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct OnceCase {
  const char* name;
  std::vector<std::string> options;  // after the file name
  const char* basic;
  const char* reference;  // the same draws, each kept in a variable first
};

const std::vector<std::string> kPlain = {"-x"};
const std::vector<std::string> kChecked = {"-x", "-c"};
const std::vector<std::string> kClassic = {"-x", "--classic"};
const std::vector<std::string> kClassicChecked = {"-x", "--classic", "-c"};

const std::vector<OnceCase> kCases = {
    // joins
    {"join left", kPlain, "A$ = STR$(RND) + \"x\"\nPRINT A$\nPRINT RND\n",
     "R = RND\nS = RND\nA$ = STR$(R) + \"x\"\nPRINT A$\nPRINT S\n"},
    {"join right", kPlain, "A$ = \"<\" + STR$(RND) + \">\"\nPRINT A$; RND\n",
     "R = RND\nS = RND\nA$ = \"<\" + STR$(R) + \">\"\nPRINT A$; S\n"},
    {"join of two calls", kPlain, "PRINT MID$(\"abcdef\", RND * 5 + 1, 2) + STR$(RND)\nPRINT RND\n",
     "R = RND\nS = RND\nT = RND\nPRINT MID$(\"abcdef\", R * 5 + 1, 2) + STR$(S)\nPRINT T\n"},
    {"join of an element", kPlain,
     "DIM B$(3)\nB$(0) = \"a\": B$(1) = \"b\": B$(2) = \"c\": B$(3) = \"d\"\n"
     "FOR I = 1 TO 4: PRINT B$(RND * 3) + \"!\";: NEXT I\nPRINT RND\n",
     "DIM B$(3)\nB$(0) = \"a\": B$(1) = \"b\": B$(2) = \"c\": B$(3) = \"d\"\n"
     "FOR I = 1 TO 4: K = RND * 3: PRINT B$(K) + \"!\";: NEXT I\nPRINT RND\n"},
    {"join of a DEF function", kPlain, "DEF F(X) = X + RND\nA$ = STR$(F(1)) + \"x\"\nPRINT A$; RND\n",
     "R = 1 + RND\nS = RND\nA$ = STR$(R) + \"x\"\nPRINT A$; S\n"},
    {"join in a comparison", kPlain, "IF STR$(RND) + \"x\" = \"\" THEN PRINT \"empty\"\nPRINT RND\n",
     "R = RND\nIF STR$(R) + \"x\" = \"\" THEN PRINT \"empty\"\nPRINT RND\n"},
    // FOR end and step
    {"FOR end", kPlain, "FOR I = 1 TO RND * 10 + 5: N = N + 1: NEXT I\nPRINT N; RND\n",
     "E = RND * 10 + 5\nFOR I = 1 TO E: N = N + 1: NEXT I\nPRINT N; RND\n"},
    {"FOR end with -c", kChecked, "FOR I = 1 TO RND * 10 + 5 STEP 1: N = N + 1: NEXT I\nPRINT N; RND\n",
     "E = RND * 10 + 5\nFOR I = 1 TO E STEP 1: N = N + 1: NEXT I\nPRINT N; RND\n"},
    {"FOR step", kPlain, "FOR I = 1 TO 20 STEP RND * 2 + 1: N = N + 1: NEXT I\nPRINT N; RND\n",
     "S = RND * 2 + 1\nFOR I = 1 TO 20 STEP S: N = N + 1: NEXT I\nPRINT N; RND\n"},
    {"FOR start, end and step", kChecked,
     "FOR I = RND TO RND * 10 + 5 STEP RND + 0.5: N = N + 1: NEXT I\nPRINT N; RND\n",
     "A = RND\nE = RND * 10 + 5\nS = RND + 0.5\nFOR I = A TO E STEP S: N = N + 1: NEXT I\nPRINT N; RND\n"},
    {"FOR end of a DEF function", kPlain,
     "DEF F(X) = X * RND\nFOR I = 1 TO F(20): N = N + 1: NEXT I\nPRINT N; RND\n",
     "E = 20 * RND\nFOR I = 1 TO E: N = N + 1: NEXT I\nPRINT N; RND\n"},
    // ON
    {"ON GOTO", kPlain,
     "FOR K = 1 TO 6\nON INT(RND * 3) + 1 GOTO 10, 20, 30\n10 PRINT \"a\";: GOTO 40\n"
     "20 PRINT \"b\";: GOTO 40\n30 PRINT \"c\";\n40 NEXT K\nPRINT RND\n",
     "FOR K = 1 TO 6\nJ = INT(RND * 3) + 1\nON J GOTO 10, 20, 30\n10 PRINT \"a\";: GOTO 40\n"
     "20 PRINT \"b\";: GOTO 40\n30 PRINT \"c\";\n40 NEXT K\nPRINT RND\n"},
    {"ON GOSUB with -c", kChecked,
     "FOR K = 1 TO 6\nON INT(RND * 3) + 1 GOSUB 10, 20, 30\nNEXT K\nPRINT RND\nEND\n"
     "10 PRINT \"a\";: RETURN\n20 PRINT \"b\";: RETURN\n30 PRINT \"c\";: RETURN\n",
     "FOR K = 1 TO 6\nJ = INT(RND * 3) + 1\nON J GOSUB 10, 20, 30\nNEXT K\nPRINT RND\nEND\n"
     "10 PRINT \"a\";: RETURN\n20 PRINT \"b\";: RETURN\n30 PRINT \"c\";: RETURN\n"},
    // SLEEP: its test and its wait
    {"SLEEP", kPlain, "SLEEP RND / 100\nPRINT RND\n", "S = RND / 100\nSLEEP S\nPRINT RND\n"},
    // places that already take their value once, kept so
    {"PRINT USING items", kPlain, "PRINT USING \"#.### #.###\"; RND; RND * 2\nPRINT RND\n",
     "R = RND\nS = RND * 2\nPRINT USING \"#.### #.###\"; R; S\nPRINT RND\n"},
    {"file number", kChecked,
     "OPEN \"O\", #1, \"f.txt\"\nPRINT #RND + 0.6, \"x\"\nCLOSE #RND + 0.6\nPRINT RND\n",
     "OPEN \"O\", #1, \"f.txt\"\nN = RND + 0.6\nPRINT #N, \"x\"\nN = RND + 0.6\nCLOSE #N\nPRINT RND\n"},
    {"subscripts with -c", kChecked, "DIM A(9)\nA(3) = 7\nPRINT A(RND * 9); A(RND * 9)\nPRINT RND\n",
     "DIM A(9)\nA(3) = 7\nI = RND * 9\nJ = RND * 9\nPRINT A(I); A(J)\nPRINT RND\n"},
    // classic mode
    {"classic join", kClassic, "10 A$ = STR$(RND) + \"x\"\n20 PRINT A$\n30 PRINT RND\n",
     "10 R = RND: S = RND\n20 A$ = STR$(R) + \"x\": PRINT A$\n30 PRINT S\n"},
    {"classic join of two calls", kClassicChecked,
     "10 PRINT MID$(\"abcdef\", RND * 5 + 1, 2) + CHR$(65 + RND * 20)\n20 PRINT RND\n",
     "10 R = RND: S = RND: T = RND\n20 PRINT MID$(\"abcdef\", R * 5 + 1, 2) + CHR$(65 + S * 20)\n30 PRINT T\n"},
    {"classic FOR end", kClassic, "10 FOR I = 1 TO RND * 10 + 5: N = N + 1: NEXT I\n20 PRINT N; RND\n",
     "10 E = RND * 10 + 5\n20 FOR I = 1 TO E: N = N + 1: NEXT I\n30 PRINT N; RND\n"},
    {"classic ON GOTO", kClassic,
     "10 FOR K = 1 TO 6\n20 ON RND * 3 + 1 GOTO 30, 40, 50\n30 PRINT \"a\";: GOTO 60\n"
     "40 PRINT \"b\";: GOTO 60\n50 PRINT \"c\";\n60 NEXT K\n70 PRINT RND\n",
     "10 FOR K = 1 TO 6\n20 J = RND * 3 + 1: ON J GOTO 30, 40, 50\n30 PRINT \"a\";: GOTO 60\n"
     "40 PRINT \"b\";: GOTO 60\n50 PRINT \"c\";\n60 NEXT K\n70 PRINT RND\n"},
    {"classic ON GOSUB with -c", kClassicChecked,
     "10 FOR K = 1 TO 6: ON RND * 3 + 1 GOSUB 40, 50, 60: NEXT K\n20 PRINT RND\n30 END\n"
     "40 PRINT \"a\";: RETURN\n50 PRINT \"b\";: RETURN\n60 PRINT \"c\";: RETURN\n",
     "10 FOR K = 1 TO 6: J = RND * 3 + 1: ON J GOSUB 40, 50, 60: NEXT K\n20 PRINT RND\n30 END\n"
     "40 PRINT \"a\";: RETURN\n50 PRINT \"b\";: RETURN\n60 PRINT \"c\";: RETURN\n"},
    {"classic SWAP", kClassicChecked,
     "10 DIM A(5), B$(5)\n20 FOR I = 0 TO 5: A(I) = I: B$(I) = CHR$(65 + I): NEXT I\n"
     "30 FOR K = 1 TO 4: SWAP A(RND * 5), A(RND * 5): SWAP B$(RND * 5), B$(5): NEXT K\n"
     "40 FOR I = 0 TO 5: PRINT A(I); B$(I);: NEXT I\n50 PRINT RND\n",
     "10 DIM A(5), B$(5)\n20 FOR I = 0 TO 5: A(I) = I: B$(I) = CHR$(65 + I): NEXT I\n"
     "30 FOR K = 1 TO 4: P = RND * 5: Q = RND * 5: SWAP A(P), A(Q): P = RND * 5: SWAP B$(P), B$(5): NEXT K\n"
     "40 FOR I = 0 TO 5: PRINT A(I); B$(I);: NEXT I\n50 PRINT RND\n"},
    {"classic PRINT USING format", kClassic, "10 PRINT USING STR$(INT(RND * 9)) + \" ##\"; 5\n20 PRINT RND\n",
     "10 R = INT(RND * 9): F$ = STR$(R) + \" ##\"\n20 PRINT USING F$; 5\n30 PRINT RND\n"},
    {"classic SLEEP", kClassic, "10 SLEEP RND / 100\n20 PRINT RND\n", "10 S = RND / 100: SLEEP S\n20 PRINT RND\n"},
};

// The program's standard output, after its translation and compilation
// have succeeded.
std::string Output(const std::string& basic, const std::vector<std::string>& options, const std::string& cc) {
  TempDir dir;
  Translation t = TranslateIn(dir, basic, options);
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  RunResult comp = RunIn(dir.path(), CompileCommand(cc));
  EXPECT_EQ(comp.status, 0) << comp.out << comp.err;
  RunResult run = RunIn(dir.path(), "timeout 20 ./prog", "");
  EXPECT_EQ(run.status, 0) << run.err;
  return run.out;
}

TEST(ComputedOnce, DrawsAsTheReference) {
  for (const std::string& cc : Compilers()) {
    for (const OnceCase& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + " with " + cc);
      std::string want = Output(c.reference, c.options, cc);
      EXPECT_FALSE(want.empty());
      EXPECT_EQ(Output(c.basic, c.options, cc), want);
    }
  }
}

// The example of the first and second numbers of the sequence, as a
// program printing RND twice gives them.
TEST(ComputedOnce, JoinTakesTheFirstNumber) {
  for (const std::string& cc : Compilers()) {
    for (const auto& options : {kPlain, kClassic}) {
      SCOPED_TRACE(cc + " " + options.back());
      bool classic = options.back() == "--classic";
      std::string twice = Output(classic ? "10 PRINT STR$(RND)\n20 PRINT RND\n" : "PRINT STR$(RND)\nPRINT RND\n", options, cc);
      std::string joined = Output(classic ? "10 A$ = STR$(RND) + \"x\"\n20 PRINT A$\n30 PRINT RND\n"
                                          : "A$ = STR$(RND) + \"x\"\nPRINT A$\nPRINT RND\n",
                                  options, cc);
      std::vector<std::string> a = Lines(twice), b = Lines(joined);
      ASSERT_EQ(a.size(), 3u);  // the last one empty
      ASSERT_EQ(b.size(), 3u);
      // PRINT puts a blank before a string in the structured dialect.
      EXPECT_EQ(b[0], a[0] + "x");
      EXPECT_EQ(b[1], a[1]);
    }
  }
}

// The temporaries' texts; an expression that only reads variables and
// constants keeps the text it had.
TEST(ComputedOnce, Texts) {
  ExpectBodies({
      {"FOR I = 1 TO RND * N\nNEXT I\n",
       "  for(I = 1,_to1_ = (RND((double)1))*N;I <= _to1_;I++){\n  } /*End of FOR-1 */\n"},
      {"FOR I = 1 TO N * 2 STEP TIMER\nNEXT I\n",
       "  for(I = 1,_by1_ = TIMER((double)1);/*Loop condition tested inside loop*/;I += (_by1_)){\n"
       "    /* Loop condition */\n"
       "    if((_by1_) > 0.0 && (I) > (N*2)) break;\n"
       "    if((_by1_) < 0.0 && (I) < (N*2)) break;\n"
       "  } /*End of FOR-1 */\n"},
      {"FOR I = 1 TO N * 2 STEP S\nNEXT I\n",
       "  for(I = 1;/*Loop condition tested inside loop*/;I += (S)){\n"
       "    /* Loop condition */\n"
       "    if((S) > 0.0 && (I) > (N*2)) break;\n"
       "    if((S) < 0.0 && (I) < (N*2)) break;\n"
       "  } /*End of FOR-1 */\n"},
      {"ON RND * 2 GOTO 10\n10 END\n",
       "  _val_ = (RND((double)1))*2;\n"
       "  if((_val_) < 0) {\n"
       "    fprintf(stderr, \"\\nOut of bounds in ON ... GOTO statement in line-1\");\n"
       "    exit(1);\n"
       "  }\n"
       "  switch((int) _val_) {\n"
       "    case 1 :    goto _10;\n"
       "    default : break;\n"
       "  }\n"
       "  _10:;\n"
       "  exit(0);\n"},
      {"A$ = B$ + C$\n",
       "  if((LEN(B_)+LEN(C_)) > MAXSTRLEN){\n"
       "     fprintf(stderr,\"\\nString Too Big\");\n"
       "     exit(1);}\n"
       "  strcat(_tmp_,B_);\n"
       "  strcat(_tmp_,C_);\n"
       "  strcpy(_tmp1_,_tmp_);\n"
       "  strcpy(_tmp_,\"\");\n"
       "  strcpy(_tmp_,_tmp1_);\n"
       "  strcpy(A_,_tmp_);\n"
       "  strcpy(_tmp_,\"\");\n"},
      {"A$ = LEFT$(B$, 2) + C$\n",
       "  strcpy(_tmp1_,LEFT_(B_,(double)2));\n"
       "  if((LEN(_tmp1_)+LEN(C_)) > MAXSTRLEN){\n"
       "     fprintf(stderr,\"\\nString Too Big\");\n"
       "     exit(1);}\n"
       "  strcat(_tmp_,_tmp1_);\n"
       "  strcat(_tmp_,C_);\n"
       "  strcpy(_tmp1_,_tmp_);\n"
       "  strcpy(_tmp_,\"\");\n"
       "  strcpy(_tmp_,_tmp1_);\n"
       "  strcpy(A_,_tmp_);\n"
       "  strcpy(_tmp_,\"\");\n"},
  });
}

// Counts of the calls in the C: each stands once where it stood once in the
// BASIC, and a FOR keeps an end that only reads variables in its test.
TEST(ComputedOnce, EachCallOnce) {
  struct CountCase {
    std::vector<std::string> options;
    const char* basic;
    const char* call;
    size_t count;
  };
  const std::vector<CountCase> cases = {
      {kPlain, "A$ = STR$(X) + STR$(Y) + STR$(Z)\n", "STR_(", 3},
      {kPlain, "DEF F(X) = X + 1\nON F(2) GOSUB 10\n10 RETURN\n", "F((double)2)", 1},
      {kChecked, "ON RND GOTO 10\n10 END\n", "RND((double)1)", 1},
      {kPlain, "SLEEP TIMER\n", "TIMER((double)1)", 1},
      {kPlain, "SLEEP N\n", "(N)", 2},
      {kPlain, "ON X + 1 GOTO 10\n10 END\n", "X+1", 2},
      {kClassic, "10 ON X + 1 GOTO 20\n20 END\n", "X+1", 1},
      {kClassic, "10 ON X GOTO 20\n20 END\n", "_val_", 0},
      {kClassicChecked, "10 DIM A(5)\n20 SWAP A(I + 1), A(I)\n", "I+1", 1},
      {kClassic, "10 A$ = STR$(RND) + STR$(RND) + \"x\"\n", "RND((double)1)", 2},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.basic);
    Translation t = Translate(c.basic, c.options);
    ASSERT_TRUE(t.c_exists) << t.run.err;
    EXPECT_EQ(Count(MainBody(t.c), c.call), c.count);
  }
}

}  // namespace
