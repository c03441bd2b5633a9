// Control flow end to end: BASIC programs with loops, IF blocks, GOSUB and
// ON are translated, compiled and run, and their output and exit status are
// compared with what the BASIC program does.
#include <string>
#include <vector>

#include "harness.h"

namespace {

// What PRINT writes for each of the numbers: " %f " and a line feed.
std::string Nums(const std::vector<int>& values) {
  std::string s;
  for (int v : values) s += " " + std::to_string(v) + ".000000 \n";
  return s;
}

const std::vector<RunCase>& LoopCases() {
  static const std::vector<RunCase> cases = {
      {"FOR I = 1 TO 3\nFOR J = 1 TO 2\nPRINT I * 10 + J\nNEXT J, I\n", Nums({11, 12, 21, 22, 31, 32})},
      {"FOR I = 1 TO 3: FOR J = 1 TO 2: PRINT I * 10 + J: NEXT J: NEXT I\n", Nums({11, 12, 21, 22, 31, 32})},
      {"FOR I = 1 TO 6 STEP 2\nPRINT I\nNEXT I\n", Nums({1, 3, 5})},
      {"FOR I = 10 TO 1 STEP -3\nPRINT I\nNEXT I\n", Nums({10, 7, 4, 1})},
      {"FOR I = 5 TO 1\nPRINT I\nNEXT I\nPRINT I\n", Nums({5})},
      {"N = 3\nFOR I = 1 TO N\nN = 1\nPRINT I\nNEXT I\n", Nums({1})},  // the end is read every pass
      {"I = 0\nWHILE I < 3\nI = I + 1\nPRINT I\nWEND\n", Nums({1, 2, 3})},
      {"FOR I = 1 TO 2\nJ = 0\nWHILE J < I\nJ = J + 1\nPRINT I * 10 + J\nWEND\nNEXT I\n", Nums({11, 21, 22})},
      // The five DO forms.
      {"I = 0\nDO\nI = I + 1\nPRINT I\nIF I = 3 THEN EXIT DO\nLOOP\n", Nums({1, 2, 3})},
      {"I = 0\nDO WHILE I < 3\nI = I + 1\nPRINT I\nLOOP\n", Nums({1, 2, 3})},
      {"I = 0\nDO UNTIL I = 3\nI = I + 1\nPRINT I\nLOOP\n", Nums({1, 2, 3})},
      {"I = 0\nDO\nI = I + 1\nPRINT I\nLOOP WHILE I < 3\n", Nums({1, 2, 3})},
      {"I = 0\nDO\nI = I + 1\nPRINT I\nLOOP UNTIL I = 3\n", Nums({1, 2, 3})},
      // A condition at the top can skip the body; one at the end cannot.
      {"I = 5\nDO WHILE I < 3\nPRINT I\nLOOP\nDO UNTIL I = 5\nPRINT I\nLOOP\nPRINT 0\n", Nums({0})},
      {"I = 5\nDO\nPRINT I\nLOOP WHILE I < 3\nDO\nPRINT I\nLOOP UNTIL I = 5\n", Nums({5, 5})},
      // A concatenation in a tail condition is joined again before each test.
      {"DO\nA$ = A$ + \"c\"\nPRINT LEN(A$)\nLOOP UNTIL A$ + A$ = \"cccc\"\n", Nums({1, 2})},
  };
  return cases;
}

TEST(ControlE2E, Loops) { ExpectRuns(LoopCases()); }

TEST(ControlE2E, ExitLeavesTheInnermostLoop) {
  ExpectRuns({
      {"FOR I = 1 TO 3\nFOR J = 1 TO 3\nIF J = 2 THEN EXIT FOR\nPRINT I * 10 + J\nNEXT J\nNEXT I\n",
       Nums({11, 21, 31})},
      {"FOR I = 1 TO 5\nIF I = 3 THEN\nEXIT FOR\nEND IF\nPRINT I\nNEXT I\nPRINT 9\n", Nums({1, 2, 9})},
      {"I = 0\nDO\nI = I + 1\nJ = 0\nDO WHILE 1\nJ = J + 1\nIF J = 2 THEN EXIT DO\nLOOP\n"
       "PRINT I * 10 + J\nLOOP UNTIL I = 2\n",
       Nums({12, 22})},
  });
}

TEST(ControlE2E, IfForms) {
  ExpectRuns({
      {"FOR I = 1 TO 3\nIF I = 1 THEN\nPRINT 10\nELSEIF I = 2 THEN\nPRINT 20\nELSE\nPRINT 30\nEND IF\nNEXT I\n",
       Nums({10, 20, 30})},
      {"FOR I = 1 TO 3\nIF I = 2 THEN\nPRINT 20\nENDIF\nNEXT I\n", Nums({20})},
      {"FOR I = 1 TO 3\nA$ = MID$(\"xyz\", I, 1)\nIF A$ + \"1\" = \"y1\" THEN\nPRINT I\nEND IF\nNEXT I\n", Nums({2})},
      {"FOR I = 1 TO 4\nIF I > 1 THEN IF I < 4 THEN PRINT I\nNEXT I\n", Nums({2, 3})},
      {"FOR I = 1 TO 3\nIF I = 2 THEN PRINT I: PRINT I * 10\nNEXT I\n", Nums({2, 20})},
      {"I = 0\n10 I = I + 1\nIF I < 3 THEN 10\nPRINT I\n", Nums({3})},
      {"X = 1\nIF X THEN FOR I = 1 TO 2: PRINT I: NEXT I\nPRINT 9\n", Nums({1, 2, 9})},
  });
}

TEST(ControlE2E, Gosub) {
  ExpectRuns({
      {"GOSUB 100\nPRINT 2\nGOTO 900\n100 PRINT 1\nRETURN\n900 X = 0\n", Nums({1, 2})},
      // 99 nested GOSUBs fit on the return stack.
      {"D = 99\nGOSUB 100\nPRINT N\nGOTO 900\n100 N = N + 1\nIF N < D THEN GOSUB 100\nRETURN\n900 X = 0\n",
       Nums({99})},
  });
  ExpectStops({
      {"D = 100\nGOSUB 100\nPRINT N\nGOTO 900\n100 N = N + 1\nIF N < D THEN GOSUB 100\nRETURN\n900 X = 0\n",
       "", "GOSUB nested too deeply"},
      {"PRINT 1\nRETURN\nPRINT 2\n", Nums({1}), "RETURN without GOSUB"},
  });
}

TEST(ControlE2E, OnSelectsItsTarget) {
  ExpectRuns({
      {"FOR K = 0 TO 4\nON K GOSUB 100, 200, 300\nNEXT K\nPRINT 9\nGOTO 900\n"
       "100 PRINT 1\nRETURN\n200 PRINT 2\nRETURN\n300 PRINT 3\nRETURN\n900 X = 0\n",
       Nums({1, 2, 3, 9})},
      {"FOR K = 0 TO 4\nON K GOTO 100, 200, 300\nPRINT 0\nGOTO 400\n"
       "100 PRINT 1\nGOTO 400\n200 PRINT 2\nGOTO 400\n300 PRINT 3\n400 NEXT K\n",
       Nums({0, 1, 2, 3, 0})},
      {"ON 2.7 GOSUB 100, 200\nGOTO 900\n100 PRINT 1\nRETURN\n200 PRINT 2\nRETURN\n900 X = 0\n", Nums({2})},
  });
  ExpectStops({
      {"K = -1\nPRINT 1\nON K GOSUB 100\nPRINT 2\n100 RETURN\n", Nums({1}),
       "Out of bounds in ON ... GOSUB statement in line-3"},
      {"K = -1\nON K GOTO 100\nPRINT 2\n100 PRINT 3\n", "", "Out of bounds in ON ... GOTO statement in line-2"},
  });
}

TEST(ControlE2E, LoopsWithClang) {
  if (!HaveCompiler("clang")) GTEST_SKIP() << "clang is not installed";
  ExpectRuns(LoopCases(), "clang");
}

}  // namespace
