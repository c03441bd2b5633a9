// End-to-end cases for INPUT, LINE INPUT, DATA, READ and RESTORE: each BASIC
// program is translated, compiled and run with the given standard input, and
// its output, error stream and exit status are compared.
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct RunCase {
  const char* basic;
  const char* input;  // the program's standard input
  const char* out;    // its whole standard output
  const char* err = "";
  int status = 0;
};

void ExpectRuns(const std::vector<RunCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("BASIC:\n") + c.basic + "\nINPUT:\n" + c.input);
    Program p = RunBasic(c.basic, c.input);
    ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output << p.tr.c;
    EXPECT_EQ(p.run.out, c.out) << p.run.err;
    EXPECT_EQ(p.run.err, c.err);
    EXPECT_EQ(p.run.status, c.status);
  }
}

const char* const kRedo = "\nInvalid entry. Redo from start\n";

TEST(InputRun, ConsoleItems) {
  const std::string redo = kRedo;
  const std::string twice = "\n? " + redo + "\n? ";
  const char* prog = "INPUT A, B$\nPRINT A\nPRINT B$\n";
  struct Case {
    const char* input;
    std::string out;
    int status = 0;
  };
  std::vector<Case> cases = {
      {"5, hi\n", "\n?  5.000000 \n hi\n"},
      {"  -2.5 ,  \"a, b\"\n", "\n?  -2.500000 \n a, b\n"},
      {"5, hi\r\n", "\n?  5.000000 \n hi\n"},
      // Too few, too many and invalid items: the whole line is asked again.
      {"5\n7, x\n", twice + " 7.000000 \n x\n"},
      {"1, a, 3\n2, b\n", twice + " 2.000000 \n b\n"},
      {"abc, x\n4, y\n", twice + " 4.000000 \n y\n"},
      {"1e, x\n4, y\n", twice + " 4.000000 \n y\n"},
      // An empty line gives an empty first item and too few items.
      {"\n3, z\n", twice + " 3.000000 \n z\n"},
      // At the end of the input the program stops ("Input past end").
      {"", "\n? ", 1},
      {"8", twice, 1},
      // After a comma the end of the input ends an empty last item.
      {"8,", "\n?  8.000000 \n \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("INPUT:\n") + c.input);
    Program p = RunBasic(prog, c.input);
    ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
    EXPECT_EQ(p.run.out, c.out);
    EXPECT_EQ(p.run.status, c.status);
    EXPECT_EQ(p.run.err, c.status == 0 ? "" : "\nInput past end");
  }
}

TEST(InputRun, Prompts) {
  ExpectRuns({
      {"INPUT \"Name\"; N$\nPRINT N$\n", "Ann\n", "\nName?  Ann\n"},
      {"INPUT \"Name\", N$\nPRINT N$\n", "Ann\n", "\nName  Ann\n"},
      {"INPUT \"100% \\\"; A\nPRINT A\n", "1\n", "\n100% \\?  1.000000 \n"},
      {"INPUT A\nINPUT B\nPRINT A + B\n", "1\n2\n", "\n? \n?  3.000000 \n"},
      {"DIM A(2), S$(1, 1)\nINPUT A(1), S$(1, 0)\nPRINT A(1)\nPRINT S$(1, 0)\n", "9, nine\n",
       "\n?  9.000000 \n nine\n"},
      {"LINE INPUT \"Text: \"; L$\nPRINT L$\n", "a, \"b\" c\n", "Text: \n a, \"b\" c\n"},
      {"LINE INPUT; L$\nPRINT L$\n", "one line\n", " one line\n"},
      {"LINE INPUT L$\nLINE INPUT M$\nPRINT L$; M$\n", "x\r\ny\n", "\n\n x y\n"},
      {"LINE INPUT L$\nPRINT LEN(L$)\n", "", "", "\nInput past end", 1},
      {"LINE INPUT L$\nPRINT LEN(L$)\n", "\n", "\n 0.000000 \n"},
  });
}

TEST(InputRun, FilesWrittenAndReadBack) {
  ExpectRuns({
      {"OPEN \"O\", #1, \"data.txt\"\n"
       "PRINT #1, 12\n"
       "WRITE #1, \"hello, you\", 3.5\n"
       "PRINT #1, \"line with, comma\"\n"
       "CLOSE #1\n"
       "OPEN \"I\", #2, \"data.txt\"\n"
       "INPUT #2, A\n"
       "INPUT #2, S$, B\n"
       "LINE INPUT #2, L$\n"
       "CLOSE #2\n"
       "PRINT A + B\n"
       "PRINT S$\n"
       "PRINT L$\n",
       "", " 15.500000 \n hello, you\n  line with, comma\n"},
      {"OPEN \"O\", #1, \"n.txt\"\n"
       "FOR I = 1 TO 3\nWRITE #1, I, I * I\nNEXT I\n"
       "CLOSE\n"
       "OPEN \"I\", 1, \"n.txt\"\n"
       "DIM A(3)\n"
       "FOR I = 1 TO 3\nINPUT #1, K, A(I)\nNEXT I\n"
       "CLOSE 1\n"
       "PRINT K + A(1) + A(2) + A(3)\n",
       "", " 17.000000 \n"},
  });
}

TEST(DataRun, ReadAcrossStatements) {
  ExpectRuns({
      {"READ A, B$\nREAD C\nPRINT A + C\nPRINT B$\nRESTORE\nREAD D\nPRINT D\n"
       "DATA 1, \"two, three\"\nDATA 4\n",
       "", " 5.000000 \n two, three\n 1.000000 \n"},
      {"DATA 10\nFOR I = 1 TO 3\nREAD X\nS = S + X\nNEXT I\nPRINT S\nDATA 20\nDATA 30, 40\n", "", " 60.000000 \n"},
      // A numeric item read as a string keeps its text.
      {"READ A$, B\nPRINT A$\nPRINT B\nDATA  007 , -1.5E2\n", "", " 007 \n -150.000000 \n"},
      {"READ A$\nPRINT LEN(A$)\nDATA\n", "", " 0.000000 \n"},
      {"READ A$: PRINT A$\nDATA x: PRINT \"after\"\n", "", " x\n after\n"},
      // Items reach the program with exactly their text.
      {"READ A$, B$, C$, D$\nPRINT A$\nPRINT B$\nPRINT C$\nPRINT D$\n"
       "DATA a\"b, \\WORK\\, \"q\\\"\nDATA 100%d\n",
       "", " a\"b\n \\WORK\\\n q\\\n 100%d\n"},
      {"DIM A(2)\nRESTORE\nREAD A(1), A(2)\nPRINT A(1) * A(2)\nDATA 6, 7\n", "", " 42.000000 \n"},
  });
}

TEST(DataRun, ErrorsAtRunTime) {
  ExpectRuns({
      {"READ A\nREAD B\nPRINT \"not reached\"\nDATA 1\n", "", "", "\nOut of Data near line-2", 1},
      {"READ A$\nRESTORE\nREAD B$, C$\nDATA x\n", "", "", "\nOut of Data near line-3", 1},
      {"PRINT \"start\"\nREAD A\nDATA abc\n", "", " start\n", "\nType mismatch near line-2", 1},
      {"READ A\nDATA 1x\n", "", "", "\nType mismatch near line-1", 1},
  });
}

TEST(InputRun, ClangAcceptsTheGeneratedCode) {
  if (!HaveCompiler("clang")) GTEST_SKIP() << "no clang";
  Program p = RunBasic("INPUT \"n\"; N, S$\nLINE INPUT L$\nREAD D$\nPRINT N; S$; L$; D$\nDATA \"q\\\"\n",
                       "1, s\nline\n", {}, "clang");
  ASSERT_TRUE(p.compiled) << p.cc_output;
  EXPECT_EQ(p.run.out, "\nn? \n 1.000000  s line q\\\n");  // LINE INPUT ends its line
}

}  // namespace
