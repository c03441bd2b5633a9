// PRINT, PRINT USING, WRITE, OPEN and CLOSE end to end: the generated program
// is compiled and run, and its console output, the files it wrote and its
// run-time stop messages are compared.
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct RunCase {
  std::string basic;
  std::string out;  // the program's standard output
};

class OutputRun : public ::testing::TestWithParam<RunCase> {};

// Translation and compilation are asserted, because without a built program there is no run to
// compare. The failure message then carries the translator's stderr, the C compiler's output and
// the generated C text.
TEST_P(OutputRun, Prints) {
  const RunCase& c = GetParam();
  Program p = RunBasic(c.basic);
  ASSERT_TRUE(p.compiled) << "input: " << c.basic << "\n" << p.tr.run.err << p.cc_output << p.tr.c;
  EXPECT_EQ(p.run.status, 0) << "input: " << c.basic << "\n" << p.run.err;
  EXPECT_EQ(p.run.out, c.out) << "input: " << c.basic;
}

// Two # signs and 126 pairs of a backslash and an a make 2 + 252 = 254 characters. Each backslash
// is followed by an a, not by blanks and a closing backslash, so it is plain text.
std::string LongFormat() {
  std::string f = "##";
  for (int i = 0; i < 126; ++i) f += "\\a";
  return f;
}
// The 5 fills the two places of ## as a blank and a digit. The loop count must stay equal to the
// one in LongFormat.
std::string LongOutput() {
  std::string o = " 5";
  for (int i = 0; i < 126; ++i) o += "\\a";
  return o + "\n";
}

// PRINT puts a blank on both sides of a number but only before a string. USING starts its format
// over when the items outlast the fields, and text after a field is written with that field: under
// "#.# ## ###" the items 1.5, 2, 300 and 4 give "1.5 ", " 2 ", "300" and again "4.0 ".
INSTANTIATE_TEST_SUITE_P(
    Output, OutputRun,
    ::testing::Values(
        RunCase{"PRINT 5\n", " 5.000000 \n"},
        RunCase{"PRINT\n", "\n"},
        RunCase{"PRINT \"A\"; \"B\"\n", " A B\n"},
        RunCase{"PRINT 1, 2\n", " 1.000000 \t 2.000000 \n"},
        RunCase{"PRINT \"x\";\nPRINT \"y\",\nPRINT ;\nPRINT \"z\"\n", " x y\t z\n"},
        RunCase{"PRINT \"USING\"\n", " USING\n"},
        RunCase{"A$ = \"50%\"\nPRINT A$; \"%d%s\"\n", " 50% %d%s\n"},
        RunCase{"PRINT USING \"##.##\"; 3.14159\n", " 3.14\n"},
        RunCase{"PRINT USING \"Total: ###\"; 5; 17\n", "Total:   5Total:  17\n"},
        RunCase{"PRINT USING \"#.# ## ###\"; 1.5; 2; 300; 4\n", "1.5  2 3004.0 \n"},
        RunCase{"PRINT USING \".##\"; .5\n", "0.50\n"},
        RunCase{"PRINT USING \"##%\"; 50\n", "50%\n"},
        RunCase{"PRINT USING \"%d %s ##\"; 1\n", "%d %s  1\n"},
        RunCase{"PRINT USING \"[&] [!] [\\  \\]\"; \"hello\"; \"world\"; \"abcdef\"\n", "[hello] [w] [abcd]\n"},
        RunCase{"PRINT USING \"\\\\\"; \"xyz\"\n", "xy\n"},
        RunCase{"PRINT USING \"_#_&_!##_\"; 7\n", "#&! 7_\n"},
        RunCase{"PRINT USING \"a\\b ##\"; 5\n", "a\\b  5\n"},
        RunCase{"PRINT USING \"_\\##\"; 5\n", "\\ 5\n"},
        RunCase{"PRINT USING \"?\?=##\"; 5\n", "?\?= 5\n"},
        RunCase{"PRINT USING \"a\t##\"; 5\n", "a\t 5\n"},
        RunCase{"PRINT USING \"## \"; 1, 2; 3\n", " 1  2  3 \n"},
        RunCase{"PRINT USING \"" + LongFormat() + "\"; 5\n", LongOutput()},
        RunCase{"WRITE 1, \"a\"; 2\n", "1.000000,\"a\",2.000000\n"},
        RunCase{"WRITE\n", "\n"},
        RunCase{"X = 3\nWRITE X; \"b\" + \"c\"\n", "3.000000,\"bc\"\n"},
        RunCase{"CLOSE #3\nPRINT \"ok\"\n", " ok\n"},
        RunCase{"CLOSE 1, 2\nCLOSE\nPRINT \"still here\"\n", " still here\n"}));

// Files written with PRINT # and WRITE #, read back from the folder.
TEST(OutputFiles, PrintAndWriteToFiles) {
  TempDir dir;
  Program p = RunBasicIn(dir,
                         "OPEN \"O\", #1, \"out.txt\"\n"
                         "PRINT #1, \"hello\"; 5\n"
                         "WRITE #1, \"w\", 2\n"
                         "PRINT #1, USING \"##.#\"; 2.5\n"
                         "PRINT #1, \"no line end\";\n"
                         "CLOSE #1\n"
                         "OPEN \"append\", 2, \"out.txt\"\n"
                         "WRITE #2,\n"
                         "PRINT #2, 1, 2\n"
                         "CLOSE\n"
                         "PRINT \"done\"\n");
  ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " done\n");
  // The line left open by the ; after "no line end" is ended by "WRITE #2,", which has no items
  // and writes a line feed alone. The mode "append" keeps the first four lines when the file is
  // opened again.
  EXPECT_EQ(dir.read("out.txt"), " hello 5.000000 \n\"w\",2.000000\n 2.5\n no line end\n 1.000000 \t 2.000000 \n");
}

// Two files open at once under numbers given by variables; 1.5 rounds to 2.
TEST(OutputFiles, NumbersFromExpressions) {
  TempDir dir;
  // A file number is rounded by adding 0.5 and dropping the fraction, so N + 253.4 = 254.9 becomes
  // 255.4 and selects 255, the highest number allowed.
  Program p = RunBasicIn(dir,
                         "N = 1.5\n"
                         "OPEN \"o\", N, \"a.txt\"\n"
                         "F$ = \"b.txt\"\n"
                         "OPEN \"w\", #255, F$\n"
                         "PRINT #2, \"to a\"\n"
                         "WRITE #N + 253.4, \"to b\"\n"
                         "CLOSE #2, 255\n");
  ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(dir.read("a.txt"), " to a\n");
  EXPECT_EQ(dir.read("b.txt"), "\"to b\"\n");
}

// A mode beginning with I (or r) reads; the file must be there.
TEST(OutputFiles, OpenForReading) {
  TempDir dir;
  // The file has to exist before RunBasicIn, which translates, compiles and runs the program in
  // one call.
  dir.write("in.txt", "x\n");
  Program p = RunBasicIn(dir, "OPEN \"Input\", 1, \"in.txt\"\nOPEN \"r\", 2, \"in.txt\"\nCLOSE\nPRINT \"ok\"\n");
  ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " ok\n");
}

// A variable met first as a file number is declared: the program compiles
// and stops at run time on the number 0.
TEST(OutputFiles, NewVariableAsFileNumberCompiles) {
  Program p = RunBasic("OPEN \"O\", N, F$\n");
  ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output << p.tr.c;
  // N was never assigned and holds 0, so its rounded value is below 1, the lowest file number.
  EXPECT_EQ(p.run.status, 1);
  EXPECT_EQ(p.run.err, "\nBad File Number(0) in Line-1");
  Program q = RunBasic("CLOSE M\n");
  ASSERT_TRUE(q.compiled) << q.tr.run.err << q.cc_output << q.tr.c;
  EXPECT_EQ(q.run.status, 1);
  EXPECT_EQ(q.run.err, "\nBad File Number(0) in Line-1");
}

// Run-time stops: message on stderr, exit status 1, output so far kept.
struct StopCase {
  std::string basic;
  std::string err;
};

class OutputStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(OutputStops, Stops) {
  const StopCase& c = GetParam();
  Program p = RunBasic(c.basic);
  ASSERT_TRUE(p.compiled) << "input: " << c.basic << "\n" << p.tr.run.err << p.cc_output;
  EXPECT_EQ(p.run.status, 1) << "input: " << c.basic;
  EXPECT_EQ(p.run.err, c.err) << "input: " << c.basic;
}

// Number 2 is in range but not open, 256 is past the limit, and .4 becomes 0 because 0.9 loses its
// fraction. Opening a number already in use gives the same message as using an unopened one. The
// capital "R" is refused as a mode although the lower-case "r" reads. A file that can't be opened
// is reported by name, without a line number.
INSTANTIATE_TEST_SUITE_P(
    Output, OutputStops,
    ::testing::Values(StopCase{"PRINT #2, 1\n", "\nBad File Number(2) in Line-1"},
                      StopCase{"PRINT\nWRITE #256, 1\n", "\nBad File Number(256) in Line-2"},
                      StopCase{"CLOSE #.4\n", "\nBad File Number(0) in Line-1"},
                      StopCase{"OPEN \"R\", 1, \"x\"\n", "\nBad File Mode in Line-1"},
                      StopCase{"OPEN \"\", 1, \"x\"\n", "\nBad File Mode in Line-1"},
                      StopCase{"OPEN \"I\", 1, \"missing.txt\"\n", "\nCan't open-missing.txt"},
                      StopCase{"OPEN \"O\", 1, \"a\"\nOPEN \"O\", 1, \"b\"\n", "\nBad File Number(1) in Line-2"}));

TEST(OutputClang, PrintUsingAndFiles) {
  if (!HaveCompiler("clang")) GTEST_SKIP() << "clang is not installed";
  TempDir dir;
  // The % after the field is plain text, so it must be doubled in the C format to be printed once.
  Program p = RunBasicIn(dir, "OPEN \"O\", 1, \"c.txt\"\nPRINT #1, USING \"#.## %\"; 1.5\nCLOSE 1\nWRITE 1, \"a\"\n", "",
                         {}, "clang");
  ASSERT_TRUE(p.compiled) << p.cc_output;
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, "1.000000,\"a\"\n");
  EXPECT_EQ(dir.read("c.txt"), "1.50 %\n");
}

}  // namespace
