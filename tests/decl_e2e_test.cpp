// End-to-end cases for DIM, DEF and the simple statements: each BASIC
// program is translated, compiled with the C compiler and run, and its
// output and exit status are compared.
#include <string>
#include <vector>

#include "harness.h"

namespace {

TEST(DimRun, NumericArrays) {
  ExpectRuns({
      {"DIM A(5)\n"
       "FOR I = 0 TO 5\n"
       "A(I) = I * I\n"
       "NEXT I\n"
       "FOR I = 5 TO 0 STEP -1\n"
       "PRINT A(I)\n"
       "NEXT I\n",
       " 25.000000 \n 16.000000 \n 9.000000 \n 4.000000 \n 1.000000 \n 0.000000 \n"},
      {"DIM M(2, 3)\n"
       "FOR I = 0 TO 2\n"
       "FOR J = 0 TO 3\n"
       "M(I, J) = I * 10 + J\n"
       "NEXT J\n"
       "NEXT I\n"
       "PRINT M(2, 3)\n"
       "PRINT M(1, 2) + M(0, 1)\n",
       " 23.000000 \n 13.000000 \n"},
      // Subscripts are rounded to the nearest element.
      {"DIM A(3)\nA(2.6) = 7\nPRINT A(3)\n", " 7.000000 \n"},
      // A subscript variable used here first is a declared variable (0).
      {"DIM A(3)\nA(K) = 7\nPRINT A(0)\nPRINT K\n", " 7.000000 \n 0.000000 \n"},
      {"DIM C(100000)\nC(100000) = 2\nPRINT C(100000)\n", " 2.000000 \n"},
      {"DIM A(3)\nFOR I = 1 TO 3\nREAD A(I)\nNEXT I\nPRINT A(1) + A(2) + A(3)\nDATA 1, 2.5, -4\n",
       " -0.500000 \n"},
  });
}

TEST(DimRun, StringArrays) {
  ExpectRuns({
      {"DIM N$(3)\n"
       "N$(1) = \"one\"\n"
       "N$(2) = \"tw\" + \"o\"\n"
       "FOR I = 1 TO 3\n"
       "PRINT N$(I); \"|\"\n"
       "NEXT I\n",
       " one |\n two |\n  |\n"},
      {"DIM T$(2, 2)\n"
       "T$(1, 2) = \"x\"\n"
       "T$(2, 1) = T$(1, 2) + \"y\"\n"
       "PRINT T$(2, 1)\n"
       "PRINT LEN(T$(0, 0))\n",
       " xy\n 0.000000 \n"},
      {"DIM S$(2)\nJ = 1\nREAD S$(J), S$(1)\nPRINT S$(1)\nDATA first, second\n", " second\n"},
  });
}

TEST(DefRun, UserFunctions) {
  ExpectRuns({
      {"DEF FNA(X, Y) = X * Y + 1\nPRINT FNA(3, 4)\n", " 13.000000 \n"},
      // The parameter hides the global of the same name.
      {"X = 100\nDEF F(X) = X * 2\nPRINT F(5)\nPRINT X\n", " 10.000000 \n 100.000000 \n"},
      // A later use of a parameter's name is a new global variable.
      {"DEF FNB(Q) = Q + 1\nQ = 5\nPRINT FNB(Q)\nPRINT Q\n", " 6.000000 \n 5.000000 \n"},
      // Globals of the body are read when the function is called.
      {"G = 3\nDEF H(X) = X + G\nPRINT H(1)\nG = 10\nPRINT H(1)\n", " 4.000000 \n 11.000000 \n"},
      {"DEF K(A, B, C, D, E, F, G, H, I, J) = A + B + C + D + E + F + G + H + I + J\n"
       "PRINT K(1, 2, 3, 4, 5, 6, 7, 8, 9, 10)\n",
       " 55.000000 \n"},
      {"DEF SQ(X) = X * X\nDEF S2(X, Y) = SQ(X) + SQ(Y)\nPRINT S2(3, 4)\n", " 25.000000 \n"},
  });
}

TEST(SimpleRun, StopEndAndComments) {
  ExpectRuns({
      {"PRINT \"a\"\nSTOP\nPRINT \"b\"\n", " a\n"},
      {"PRINT \"a\" ' not printed: a comment\nEND\nPRINT \"b\"\n", " a\n"},
      {"REM PRINT \"x\"\nPRINT \"y\"\n", " y\n"},
      {"CLS\n", "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"},
      {"BEEP\n", "\007"},
  });
}

TEST(SimpleRun, RandomizeRepeatsTheSequence) {
  ExpectRuns({
      {"RANDOMIZE 7\nA = RND(1)\nB = RND(1)\n"
       "RANDOMIZE 7\nC = RND(1)\nD = RND(1)\n"
       "IF A = C AND B = D THEN PRINT \"same\"\n"
       "IF A >= 0 AND A < 1 THEN PRINT \"range\"\n",
       " same\n range\n"},
      // The seed is the absolute value.
      {"RANDOMIZE -3\nA = RND(1)\nRANDOMIZE 3\nB = RND(1)\nIF A = B THEN PRINT \"same\"\n", " same\n"},
  });
}

TEST(SimpleRun, EnvironSetsWhatEnvironReads) {
  ExpectRuns({
      {"ENVIRON \"NOVIK_T1=hello\"\nPRINT ENVIRON$(\"NOVIK_T1\")\n", " hello\n"},
      // The setting survives later string statements that reuse _tmp_.
      {"A$ = \"NOVIK_T2=\" + \"first\"\nENVIRON A$\nB$ = \"x\" + \"y\"\nENVIRON \"NOVIK_T3=\" + B$\n"
       "PRINT ENVIRON$(\"NOVIK_T2\"); \"/\"; ENVIRON$(\"NOVIK_T3\")\n",
       " first / xy\n"},
      {"ENVIRON \"NOVIK_T4=1\"\nX$ = \"a\" + \"b\"\nPRINT X$\n", " ab\n"},
  });
}

TEST(DeclRun, ClangAcceptsTheGeneratedCode) {
  if (!HaveCompiler("clang")) GTEST_SKIP() << "no clang";
  Program p = RunBasic("DIM A(2), B$(1, 1)\nDEF F(X) = X + 1\nA(1) = F(1)\nB$(1, 1) = \"b\"\n"
                       "RANDOMIZE 1\nENVIRON \"NOVIK_C=1\"\nPRINT A(1); B$(1, 1); ENVIRON$(\"NOVIK_C\")\n",
                       "", {}, "clang");
  ASSERT_TRUE(p.compiled) << p.cc_output;
  EXPECT_EQ(p.run.out, " 2.000000  b 1\n");
}

}  // namespace
