// How large a classic program may be: GW-BASIC's line numbers run to 65529,
// and every line number is a name of the translator's symbol table.
#include <string>

#include "harness.h"

namespace {

// Lines first, first + step, ... up to last; each jumps to the next one, the
// last one ends the program with the count of the lines run.
std::string Chain(int first, int step, int last) {
  std::string basic;
  for (int n = first; n <= last; n += step) {
    basic += std::to_string(n) + " N = N + 1";
    basic += n + step <= last ? ": GOTO " + std::to_string(n + step) + "\n" : ": PRINT N\n";
  }
  return basic;
}

TEST(ClassicLimits, EveryLineNumberOfGwBasic) {
  Translation t = Translate(Chain(1, 1, 65529), {"-x", "--classic"});
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  EXPECT_NE(t.c.find("_65529:;"), std::string::npos);
  EXPECT_NE(t.run.out.find("65530 line(s) processed"), std::string::npos) << t.run.out;  // the end of the text counts
}

// Past the 2,300 lines the symbol table of the structured dialect holds.
TEST(ClassicLimits, ALongProgramRuns) {
  TempDir dir;
  Translation t = TranslateIn(dir, Chain(10, 10, 40000), {"-x", "--classic"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  RunResult comp = RunIn(dir.path(), CompileCommand("cc"));
  ASSERT_EQ(comp.status, 0) << comp.out << comp.err;
  EXPECT_EQ(RunIn(dir.path(), "timeout 20 ./prog").out, " 4000 \n");
}

// The structured dialect's table keeps its size and its report.
TEST(ClassicLimits, StructuredTableUnchanged) {
  std::string basic;
  for (int i = 0; i < 2500; ++i) basic += "V" + std::to_string(i) + " = 1\n";
  Translation t = Translate(basic, {"-x"});
  EXPECT_EQ(t.run.status, 1);
  EXPECT_NE(t.run.err.find("Symbol Table Full"), std::string::npos) << t.run.err.substr(0, 300);
}

}  // namespace
