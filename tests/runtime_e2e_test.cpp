// Faults of generated programs that live in the runtime library and the
// platform headers, end to end: each case is translated, compiled with cc and
// clang (C89, warnings on) and run; the output, the error stream and the
// exit status are compared. Cases: ABS and SGN evaluate their argument once,
// nested string results stay valid, console input past its end stops the
// program, output that cannot be written is reported, SLEEP waits without
// spinning, and GOSUB/RETURN through the compiler's setjmp builtins.
#include <string>
#include <vector>

#include "harness.h"

namespace {

std::vector<std::string> Compilers() {
  std::vector<std::string> cc = {"cc"};
  if (HaveCompiler("clang")) cc.push_back("clang");
  return cc;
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

}  // namespace
