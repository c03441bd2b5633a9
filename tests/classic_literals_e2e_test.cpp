// End-to-end cases of classic mode's hexadecimal and octal numbers: the
// constants &H1F, &O17 and &17 in the program text (16-bit integers, past
// &H7FFF negative, Overflow past 16 bits), and the same forms in the text
// that a program reads at run time: VAL's argument, a DATA item READ into a
// number, an INPUT item. Each program is translated, compiled with gcc and
// clang and run; its whole output is compared. The outputs marked as
// GW-BASIC's are checked against PC-BASIC when it is installed; the others
// are where PC-BASIC refuses what GW-BASIC reads: its VAL, READ and INPUT
// refuse every &O number, its READ an octal one after a lone &, and its VAL
// the characters after the digits, which GW-BASIC's VAL leaves alone as it
// does after a decimal number.
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct LiteralCase {
  const char* name;
  const char* basic;
  const char* keys;      // typed lines, each ended by CR as PC-BASIC reads them
  const char* out;       // the whole standard output
  int status;            // the exit status
  bool gwbasic;          // `out` is also what PC-BASIC prints
};

const char kConstants[] = R"BAS(10 PRINT &H10+1
20 PRINT &HFFFF; &H8000; &H7FFF; &h1f; &HfF; &H0000000000FF; &H1E2
30 PRINT &O777; &777; &o17; &12389; &0
40 PRINT &H; &O; &; &+1; &HG; &H12G; &9
50 A = 5: PRINT -&HFFFF; 2-&HFFFF; - &H10; 1&H10; A&H10
)BAS";
const char kConstantsOut[] = R"( 17 
-1 -32768  32767  31  255  255  482 
 511  511  15  83  89  0 
 0  0  0  1  0  0  18  0  0  9 
 1  3 -16  1  16  5  16 
)";

const char kArithmetic[] = R"BAS(10 PRINT &HFFFF+1; &H8000-1; &HFFFF*2; &HFFFF^2; 2^&HFFFF
20 PRINT &HFF AND &H0F; &HF0 OR &H0F; NOT &H0; &H10 \ &O3; &H10 MOD &O3
30 DIM B(&H10): B(&HA) = 3: PRINT B(10); B(&O12)
40 FOR I = &H1 TO &O3: PRINT I;: NEXT: PRINT
50 IF &HFFFF = -1 THEN PRINT "true"
)BAS";
const char kArithmeticOut[] = R"( 0 -32769 -2  1  .5 
 15  255 -1  5  1 
 3  3 
 1  2  3 
true
)";

const char kVal[] = R"BAS(10 PRINT VAL("&H10"); VAL("&HFFFF"); VAL("&H8000"); VAL("&h1f"); VAL(" &H10")
20 PRINT VAL("&H"); VAL("&"); VAL("&17"); VAL("&H 1F"); VAL("&H1F "); VAL("12")
)BAS";
const char kValOut[] = " 16 -1 -32768  31  16 \n 0  0  15  31  31  12 \n";

const char kValLenient[] = "10 PRINT VAL(\"&O17\"); VAL(\"&o\"); VAL(\"&H12G\"); VAL(\"&8\"); VAL(\"&H1 2\")\n";
const char kValLenientOut[] = " 15  0  18  0  1 \n";

const char kValOverflow[] = "10 PRINT 1\n20 PRINT VAL(\"&H10000\")\n";

const char kRead[] = R"BAS(10 READ A, B, C, D, E: PRINT A; B; C; D; E
20 DATA &H10, &HFFFF, &h1F, &H, &HdD
30 READ A$: PRINT A$
40 DATA &H10
)BAS";
const char kReadOut[] = " 16 -1  31  0  221 \n&H10\n";

const char kReadOctal[] = "10 READ A, B, C: PRINT A; B; C\n20 DATA &O17, &o777, &17\n";
const char kReadOverflow[] = "10 READ A: PRINT A\n20 DATA &H10000\n";
const char kReadNoNumber[] = "10 READ A: PRINT A\n20 DATA &HG\n";

const char kInput[] = R"BAS(10 INPUT X: PRINT X
20 INPUT Y, Z: PRINT Y; Z
30 INPUT W: PRINT W
40 INPUT V: PRINT V
)BAS";
// "&HG" and "&H10000" are no numbers of 16 bits: the line is typed again.
const char kInputKeys[] = " &h1f \r&17,&\r&HG\r&H10000\r&H 10\r&HFFFF\r";
const char kInputOut[] = "? \n 31 \n? \n 15  0 \n? \n?Redo from start\n? \n?Redo from start\n? \n 16 \n? \n-1 \n";

const char kInputOctal[] = "10 INPUT X, Y: PRINT X; Y\n";

const char kInputFile[] = R"BAS(10 OPEN "O", #1, "T.TXT": PRINT #1, "&H1F, &17": CLOSE #1
20 OPEN "I", #1, "T.TXT": INPUT #1, A, B: CLOSE #1: PRINT A; B
)BAS";

const LiteralCase kCases[] = {
    {"constants", kConstants, "", kConstantsOut, 0, true},
    {"arithmetic", kArithmetic, "", kArithmeticOut, 0, true},
    {"val", kVal, "", kValOut, 0, true},
    {"val_lenient", kValLenient, "", kValLenientOut, 0, false},
    {"val_overflow", kValOverflow, "", " 1 \nOverflow in 20\n", 1, true},
    {"read", kRead, "", kReadOut, 0, true},
    {"read_octal", kReadOctal, "", " 15  511  15 \n", 0, false},
    {"read_overflow", kReadOverflow, "", "Overflow in 20\n", 1, true},
    {"read_no_number", kReadNoNumber, "", "Syntax error in 20\n", 1, false},
    {"input", kInput, kInputKeys, kInputOut, 0, true},
    {"input_octal", kInputOctal, "&O17,&o7\r", "? \n 15  7 \n", 0, false},
    {"input_file", kInputFile, "", " 31  15 \n", 0, true},
};

std::vector<std::string> Classic() { return {"-x", "--classic"}; }

// Translates (which must succeed), compiles with `cc` and runs.
RunResult RunWith(const std::string& basic, const std::string& cc, const std::string& input) {
  TempDir dir;
  Translation t = TranslateIn(dir, basic, Classic());
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  if (!t.c_exists) return RunResult{};
  RunResult comp = RunIn(dir.path(), CompileCommand(cc));
  EXPECT_EQ(comp.status, 0) << comp.out << comp.err;
  return RunIn(dir.path(), "timeout 20 ./prog", input);
}

TEST(ClassicLiteralsE2E, RunsAsGwBasic) {
  for (const std::string& cc : Compilers()) {
    for (const LiteralCase& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + " with " + cc);
      RunResult r = RunWith(c.basic, cc, Typed(c.keys));
      EXPECT_EQ(r.out, c.out) << r.err;
      EXPECT_EQ(r.status, c.status) << r.err;
    }
  }
}

TEST(ClassicLiteralsE2E, ExpectationsAreLivePcBasic) {
  if (!HaveCompiler("pcbasic")) GTEST_SKIP() << "pcbasic is not installed (Debian package python3-pcbasic)";
  for (const LiteralCase& c : kCases) {
    if (!c.gwbasic) continue;
    SCOPED_TRACE(c.name);
    TempDir dir;
    RunResult ref = RunPcBasic(dir, c.basic, c.keys);
    EXPECT_EQ(WithoutEcho(ref.out, c.keys), c.out);
  }
}

// A constant past 16 bits is refused as GW-BASIC refuses the line
// (Overflow); a hexadecimal number is no line number.
struct RefusedCase {
  const char* basic;
  const char* report;  // the first report
};

const RefusedCase kRefused[] = {
    {"10 PRINT &H10000\n", "Line-1:Error:Overflow: more than 16 bits -> &H10000 in 10"},
    {"10 PRINT 1\n20 X = &HABCDE + 1\n", "Line-2:Error:Overflow: more than 16 bits -> &HABCDE in 20"},
    {"10 PRINT &O200000\n", "Line-1:Error:Overflow: more than 16 bits -> &O200000 in 10"},
    {"10 PRINT &1000000\n", "Line-1:Error:Overflow: more than 16 bits -> &1000000 in 10"},
    {"10 GOTO &H14\n20 END\n", "Line-1:Error:Label not defined -> &H0014 in 10"},
    {"10 RESTORE &H14\n20 DATA 1\n", "Line-1:Error:Label Expected in 10"},
};

TEST(ClassicLiteralsE2E, RefusedConstants) {
  for (const RefusedCase& c : kRefused) {
    SCOPED_TRACE(c.basic);
    Translation t = Translate(c.basic, Classic());
    EXPECT_EQ(t.run.status, 1);
    EXPECT_FALSE(t.c_exists);
    std::vector<std::string> d = Diagnostics(t.run.err);
    EXPECT_EQ(d.empty() ? "" : d.front(), c.report) << t.run.err;
  }
}

// The structured dialect has no such constants: "&" stays a character of
// its own there, as before.
TEST(ClassicLiteralsE2E, StructuredDialectUnchanged) {
  Translation t = Translate("PRINT &H10\n", {"-x"});
  EXPECT_EQ(t.run.status, 1);
  EXPECT_FALSE(t.c_exists);
  EXPECT_EQ(t.run.err.find("Overflow"), std::string::npos) << t.run.err;
}

}  // namespace
