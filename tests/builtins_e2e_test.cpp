// Every builtin from BASIC to the running program: translated, compiled with
// cc (and clang where installed) and run, with hand-checked values and the
// edge cases (empty strings, positions out of range, negative numbers,
// zero), the run-time error stops, INPUT and READ through the library's
// reading routines, the file functions and the platform headers; and, where
// PC-BASIC is installed, the same values as PC-BASIC computes them.
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

// Strips blanks and tabs from both ends. Other white space, such as a carriage return, stays and
// would show up as a difference.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  // Needed for a string of blanks alone: b would be npos, and substr throws when it starts past
  // the end.
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// One PRINT per case. A string case prints its value between brackets.
struct Case {
  const char* expr;
  // True for a string value. The brackets keep blanks that belong to the value away from Trim:
  // STR$(2.5) must print as [ 2.5], and without them its leading blank would be lost unnoticed.
  bool str;
  std::string expect;  // the printed line without its outer blanks; "~" starts a regular expression
};

// Puts all cases into one program and matches output line i with case i. The setup therefore must
// not print anything, and a case must print exactly one line. The program is built once, then
// translated, compiled and run again for each compiler.
void ExpectPrinted(const std::vector<Case>& cases, const std::string& setup = "") {
  std::string prog = setup;
  // A string case such as CHR$(65) becomes PRINT "[" + CHR$(65) + "]", a numeric one plain PRINT
  // ABS(3).
  for (const auto& c : cases)
    prog += c.str ? std::string("PRINT \"[\" + ") + c.expr + " + \"]\"\n" : std::string("PRINT ") + c.expr + "\n";
  for (const auto& cc : Compilers()) {
    SCOPED_TRACE(cc);
    Program p = RunBasic(prog, "", {}, cc);
    ASSERT_TRUE(p.tr.c_exists) << prog << p.tr.run.err;
    ASSERT_TRUE(p.compiled) << p.cc_output;
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    std::vector<std::string> lines = Lines(p.run.out);
    // Guards the index below. More lines than cases are accepted, since splitting the output can
    // leave an empty entry after the last line end.
    ASSERT_GE(lines.size(), cases.size()) << p.run.out;
    for (size_t i = 0; i < cases.size(); ++i) {
      std::string got = Trim(lines[i]);
      const std::string& want = cases[i].expect;
      // The regular expression must match the whole trimmed line, not a part of it, and the "~" is
      // cut off first. A plain expected value can't begin with "~".
      if (!want.empty() && want[0] == '~')
        EXPECT_TRUE(std::regex_match(got, std::regex(want.substr(1)))) << cases[i].expr << " gave " << got;
      else
        EXPECT_EQ(got, want) << cases[i].expr;
    }
  }
}

TEST(BuiltinsE2E, Numeric) {
  ExpectPrinted({
      {"ABS(-2.5)", false, "2.500000"},
      {"ABS(3)", false, "3.000000"},
      {"ATN(1) * 4", false, "3.141593"},
      {"COS(0)", false, "1.000000"},
      {"EXP(1)", false, "2.718282"},
      {"EXP(0)", false, "1.000000"},
      {"INT(-2.5)", false, "-3.000000"},
      {"INT(2.9)", false, "2.000000"},
      {"LOG(1)", false, "0.000000"},
      {"LOG(EXP(3))", false, "3.000000"},
      {"LOG10(100)", false, "2.000000"},
      {"SGN(-7)", false, "-1.000000"},
      {"SGN(0)", false, "0.000000"},
      {"SGN(4)", false, "1.000000"},
      {"SIN(0)", false, "0.000000"},
      {"SQR(2)", false, "1.414214"},
      {"SQR(0)", false, "0.000000"},
      {"TAN(0)", false, "0.000000"},
      {"CINT(2.5)", false, "2.000000"},
      {"CINT(3.5)", false, "4.000000"},
      {"CINT(-2.5)", false, "-2.000000"},
      {"FIX(-2.7)", false, "-2.000000"},
      {"FIX(2.7)", false, "2.000000"},
      {"SIND(30)", false, "0.500000"},
      {"SIND(-90)", false, "-1.000000"},
      {"COSD(60)", false, "0.500000"},
      {"COSD(180)", false, "-1.000000"},
      {"TAND(45)", false, "1.000000"},
      {"7 \\ 2", false, "3.000000"},
      {"-7 \\ 2", false, "-3.000000"},
      {"7.5 \\ 2", false, "4.000000"},
      {"7 MOD 3", false, "1.000000"},
      {"-7 MOD 3", false, "-1.000000"},
      {"7 MOD (-3)", false, "1.000000"},
      {"2 ^ 10", false, "1024.000000"},
      {"(-2) ^ 3", false, "-8.000000"},
      {"2 ^ (-1)", false, "0.500000"},
      {"4 ^ 0.5", false, "2.000000"},
      {"DOW(1, 1, 2000)", false, "6.000000"},
      {"DOW(29, 2, 2024)", false, "4.000000"},
      {"FREEFILE", false, "1.000000"},
  });
}

// A$ holds "hello" and E$ is empty. Counts beyond the end are clipped and negative ones give an
// empty string. A start of 0 acts as 1, so MID$(A$, 0, 2) is "he". STRING$ with a string repeats
// its first character. INSTR finds an empty pattern at 1 in "hello", but gives 0 when the searched
// string is empty as well.
TEST(BuiltinsE2E, StringFunctions) {
  ExpectPrinted(
      {
          {"ASC(\"A\")", false, "65.000000"},
          {"ASC(A$)", false, "104.000000"},
          {"LEN(\"\")", false, "0.000000"},
          {"LEN(A$)", false, "5.000000"},
          {"CHR$(65)", true, "[A]"},
          {"LEFT$(A$, 2)", true, "[he]"},
          {"LEFT$(A$, 0)", true, "[]"},
          {"LEFT$(A$, -1)", true, "[]"},
          {"LEFT$(A$, 99)", true, "[hello]"},
          {"LEFT$(E$, 1)", true, "[]"},
          {"LEFT$(A$, LEN(A$) - 1)", true, "[hell]"},
          {"MID$(A$, 2, 3)", true, "[ell]"},
          {"MID$(A$, 2)", true, "[ello]"},
          {"MID$(A$, 9)", true, "[]"},
          {"MID$(A$, 0, 2)", true, "[he]"},
          {"MID$(A$, 5, 10)", true, "[o]"},
          {"MID$(A$, 2, -1)", true, "[]"},
          {"MID$(A$, INSTR(A$, \"l\"), 1)", true, "[l]"},
          {"RIGHT$(A$, 3)", true, "[llo]"},
          {"RIGHT$(A$, 10)", true, "[hello]"},
          {"RIGHT$(A$, 0)", true, "[]"},
          {"SPACE$(3)", true, "[   ]"},
          {"SPACE$(0)", true, "[]"},
          {"SPACE$(-2)", true, "[]"},
          {"LTRIM$(\"  a  \")", true, "[a  ]"},
          {"RTRIM$(\"  a  \")", true, "[  a]"},
          {"TRIM$(\"  a  \")", true, "[a]"},
          {"TRIM$(E$)", true, "[]"},
          {"LCASE$(\"AbC\")", true, "[abc]"},
          {"UCASE$(A$)", true, "[HELLO]"},
          {"STRING$(3, \"*\")", true, "[***]"},
          {"STRING$(2, 65)", true, "[AA]"},
          {"STRING$(0, \"*\")", true, "[]"},
          {"STRING$(2, A$)", true, "[hh]"},
          {"STRING$(2, E$)", true, "[]"},
          {"INSTR(A$, \"l\")", false, "3.000000"},
          {"INSTR(4, A$, \"l\")", false, "4.000000"},
          {"INSTR(A$, \"z\")", false, "0.000000"},
          {"INSTR(A$, E$)", false, "1.000000"},
          {"INSTR(9, A$, \"l\")", false, "0.000000"},
          {"INSTR(E$, E$)", false, "0.000000"},
          {"INSTR(0, A$, \"h\")", false, "1.000000"},
      },
      "A$ = \"hello\"\nE$ = \"\"\n");
}

// STR$ puts a blank where a minus sign would stand and writes enough digits to read the same
// double back, which is why 0.1 + 0.2 shows 17 of them. HEX$ and OCT$ treat -1 as 32 bits: eight
// F, or a 3 for the top two bits followed by ten 7.
TEST(BuiltinsE2E, NumbersAsText) {
  ExpectPrinted({
      {"STR$(2.5)", true, "[ 2.5]"},
      {"STR$(-3)", true, "[-3]"},
      {"STR$(0)", true, "[ 0]"},
      {"STR$(1 / 3)", true, "[ 0.3333333333333333]"},
      {"STR$(100)", true, "[ 100]"},
      {"STR$(0.1 + 0.2)", true, "[ 0.30000000000000004]"},
      {"VAL(\" -12.5xyz\")", false, "-12.500000"},
      {"VAL(\"abc\")", false, "0.000000"},
      {"VAL(\"\")", false, "0.000000"},
      {"VAL(\"1E3\")", false, "1000.000000"},
      {"VAL(STR$(1 / 3)) * 3", false, "1.000000"},
      {"HEX$(255)", true, "[FF]"},
      {"HEX$(0)", true, "[0]"},
      {"HEX$(-1)", true, "[FFFFFFFF]"},
      {"OCT$(8)", true, "[10]"},
      {"OCT$(-1)", true, "[37777777777]"},
  });
}

// The setup sets NV_E2E inside the running program, and the first case reads it back there. Date
// and time change from run to run, so only their form is checked, with room for a leap second.
// Comparisons may print 1 or -1 for true, hence the optional minus.
TEST(BuiltinsE2E, EnvironmentDateAndTime) {
  ExpectPrinted({
                    {"ENVIRON$(\"NV_E2E\")", true, "[set by ENVIRON]"},
                    {"ENVIRON$(\"NV_SURELY_NOT_SET\")", true, "[]"},
                    {"ENVIRON$(100000)", true, "[]"},
                    {"ENVIRON$(0)", true, "[]"},
                    {"DATE$", true, "~\\[(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])-[0-9]{4}\\]"},
                    {"TIME$", true, "~\\[([01][0-9]|2[0-3]):[0-5][0-9]:[0-6][0-9]\\]"},
                    {"LEN(ENVIRON$(1)) > 0", false, "~-?1\\.000000"},
                    {"TIMER >= 0 AND TIMER < 86401", false, "~-?1\\.000000"},
                },
                "ENVIRON \"NV_E2E=set by ENVIRON\"\n");
}

// Folds random values into three flags with fixed results. S tells that the same seed gives the
// same first number, for RND and RND(1) alike. R starts at 1 and is cleared if one of 200 numbers
// lies outside 0 to below 1. Z tells that RND(0) repeats the last number; W still holds it, so no
// other RND may come between the loop and that line.
TEST(BuiltinsE2E, RandomNumbers) {
  ExpectPrinted({
                    {"S", false, "1.000000"},
                    {"R", false, "1.000000"},
                    {"Z", false, "1.000000"},
                },
                "RANDOMIZE 5\nX = RND\nRANDOMIZE 5\nY = RND(1)\nS = 0\nIF X = Y THEN S = 1\n"
                "R = 1\nFOR I = 1 TO 200\nW = RND\nIF W < 0 OR W >= 1 THEN R = 0\nNEXT I\n"
                "Z = 0\nIF RND(0) = W THEN Z = 1\n");
}

// Run-time errors stop the program with a message on stderr and status 1.
struct StopCase {
  const char* basic;
  // The complete standard error: it begins with a line feed and has none at the end.
  const char* message;
};

TEST(BuiltinsE2E, RunTimeErrorsStopTheProgram) {
  // Some rows fail only after a conversion: in 5 MOD 0.2 the divisor rounds to 0, and DOW(31, 4,
  // 2020) names a day April doesn't have. A row must get through translation and compilation,
  // since the stop has to come from the running program.
  const StopCase cases[] = {
      {"PRINT SQR(-1)\nPRINT 9\n", "\nIllegal function call in SQR"},
      {"PRINT LOG(0)\n", "\nIllegal function call in LOG"},
      {"Z = 0\nPRINT 1 \\ Z\n", "\nDivision by zero"},
      {"PRINT 5 MOD 0.2\n", "\nDivision by zero"},
      {"X = 0\nPRINT X ^ (-1)\n", "\nDivision by zero"},
      {"PRINT (-8) ^ 0.5\n", "\nIllegal function call in power"},
      {"PRINT ASC(\"\")\n", "\nIllegal function call in ASC: empty string"},
      {"PRINT CHR$(300)\n", "\nIllegal function call in CHR$"},
      {"PRINT EOF(1)\n", "\nBad File Number(1) in EOF"},
      {"PRINT LOF(0)\n", "\nBad File Number(0) in LOF"},
      {"PRINT DOW(31, 4, 2020)\n", "\nIllegal function call in DOW"},
  };
  for (const auto& cc : Compilers()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(cc + "\n" + c.basic);
      Program p = RunBasic(c.basic, "", {}, cc);
      ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
      EXPECT_EQ(p.run.status, 1);
      EXPECT_EQ(p.run.err, c.message);
      // The first row has a second PRINT, and its 9.000000 would show that the program went on
      // after the error.
      EXPECT_EQ(p.run.out.find("9.000000"), std::string::npos);
    }
  }
}

// FREEFILE gives the lowest free number: 2 while #1 is open, then 1 once #1 is closed and #2 is
// open. EOF(2) must turn true right after the last line, or the loop would try a third LINE INPUT.
TEST(BuiltinsE2E, FileFunctions) {
  const char* prog =
      "OPEN \"O\", #1, \"f.txt\"\n"
      "PRINT #1, \"abc\"\n"
      "PRINT #1, \"de\"\n"
      "PRINT FREEFILE\n"
      "CLOSE #1\n"
      "OPEN \"I\", #2, \"f.txt\"\n"
      "PRINT FREEFILE\n"
      "PRINT LOF(2)\n"
      "WHILE EOF(2) = 0\n"
      "LINE INPUT #2, L$\n"
      "PRINT \"[\" + L$ + \"]\"\n"
      "WEND\n"
      "PRINT EOF(2)\n"
      "CLOSE #2\n";
  for (const auto& cc : Compilers()) {
    SCOPED_TRACE(cc);
    // A new folder for each compiler, so that f.txt comes from this run. It outlives the run,
    // because the test reads the file itself below.
    TempDir dir;
    Program p = RunBasicIn(dir, prog, "", {}, cc);
    ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    std::string file = dir.read("f.txt");
    // The expected size and lines are taken from the file as written, so the test doesn't depend
    // on how PRINT # pads its text. The order follows the PRINT statements of the program.
    std::vector<std::string> want = {"2.000000", "1.000000", std::to_string(file.size()) + ".000000"};
    std::vector<std::string> flines = Lines(file);
    flines.pop_back();  // after the last line end
    for (const auto& l : flines) want.push_back("[" + l + "]");
    want.push_back("1.000000");
    std::vector<std::string> got;
    for (const auto& l : Lines(p.run.out))
      if (!l.empty()) got.push_back(Trim(l));
    EXPECT_EQ(got, want) << p.run.out;
    // Without this an empty file would pass, as the expected list is made from the file and would
    // simply hold no lines.
    EXPECT_EQ(flines.size(), 2u) << file;
  }
}

// INPUT, LINE INPUT and READ read through getnum, getstr, getline and str2num.
TEST(BuiltinsE2E, InputAndReadUseTheLibrary) {
  struct InCase {
    const char* basic;
    std::string input;
    std::vector<std::string> has;  // texts the output must contain
    // How many times the program must refuse the input and ask again.
    int redos;
  };
  // The first three rows are refused once: for x where a number is due, for one value instead of
  // two, and for two instead of one. The empty line that follows in the third row is accepted as
  // 0. Blanks around an unquoted string are dropped, while quotes keep blanks and commas. LINE
  // INPUT keeps the quotes themselves but not the carriage return. In the last row 12 plus 3.5E1
  // makes 47.
  const InCase cases[] = {
      {"INPUT A, B$\nPRINT A\nPRINT \"[\" + B$ + \"]\"\n", "x,y\n3, hello world \n", {"3.000000", "[hello world]"}, 1},
      {"INPUT A, B\nPRINT A + B\n", "1\n2,3\n", {"5.000000"}, 1},
      {"INPUT A\nPRINT A\n", "1,2\n\n", {"0.000000"}, 1},
      {"INPUT \"Name\"; N$\nPRINT \"[\" + N$ + \"]\"\n", "\"Doe, J\"\n", {"Name? ", "[Doe, J]"}, 0},
      {"LINE INPUT L$\nPRINT \"[\" + L$ + \"]\"\n", "a, \"b\" c\r\n", {"[a, \"b\" c]"}, 0},
      {"DATA 12, \" x \", 3.5E1\nREAD A, B$, C\nPRINT A + C\nPRINT \"[\" + B$ + \"]\"\n", "",
       {"47.000000", "[ x ]"}, 0},
  };
  for (const auto& cc : Compilers()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(cc + "\n" + c.basic);
      Program p = RunBasic(c.basic, c.input, {}, cc);
      ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
      EXPECT_EQ(p.run.status, 0) << p.run.err;
      for (const auto& h : c.has) EXPECT_NE(p.run.out.find(h), std::string::npos) << h << " in\n" << p.run.out;
      int redos = 0;
      // Searches the whole output rather than its lines, as a prompt needn't end with a line feed.
      // The ++at steps past the start of the hit; without it find would return the same place
      // forever.
      for (size_t at = 0; (at = p.run.out.find("Redo from start", at)) != std::string::npos; ++at) ++redos;
      EXPECT_EQ(redos, c.redos) << p.run.out;
    }
  }
}

// DATA accepts the text abc, so translation and compilation succeed and the mismatch appears only
// when READ wants a number.
TEST(BuiltinsE2E, ReadOfANonNumberStops) {
  Program p = RunBasic("DATA abc\nREAD A\n");
  ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
  EXPECT_EQ(p.run.status, 1);
  EXPECT_NE(p.run.err.find("Type mismatch"), std::string::npos) << p.run.err;
}

// SLEEP, CHDIR, RMDIR and CHAIN include the platform headers; they compile
// without a warning of their own and work with a standard input that is not
// a terminal.
TEST(BuiltinsE2E, PlatformHeaders) {
  // CHDIR ".." must come before RMDIR, because "sub" is named relative to the starting folder.
  // CHAIN stands last, and "done" is printed before it so that the test notices if buffered output
  // is lost at the handover.
  const char* prog =
      "SLEEP\n"
      "SLEEP 0\n"
      "SLEEP 0.01\n"
      "CHDIR \"sub\"\n"
      "CHDIR \"..\"\n"
      "RMDIR \"sub\"\n"
      "PRINT \"done\"\n"
      "CHAIN \"/bin/echo\", \"chained\"\n";
  for (const auto& cc : Compilers()) {
    SCOPED_TRACE(cc);
    TempDir dir;
    // Made again for each compiler, since the program removes it.
    RunIn(dir.path(), "mkdir sub");
    Program p = RunBasicIn(dir, prog, "xy", {}, cc);
    ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
    // The names of these DOS headers must not turn up in the compiler's messages, either as
    // missing files or in a warning.
    for (const char* h : {"conio.h", "dir.h", "process.h"})
      EXPECT_EQ(p.cc_output.find(h), std::string::npos) << p.cc_output;
    EXPECT_EQ(p.run.status, 0) << p.run.err;
    EXPECT_NE(p.run.out.find("done"), std::string::npos) << p.run.out;
    EXPECT_NE(p.run.out.find("chained"), std::string::npos) << p.run.out;
    EXPECT_FALSE(dir.exists("sub"));
  }
}

// ---------------------------------------------------------------------------
// Differential test against PC-BASIC on the common ground of the two dialects
// (line-numbered programs, one value per PRINT). PC-BASIC computes in single
// precision and prints numbers in its own form, so numbers are compared by
// value within a relative 1e-5, everything else word by word, blanks and line
// breaks ignored. Cases where the dialects differ on purpose are left out
// (CINT of halves rounds to even here, HEX$ of negatives has 32 bits here).

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> w;
  std::string x;
  while (in >> x) w.push_back(x);
  return w;
}

// Accepts a word only if strtod uses all of it, so "-12.5" is a number and "12abc" is not. The
// test for an empty string is needed because strtod would then stop at the closing zero at once. v
// is written even when the result is false.
bool AsNumber(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return !s.empty() && end != nullptr && *end == '\0';
}

// The allowed difference is 1e-5 times the larger magnitude, but at least 1e-5, so values near
// zero aren't held to an impossibly small one. For 2.718282 against 2.7182817 the difference is
// 3e-7 and about 2.7e-5 is allowed. If just one word is a number, the two are compared as text.
bool SameWord(const std::string& a, const std::string& b) {
  double x, y;
  if (AsNumber(a, x) && AsNumber(b, y)) return std::fabs(x - y) <= 1e-5 * std::fmax(1.0, std::fmax(std::fabs(x), std::fabs(y)));
  return a == b;
}

TEST(BuiltinsE2E, SameValuesAsPcBasic) {
  if (!HaveCompiler("pcbasic")) GTEST_SKIP() << "pcbasic is not installed (Debian package python3-pcbasic)";
  const char* exprs[] = {
      "LEFT$(A$, 2)", "RIGHT$(A$, 3)", "MID$(A$, 2, 3)", "MID$(A$, 2)", "MID$(A$, 5, 10)", "LEFT$(A$, 99)",
      "LEN(A$)", "LEN(\"\")", "INSTR(A$, \"l\")", "INSTR(4, A$, \"l\")", "INSTR(A$, \"z\")", "ASC(\"A\")",
      "CHR$(66)", "STRING$(3, \"*\")", "STRING$(2, 65)", "LEN(SPACE$(4))", "HEX$(255)", "OCT$(8)", "STR$(2.5)",
      "STR$(-3)", "STR$(1 / 3)", "VAL(\" -12.5xyz\")", "VAL(\"abc\")", "ABS(-2.5)", "ATN(1)", "COS(1)", "EXP(1)",
      "FIX(-2.7)", "INT(-2.5)", "LOG(10)", "SGN(-3)", "SGN(0)", "SIN(1)", "SQR(2)", "TAN(1)", "CINT(2.4)",
      "CINT(-2.6)", "7 \\ 2", "-7 \\ 2", "7 MOD 3", "-7 MOD 3", "2 ^ 10", "7.5 \\ 2", "(-2) ^ 3",
  };
  std::string prog = "10 A$ = \"hello\"\n";
  int line = 10;
  for (const char* e : exprs) prog += std::to_string(line += 10) + " PRINT " + e + "\n";
  TempDir dir;
  dir.write("ref.bas", prog);
  // The time limit turns a hanging interpreter into a non-zero status, which the next assertion
  // reports.
  RunResult ref = RunIn(dir.path(), "timeout 60 pcbasic -n -d -o=STDOUT: ref.bas --quit=True");
  ASSERT_EQ(ref.status, 0) << ref.err;
  Program p = RunBasicIn(dir, prog);
  ASSERT_TRUE(p.compiled) << p.tr.run.err << p.cc_output;
  std::vector<std::string> want = Words(ref.out), got = Words(p.run.out);
  // Words are compared in pairs by position, so one word too many or too few would shift all that
  // follow. Both outputs are shown here, as the pairs would then say little.
  ASSERT_EQ(got.size(), want.size()) << "PC-BASIC:\n" << ref.out << "\nours:\n" << p.run.out;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(SameWord(got[i], want[i])) << got[i] << " vs PC-BASIC " << want[i];
}

}  // namespace
