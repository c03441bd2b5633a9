// Faults of the generated C that accepted programs used to meet: the file
// table cleared at the first file statement in source order, ON converting
// only the first operand of its selector, FOR ends made of a logical
// operation, names that the C headers define. Each program is compiled with
// gcc and clang and must print what BASIC means.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

const std::vector<RunCase>& Cases() {
  static const std::vector<RunCase> cases = {
      // A PRINT # in a subroutine that stands before the OPEN.
      {"GOTO 20\n"
       "10 PRINT #1, \"kept\"\n"
       "RETURN\n"
       "20 OPEN \"O\", #1, \"f.txt\"\n"
       "GOSUB 10\n"
       "CLOSE #1\n"
       "OPEN \"I\", #1, \"f.txt\"\n"
       "LINE INPUT #1, L$\n"
       "PRINT USING \"&\"; L$\n",
       " kept\n"},
      // OPEN in a loop: each file stays open, FREEFILE moves on.
      {"FOR I = 1 TO 3\n"
       "N = FREEFILE\n"
       "OPEN \"O\", #N, \"f\" + STR$(I)\n"
       "PRINT USING \"#\"; N\n"
       "NEXT I\n",
       "1\n2\n3\n"},
      // The whole selector of ON is converted: .6 * 2 is 1.2, the first target.
      {"X = .6\n"
       "ON X * 2 GOTO 10, 20\n"
       "PRINT USING \"&\"; \"none\": END\n"
       "10 PRINT USING \"&\"; \"one\": END\n"
       "20 PRINT USING \"&\"; \"two\"\n",
       "one\n"},
      {"X = 1\n"
       "ON 2 * X GOSUB 10, 20\n"
       "END\n"
       "10 PRINT USING \"&\"; \"one\": RETURN\n"
       "20 PRINT USING \"&\"; \"two\": RETURN\n",
       "two\n"},
      // A FOR end that is a logical operation: Z OR 1 is 1.
      {"Z = 0\n"
       "FOR I = 0 TO Z OR 1\n"
       "PRINT USING \"#\"; I\n"
       "NEXT I\n",
       "0\n1\n"},
      // A file number that is a comparison.
      {"OPEN \"O\", #1, \"g.txt\"\n"
       "Z = 0\n"
       "PRINT #Z = 0, \"x\"\n"
       "CLOSE\n"
       "OPEN \"I\", 1, \"g.txt\"\n"
       "LINE INPUT #1, L$\n"
       "PRINT USING \"[&]\"; L$\n",
       "[ x]\n"},
      // The terminal macros of conio.h do not take names from the program.
      {"ECHO = 1: EIO = 2: TAB0 = 3: B9600 = 4\n"
       "SLEEP .01\n"
       "PRINT USING \"##\"; ECHO + EIO + TAB0 + B9600\n",
       "10\n"},
  };
  return cases;
}

TEST(SafePrograms, RunAsBasicMeans) {
  for (const std::string& cc : Compilers()) {
    SCOPED_TRACE(cc);
    ExpectRuns(Cases(), cc);
  }
}

// RANDOMIZE hands its value to ABS without a cast: the same sequence at
// every optimisation level and with both compilers (an unprototyped double
// function given an int would read garbage).
TEST(SafePrograms, RandomizeGivesOneSequence) {
  const std::string basic = "RANDOMIZE 533\nFOR I = 1 TO 3\nPRINT USING \"######\"; INT(RND * 1000000)\nNEXT I\n";
  std::string first;
  for (const std::string& cc : Compilers()) {
    for (const char* level : {"-O0", "-O2"}) {
      SCOPED_TRACE(cc + " " + level);
      TempDir dir;
      Translation t = TranslateIn(dir, basic, {"-x"});
      ASSERT_TRUE(t.c_exists) << t.run.err;
      std::string compile = CompileCommand(cc);
      compile.insert(compile.find(" -o prog"), std::string(" ") + level);
      ASSERT_EQ(RunIn(dir.path(), compile).status, 0);
      RunResult r = RunIn(dir.path(), "./prog");
      EXPECT_EQ(r.status, 0);
      if (first.empty()) first = r.out;
      EXPECT_EQ(r.out, first);
    }
  }
}

// Names that the headers define: refused at translation, not left to the
// C compiler.
TEST(SafePrograms, NamesOfTheGeneratedCAreRefused) {
  for (const char* name : {"NULL", "WNOHANG", "WEXITED", "BUFSIZ", "FILE", "MAXSTRLEN", "NAN"}) {
    Translation t = Translate(std::string(name) + " = 1\n", {"-x"});
    EXPECT_EQ(t.run.status, 1) << name;
    EXPECT_FALSE(t.c_exists) << name;
    EXPECT_EQ(Diagnostics(t.run.err),
              std::vector<std::string>{std::string("Line-1:Error:") + name +
                                       " is a name of the generated C: choose another name"});
  }
  Translation t = Translate("NULL$ = \"a\"\nNUL = 1\n", {"-x"});
  EXPECT_EQ(t.run.status, 0) << t.run.err;
}

}  // namespace
