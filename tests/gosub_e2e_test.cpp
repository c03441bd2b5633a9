// GOSUB and RETURN end to end in both of their forms: setjmp()/longjmp() on
// a stack of jmp_bufs (the structured dialect's designed text) and the
// numbered jumps with one switch in main() (--fast-gosub, and classic
// mode's own form). Each program is translated with and without
// --fast-gosub, compiled with gcc and clang, run, and its output and exit
// status compared: nested and recursive GOSUBs up to the stack's depth and
// past it, RETURN without GOSUB, GOSUB inside loops, block and single-line
// IFs and ON ... GOSUB, and classic ON ERROR with subroutines. The classic
// outputs are PC-BASIC's, but for the stop past the stack's depth (GW-BASIC
// runs out of memory at another depth).
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct GosubCase {
  const char* name;
  std::string basic;
  std::string out;           // the whole standard output
  const char* message = "";  // "" runs to its end (status 0); else a stop (status 1) with this on stderr
};

// The subroutine at 100 calls itself until N reaches D: D pending GOSUBs.
std::string Recursion(int depth) {
  return "D = " + std::to_string(depth) +
         "\nGOSUB 100\nPRINT N\nGOTO 900\n100 N = N + 1\nIF N < D THEN GOSUB 100\nRETURN\n900 X = 0\n";
}
std::string ClassicRecursion(int depth) {
  return "10 D = " + std::to_string(depth) +
         "\n20 GOSUB 100: PRINT N: END\n100 N = N + 1: IF N < D THEN GOSUB 100\n110 RETURN\n";
}

const std::vector<GosubCase> kStructuredCases = {
    {"nested",
     "GOSUB 100\nPRINT \"END\"\nEND\n100 PRINT \"ONE\"\nGOSUB 200\nPRINT \"ONE AGAIN\"\nRETURN\n"
     "200 PRINT \"TWO\"\nRETURN\n",
     " ONE\n TWO\n ONE AGAIN\n END\n"},
    {"blocks",
     "FOR I = 1 TO 2\nGOSUB 100\nNEXT I\nJ = 0\nWHILE J < 2\nJ = J + 1\nGOSUB 100\nWEND\n"
     "DO\nGOSUB 100\nK = K + 1\nLOOP UNTIL K = 2\nIF J = 2 THEN\nGOSUB 100\nELSE\nPRINT \"NO\"\nEND IF\n"
     "IF J = 2 THEN GOSUB 100\nIF J = 2 THEN PRINT \"YES\": GOSUB 100: PRINT \"AGAIN\"\nPRINT N\nEND\n"
     "100 N = N + 1\nRETURN\n",
     " YES\n AGAIN\n 9.000000 \n"},
    {"on_gosub",
     "FOR K = 0 TO 4\nON K GOSUB 100, 200, 300\nNEXT K\nPRINT 9\nGOTO 900\n"
     "100 PRINT 1\nRETURN\n200 PRINT 2\nGOSUB 100\nRETURN\n300 PRINT 3\nRETURN\n900 X = 0\n",
     " 1.000000 \n 2.000000 \n 1.000000 \n 3.000000 \n 9.000000 \n"},
    {"depth_limit", Recursion(99), " 99.000000 \n"},
    {"past_depth_limit", Recursion(100), "", "GOSUB nested too deeply"},
    {"return_without_gosub", "PRINT 1\nRETURN\nPRINT 2\n", " 1.000000 \n", "Error: RETURN without GOSUB"},
    {"return_without_any_gosub_site", "GOTO 100\nPRINT 2\n100 RETURN\n", "", "Error: RETURN without GOSUB"},
    {"gosub_without_return", "GOSUB 100\nPRINT 2\n100 PRINT 1\nEND\n", " 1.000000 \n"},
};

const std::vector<GosubCase> kClassicCases = {
    {"nested_and_blocks",
     "10 FOR I = 1 TO 2: GOSUB 100: NEXT I\n"
     "20 J = 0: WHILE J < 2: J = J + 1: GOSUB 100: WEND\n"
     "30 IF J = 2 THEN GOSUB 100 ELSE PRINT \"NO\"\n"
     "40 IF J = 3 THEN PRINT \"NO\" ELSE GOSUB 100: PRINT \"ELSE\"\n"
     "50 ON J GOSUB 200, 300\n"
     "60 GOSUB 400: PRINT N: END\n"
     "100 N = N + 1: RETURN\n"
     "200 PRINT \"NO\": RETURN\n"
     "300 PRINT \"TWO\": GOSUB 100: RETURN\n"
     "400 PRINT \"ONE\": GOSUB 410: PRINT \"ONE AGAIN\": RETURN\n"
     "410 PRINT \"TWO\"\n"
     "420 RETURN\n",
     "ELSE\nTWO\nONE\nTWO\nONE AGAIN\n 7 \n"},
    {"return_without_gosub", "10 PRINT \"A\"\n20 RETURN\n30 PRINT \"B\"\n", "A\nRETURN without GOSUB in 20\n", ""},
    // A stop in a subroutine goes to the handler and RESUME NEXT back into
    // the subroutine; RETURN without GOSUB is trapped; the handler calls a
    // subroutine of its own and resumes in another.
    {"on_error",
     "10 ON ERROR GOTO 900\n"
     "20 GOSUB 100\n"
     "30 PRINT \"BACK\"; R\n"
     "40 FOR I = 1 TO 3: ON I GOSUB 200, 300, 400: NEXT I\n"
     "50 IF R > 0 THEN GOSUB 500 ELSE PRINT \"NO\"\n"
     "60 RETURN\n"
     "70 PRINT \"AFTER\"; ERL\n"
     "80 GOSUB 600\n"
     "90 PRINT \"DONE\"; R: END\n"
     "100 R = 1: X = 1 / 0: PRINT \"IN SUB\"; X\n"
     "110 RETURN\n"
     "200 PRINT \"TWO\";: RETURN\n"
     "300 PRINT \"THREE\";: RETURN\n"
     "400 PRINT \"FOUR\": RETURN\n"
     "500 R = R + 1: GOSUB 510: RETURN\n"
     "510 R = R * 10: RETURN\n"
     "600 X = SQR(-1)\n"
     "610 PRINT \"RESUMED IN SUB\": RETURN\n"
     "900 PRINT \"E\"; ERR; ERL\n"
     "910 IF ERL = 60 THEN RESUME 70\n"
     "915 IF ERL = 600 THEN GOSUB 950: RESUME 610\n"
     "920 RESUME NEXT\n"
     "950 PRINT \"HANDLER SUB\": RETURN\n",
     "E 11  100 \nIN SUB 0 \nBACK 1 \nTWOTHREEFOUR\nE 3  60 \nAFTER 60 \nE 5  600 \nHANDLER SUB\n"
     "RESUMED IN SUB\nDONE 20 \n"},
    {"depth_limit", ClassicRecursion(99), " 99 \n"},
    {"past_depth_limit", ClassicRecursion(100), "", "GOSUB nested too deeply"},
};

// The classic stop of RETURN without GOSUB is on the standard output, with
// status 1, as the other classic stops.
bool ClassicStop(const GosubCase& c) { return std::string(c.out).find("RETURN without GOSUB in") != std::string::npos; }

void ExpectRun(const GosubCase& c, const std::vector<std::string>& options, const std::string& cc) {
  SCOPED_TRACE(std::string(c.name) + " with " + cc + ", options " + ::testing::PrintToString(options));
  TempDir dir;
  Translation t = TranslateIn(dir, c.basic, options);
  ASSERT_TRUE(t.c_exists) << t.run.err;
  RunResult comp = RunIn(dir.path(), CompileCommand(cc));
  ASSERT_EQ(comp.status, 0) << comp.out << comp.err << t.c;
  RunResult r = RunIn(dir.path(), "timeout 20 ./prog");
  EXPECT_EQ(r.out, c.out) << r.err;
  bool stops = *c.message != '\0' || ClassicStop(c);
  EXPECT_EQ(r.status, stops ? 1 : 0) << r.err;
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
}

void ExpectRuns(const std::vector<GosubCase>& cases, const std::vector<std::vector<std::string>>& option_sets) {
  for (const char* cc : {"gcc", "clang"}) {
    if (!HaveCompiler(cc)) continue;
    for (const auto& options : option_sets)
      for (const GosubCase& c : cases) ExpectRun(c, options, cc);
  }
}

TEST(GosubE2E, StructuredBothForms) {
  ExpectRuns(kStructuredCases, {{"-x"}, {"-x", "--fast-gosub"}});
}

TEST(GosubE2E, ClassicNumberedForm) {
  ExpectRuns(kClassicCases, {{"-x", "--classic"}, {"-x", "--classic", "--fast-gosub"}, {"-x", "--classic", "-c"}});
}

// The C of each form: the designed one keeps setjmp(); the numbered one has
// no setjmp() of its own, a stack of ints, a label after each GOSUB's jump
// and one switch after main()'s return.
TEST(GosubForms, NumberedFormText) {
  const std::string basic = "GOSUB 100\nON X GOSUB 100, 100\nEND\n100 RETURN\n";
  Translation designed = Translate(basic, {"-x"});
  EXPECT_TRUE(HasLinesInOrder(designed.c, {"#include  <setjmp.h>", "jmp_buf   rtnstack[MAXSTACK];"}));
  EXPECT_EQ(Count(designed.c, "setjmp(rtnstack[pushret()])"), 3u);
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"-x", "--fast-gosub"}, std::vector<std::string>{"-x", "--classic"}}) {
    std::string text = basic;
    if (options.back() == "--classic") text = "10 GOSUB 100\n20 ON X GOSUB 100, 100\n30 END\n100 RETURN\n";
    Translation t = Translate(text, options);
    SCOPED_TRACE(t.c);
    EXPECT_EQ(Count(t.c, "setjmp"), 0u);
    EXPECT_TRUE(HasLinesInOrder(t.c, {"#define   MAXSTACK   100", "int       rtnstack[MAXSTACK];",
                                      "int       rsptr = 0;"}));
    EXPECT_TRUE(HasLinesInOrder(t.c, {"  rtnstack[pushret()] = 1;", "  _rtn1_:;", "    case 1 :",
                                      "    rtnstack[pushret()] = 2;", "    _rtn2_:;", "  goto _rtn_;",
                                      "  return 0;", "  _rtn_:;", "  switch(rtnstack[popret()]) {",
                                      "    case 1: goto _rtn1_;", "    case 2: goto _rtn2_;",
                                      "    default: goto _rtn3_;", "  }", "} /*End of main*/"}));
    EXPECT_EQ(Count(t.c, "_rtn_:;"), 1u);
  }
}

// Classic ON ERROR keeps its one setjmp(), for the trap.
TEST(GosubForms, ClassicTrapKeepsItsSetjmp) {
  Translation t =
      Translate("10 ON ERROR GOTO 200\n20 GOSUB 100\n30 END\n100 RETURN\n200 RESUME NEXT\n", {"-x", "--classic"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_EQ(Count(t.c, "setjmp(rtnstack"), 0u);
  EXPECT_EQ(Count(t.c, "if(setjmp(GwErrJmp_) != 0) goto GwErrGo_;"), 1u);
}

// Without a RETURN nothing jumps to a return label: no switch is written.
TEST(GosubForms, NoDispatchWithoutReturn) {
  Translation t = Translate("GOSUB 100\n100 END\n", {"-x", "--fast-gosub"});
  EXPECT_EQ(Count(t.c, "_rtn_"), 0u);
  EXPECT_EQ(Count(t.c, "_rtn1_:;"), 1u);
}

}  // namespace
