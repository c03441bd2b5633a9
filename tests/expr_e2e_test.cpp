// Expressions end to end: the generated program is compiled and run, and
// what it prints shows that division, int-range arithmetic, comparisons,
// concatenations (also two live at once), string literals with backslashes
// and the declarations of new variables behave as BASIC says.
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct RunCase {
  std::string basic;
  std::string out;          // the program's standard output
  // An empty list means the case depends on no library entry and runs whatever LIB.DAT holds.
  std::vector<int> needs;   // LIB.DAT entries (builtin ids) the program uses
};
// GoogleTest finds this overload by its name and argument types, so a failing case is shown by its
// BASIC source instead of a dump of the struct's bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.basic; }

// The ids of `needs` that data/LIB.DAT has no entry for.
std::string MissingEntries(const std::vector<int>& needs) {
  // Binary mode keeps the 0xff bytes around the ids unchanged. If the file can't be opened, the
  // text stays empty and each id asked for counts as missing, so the callers skip instead of
  // failing.
  std::ifstream in(NOVIK_LIBDAT, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string lib = ss.str(), missing;
  // The id is searched together with the 0xff on both sides; a search for the bare digit 4 would
  // also hit 24 or 41.
  for (int id : needs)
    if (lib.find("\xff" + std::to_string(id) + "\xff") == std::string::npos) missing += " " + std::to_string(id);
  return missing;
}

class ExprRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ExprRun, Prints) {
  const RunCase& c = GetParam();
  if (!HaveCompiler("cc")) GTEST_SKIP() << "no C compiler";
  std::string missing = MissingEntries(c.needs);
  // A skip returns from the test body, so an incomplete LIB.DAT shows up as a skipped case naming
  // the absent ids, not as a failed compilation.
  if (!missing.empty()) GTEST_SKIP() << "data/LIB.DAT lacks the entries" << missing;
  Program p = RunBasic(c.basic);
  // ASSERT ends the test here, so status and output are compared only for a program that compiled.
  // The message carries the translator's errors, the C compiler's output and the C text.
  ASSERT_TRUE(p.compiled) << "input: " << c.basic << "\n" << p.tr.run.err << p.cc_output << p.tr.c;
  EXPECT_EQ(p.run.status, 0) << "input: " << c.basic << "\n" << p.run.err;
  EXPECT_EQ(p.run.out, c.out) << "input: " << c.basic;
}

// The line for one printed number: PRINT puts a space before each item and one more after a
// number. Two numbers therefore stand two spaces apart, while a string gets only the leading
// space, as in " ABCDE".
std::string Num(const std::string& v) { return " " + v + " \n"; }

// One operation can pull in several entries, and a case has to list them all: ^ uses kPOWER with
// kEXP and kLOG, VAL uses kVAL with kSTR2NUM.
constexpr int kLEN = 20, kINSTR = 42, kIDIV = 24, kPOWER = 25, kEXP = 4, kLOG = 6, kSTRING = 41, kLEFT = 15,
              kVAL = 21, kSTR2NUM = 30, kMID = 16;

// True prints as 1, so (1 < 2) / 2 is 0.5. Powers group from the left, 2 ^ 3 ^ 2 being 8 ^ 2 = 64,
// and bind tighter than the minus sign, so -2 ^ 2 is -4. 46340 * 46340 = 2147395600 still fits an
// int, while 100000 * 100000 needs a double. 010 is decimal ten, not octal eight.
INSTANTIATE_TEST_SUITE_P(
    ExprArithmetic, ExprRun,
    ::testing::Values(
        RunCase{"PRINT 1 / 8\n", Num("0.125000"), {}}, RunCase{"PRINT 7 / 2\n", Num("3.500000"), {}},
        RunCase{"PRINT (3 + 4) / 2\n", Num("3.500000"), {}}, RunCase{"PRINT 8 / 4 / 2\n", Num("1.000000"), {}},
        RunCase{"PRINT -5 / 2\n", Num("-2.500000"), {}}, RunCase{"PRINT (1 < 2) / 2\n", Num("0.500000"), {}},
        RunCase{"PRINT (2 * 3 - 1) / 2\n", Num("2.500000"), {}}, RunCase{"PRINT 1 / 3 * 3\n", Num("1.000000"), {}},
        RunCase{"X = 3\nPRINT X / 2\n", Num("1.500000"), {}}, RunCase{"PRINT ERR / 2 + 1 / 4\n", Num("0.250000"), {}},
        RunCase{"PRINT SGN(-3) / 2\n", Num("-0.500000"), {}},
        RunCase{"PRINT 100000 * 100000\n", Num("10000000000.000000"), {}},
        RunCase{"PRINT 2147483647 + 1\n", Num("2147483648.000000"), {}},
        RunCase{"PRINT 0 - 2147483647 - 2\n", Num("-2147483649.000000"), {}},
        RunCase{"PRINT 46340 * 46340\n", Num("2147395600.000000"), {}},
        RunCase{"PRINT 65536 * 65536 / 2\n", Num("2147483648.000000"), {}},
        RunCase{"PRINT 3000000000 + 1\n", Num("3000000001.000000"), {}},
        RunCase{"PRINT 010 + .5 + .\n", Num("10.500000"), {}}, RunCase{"PRINT 10 - 3 - 2\n", Num("5.000000"), {}},
        RunCase{"PRINT 2 + 3 * 4\n", Num("14.000000"), {}}, RunCase{"PRINT 3 > 2; 3 = 2; 2 <> 3\n",
                                                                   " 1.000000  0.000000  1.000000 \n", {}},
        RunCase{"PRINT NOT 0; 1 AND 0; 1 OR 0\n", " 1.000000  0.000000  1.000000 \n", {}},
        RunCase{"PRINT (2 < 3) + (3 < 4)\n", Num("2.000000"), {}},
        RunCase{"PRINT 1 < 2 = 1\n", Num("1.000000"), {}},
        RunCase{"PRINT 7 \\ 2; 7 MOD 3\n", " 3.000000  1.000000 \n", {kIDIV}},
        RunCase{"PRINT 2 ^ 3 ^ 2; -2 ^ 2\n", " 64.000000  -4.000000 \n", {kPOWER, kEXP, kLOG}},
        RunCase{"A$ = \"ABC\"\nPRINT LEN(A$) / 2\n", Num("1.500000"), {kLEN}},
        RunCase{"A$ = \"ABCD\"\nPRINT INSTR(A$, \"D\") / 8\n", Num("0.500000"), {kLEN, kINSTR}}));

INSTANTIATE_TEST_SUITE_P(
    ExprStrings, ExprRun,
    ::testing::Values(
        RunCase{"A$ = \"AB\"\nB$ = \"CD\"\nPRINT A$ + B$ + \"E\"\n", " ABCDE\n", {kLEN}},
        RunCase{"A$ = \"AB\"\nB$ = \"CD\"\nPRINT A$ + B$ = \"AB\" + B$; A$ + B$ = B$ + A$\n",
                " 1.000000  0.000000 \n", {kLEN}},
        RunCase{"A$ = \"x\" + \"y\"\nB$ = \"q\"\nPRINT (A$ + B$) + (B$ + A$)\n", " xyqqxy\n", {kLEN}},
        RunCase{"A$ = \"AB\"\nB$ = \"CD\"\nPRINT INSTR(A$ + B$, \"C\" + \"D\")\n", Num("3.000000"), {kLEN, kINSTR}},
        RunCase{"A$ = \"AB\"\nPRINT LEFT$(A$ + \"CD\", 3) + \"!\"\n", " ABC!\n", {kLEN, kLEFT}},
        RunCase{"A$ = \"12\"\nPRINT VAL(A$ + \"3\") / 2\n", Num("61.500000"), {kLEN, kVAL, kSTR2NUM}},
        RunCase{"A$ = \"B\"\nPRINT A$ < \"C\"; \"a\" > A$; A$ = \"B\"\n", " 1.000000  1.000000  1.000000 \n", {kLEN}},
        RunCase{"A$ = \"a\\b?\?=c\\\"\nPRINT A$; LEN(A$)\n", " a\\b?\?=c\\ 8.000000 \n", {kLEN}},
        RunCase{"PRINT STRING$(3, \"\\\"); STRING$(2, \"'\"); STRING$(2, \"\"); \"|\"\n", " \\\\\\ ''  |\n",
                {kLEN, kSTRING}},
        RunCase{"A$ = \"HELLO\"\nPRINT LEFT$(A$, LEN(A$) - 1); MID$(A$, INSTR(A$, \"L\"), 2)\n", " HELL LL\n",
                {kLEN, kLEFT, kMID, kINSTR}}));

// A variable first met in an expression starts as 0 or as the empty string: A + A * A prints 0
// before A = 2, and the same variable gives 4 afterwards.
INSTANTIATE_TEST_SUITE_P(
    ExprDeclarations, ExprRun,
    ::testing::Values(RunCase{"X = Y + Y\nPRINT X; Y\n", " 0.000000  0.000000 \n", {}},
                      RunCase{"PRINT A + A * A\nA = 2\nPRINT A + A\n", " 0.000000 \n 4.000000 \n", {}},
                      RunCase{"A$ = B$ + B$ + \"z\"\nPRINT A$\n", " z\n", {kLEN}}));

// A joined text longer than MAXSTRLEN stops the program.
TEST(ExprRunStop, StringTooBig) {
  if (!HaveCompiler("cc")) GTEST_SKIP() << "no C compiler";
  std::string missing = MissingEntries({kLEN});
  if (!missing.empty()) GTEST_SKIP() << "data/LIB.DAT lacks the entries" << missing;
  // Two halves of 200 characters ask for a join of 400, which the generated length check refuses.
  std::string half(200, 'x');
  Program p = RunBasic("A$ = \"" + half + "\"\nB$ = A$ + A$\nPRINT \"not here\"\n");
  ASSERT_TRUE(p.compiled) << p.cc_output;
  // The check calls exit(1) before the PRINT line is reached, hence the empty standard output
  // below. The message begins with a newline and ends without one.
  EXPECT_EQ(p.run.status, 1);
  EXPECT_EQ(p.run.err, "\nString Too Big");
  EXPECT_EQ(p.run.out, "");
}

}  // namespace
