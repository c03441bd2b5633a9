// End-to-end cases of classic mode (--classic) at the edges of its run-time
// support, where a program once read or wrote outside its memory, reached
// an undefined conversion, hung, or printed what GW-BASIC does not: arrays
// used before the DIM that sizes them has run, PRINT USING of infinite
// values and of fields with too many digit places, stores into ERR and
// ERL, the output column of files, and DIM bounds past every size. Each
// program is translated, compiled with gcc and clang (and gcc -O2) and run;
// its whole output is compared. Under the sanitizer build of the suite the
// programs are compiled with AddressSanitizer and UndefinedBehaviorSanitizer
// too (see CompileCommand), which turns a stray read, write or conversion
// into a failed run. The outputs marked as GW-BASIC's are checked against
// PC-BASIC when it is installed.
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct FaultCase {
  const char* name;
  const char* basic;
  const char* keys;      // typed lines, each ended by CR as PC-BASIC reads them
  const char* out;       // the whole standard output
  int status;            // the exit status
  bool checks;           // translated with -c
  bool gwbasic;          // `out` is also what PC-BASIC prints
  const char* err = "";  // a part of the standard error
};

// A run-time DIM that has not run: the first use of an element creates the
// array with the bounds 0 to 10, as GW-BASIC does (with -c a subscript past
// them stops the program; a DIM running after that use is a second
// definition).
const char kDimNotRun[] = "10 INPUT N\n20 IF N > 0 THEN DIM A(N)\n30 A(0) = 1\n40 PRINT A(0)\n";
#define DIM_DEFAULTS \
  "10 INPUT N\n20 IF N > 0 THEN DIM A(N), B$(N, N), C(N, 2)\n" \
  "30 A(5) = 1: B$(10, 3) = \"Q\": C(10, 10) = 7: PRINT A(5); A(10); B$(10, 3); C(10, 10); C(0, 0)\n"
const char kDimDefaults[] = DIM_DEFAULTS;
const char kDimPastDefaults[] = DIM_DEFAULTS "40 PRINT A(11)\n";
#undef DIM_DEFAULTS
const char kDimAfterUse[] = R"BAS(10 INPUT N
20 IF N > 0 THEN DIM A(N)
30 A(5) = 1: PRINT A(5)
40 N = 3: K = K + 1: IF K = 1 THEN 20
)BAS";
const char kDimElements[] = R"BAS(10 INPUT N
20 IF N > 0 THEN DIM A(N), S$(N)
30 READ A(2), S$(3): INPUT A(4): SWAP A(2), A(4): PRINT A(2); A(4); S$(3)
40 DATA 5, "Z"
)BAS";

// PRINT USING: a value no GW-BASIC number can be (infinite, not a number)
// prints its name after the % of a value too wide for its field, with the
// field's signs and $; values past single precision print all their places.
const char kUsingInfinite[] = R"BAS(10 Y = VAL("1E999")
20 PRINT USING "#"; Y; -Y; Y - Y
30 PRINT USING "+##.##^^^^ "; Y; -Y
40 PRINT USING "**$#.##-"; -Y
50 PRINT USING "#"; VAL("1E40")
60 PRINT USING "##.##"; VAL("-1E40")
)BAS";
const char kUsingInfiniteOut[] = R"(%inf%-inf%nan
%+inf %-inf 
%$inf-
%10000000000000000000000000000000000000000
%-10000000000000000000000000000000000000000.00
)";
// A numeric field has at most 24 digit places (** counts two, $$ one, a
// comma one): more is an Illegal function call, after the literal text
// before the field.
const char kUsingPlaces[] = R"BAS(10 ON ERROR GOTO 900
20 PRINT USING STRING$(24,"#") + "|"; 1.5
30 PRINT USING STRING$(25,"#") + "|"; 1.5
40 PRINT USING STRING$(20,"#") + "." + STRING$(4,"#") + "|"; 1.5
50 PRINT USING STRING$(20,"#") + "." + STRING$(5,"#") + "|"; 1.5
60 PRINT USING "**" + STRING$(22,"#") + "|"; 1.5
70 PRINT USING "**" + STRING$(23,"#") + "|"; 1.5
80 PRINT USING "$$" + STRING$(23,"#") + "|"; 1.5
90 PRINT USING "**$" + STRING$(22,"#") + "|"; 1.5
100 PRINT USING "**$" + STRING$(23,"#") + "|"; 1.5
110 PRINT USING "#," + STRING$(22,"#") + "|"; 1.5
120 PRINT USING "#," + STRING$(23,"#") + "|"; 1.5
130 PRINT USING "+" + STRING$(24,"#") + "|"; 1.5
140 PRINT USING STRING$(24,"#") + "-|"; -1.5
150 PRINT USING "." + STRING$(25,"#") + "^^^^|"; 1.5
160 PRINT USING "AB" + STRING$(70,"#") + "^^^^"; 1.5
170 END
900 PRINT "ERR"; ERR; ERL: RESUME NEXT
)BAS";
const char kUsingPlacesOut[] = R"(                       2|
ERR 5  30 
                   1.5000|
ERR 5  50 
***********************2|
ERR 5  70 
                       $2|
***********************$2|
ERR 5  100 
                       2|
ERR 5  120 
                       +2|
                       2-|
ERR 5  150 
ABERR 5  160 
)";

// A file's column: OPEN starts it again (the file number's last line may
// have been left open by the file closed before), and each file number
// has its own, however many are open.
const char kReopened[] = R"BAS(10 OPEN "O", #1, "T.TXT"
20 PRINT #1, "ABC";
30 CLOSE #1
40 OPEN "O", #2, "U.TXT"
50 PRINT #2, TAB(3); "X"
60 CLOSE
70 OPEN "I", #1, "U.TXT": LINE INPUT #1, A$: PRINT "["; A$; "]"
)BAS";
const char kManyFiles[] = R"BAS(10 FOR K = 1 TO 40: OPEN "O", #K, "F" + MID$(STR$(K), 2): PRINT #K, "AB";: NEXT
20 FOR K = 1 TO 40: PRINT #K, TAB(5); "X": NEXT
30 CLOSE
40 FOR K = 1 TO 40: OPEN "I", #1, "F" + MID$(STR$(K), 2): LINE INPUT #1, A$: CLOSE #1
50 IF A$ = "AB  X" THEN C = C + 1 ELSE PRINT K; A$
60 NEXT: PRINT C
)BAS";

const FaultCase kCases[] = {
    {"dim_not_run_checked", kDimNotRun, "0\r", "? \n 1 \n", 0, true, true},
    {"dim_not_run", kDimNotRun, "0\r", "? \n 1 \n", 0, false, true},
    {"dim_defaults_checked", kDimPastDefaults, "0\r", "? \n 1  0 Q 7  0 \nSubscript out of range in 40\n", 1, true,
     true},
    {"dim_defaults", kDimDefaults, "0\r", "? \n 1  0 Q 7  0 \n", 0, false, true},
    {"dim_run_checked", kDimPastDefaults, "12\r", "? \nSubscript out of range in 30\n", 1, true, true},
    {"dim_after_use", kDimAfterUse, "0\r", "? \n 1 \n", 1, true, false, "Duplicate Definition"},
    {"dim_elements", kDimElements, "0\r7\r", "? \n? \n 7  5 Z\n", 0, true, true},
    {"using_infinite", kUsingInfinite, "", kUsingInfiniteOut, 0, false, false},
    {"using_infinite_checked", kUsingInfinite, "", kUsingInfiniteOut, 0, true, false},
    {"using_places", kUsingPlaces, "", kUsingPlacesOut, 0, true, true},
    {"using_wide_expo", "10 PRINT USING STRING$(100,\"#\") + \"^^^^\"; 1.5\n", "", "Illegal function call in 10\n", 1,
     true, true},
    {"using_format_typed", "10 LINE INPUT F$: PRINT USING F$; 1.5\n",
     "######################################################################^^^^\r", "\nIllegal function call in 10\n",
     1, true, true},
    {"file_reopened", kReopened, "", "[  X]\n", 0, false, true},
    {"many_files", kManyFiles, "", " 40 \n", 0, true, false},
};

// The compilers of the runs: gcc and clang as the other suites use them,
// and gcc at -O2, whose code once laid out a file's column differently.
std::vector<std::string> RunCompilers() {
  std::vector<std::string> all = Compilers();
  if (HaveCompiler("gcc")) all.push_back("gcc -O2");
  return all;
}

std::vector<std::string> ClassicOptions(bool checked) {
  std::vector<std::string> options = {"-x", "--classic"};
  if (checked) options.push_back("-c");
  return options;
}

// Translates (which must succeed), compiles with `cc` and runs in `dir`.
RunResult RunProgramIn(const TempDir& dir, const std::string& basic, const std::vector<std::string>& options,
                const std::string& cc, const std::string& input) {
  Translation t = TranslateIn(dir, basic, options);
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  if (!t.c_exists) return RunResult{};
  RunResult comp = RunIn(dir.path(), CompileCommand(cc));
  EXPECT_EQ(comp.status, 0) << comp.out << comp.err;
  return RunIn(dir.path(), "timeout 20 ./prog", input);
}

RunResult RunWith(const std::string& basic, const std::vector<std::string>& options, const std::string& cc,
                  const std::string& input = "") {
  TempDir dir;
  return RunProgramIn(dir, basic, options, cc, input);
}

TEST(ClassicFaultsE2E, RunsAsGwBasic) {
  for (const std::string& cc : RunCompilers()) {
    for (const FaultCase& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + " with " + cc);
      RunResult r = RunWith(c.basic, ClassicOptions(c.checks), cc, Typed(c.keys));
      EXPECT_EQ(r.out, c.out) << r.err;
      EXPECT_EQ(r.status, c.status) << r.err;
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
  }
}

// A file's column counts on from 256 to 1 again, as GW-BASIC keeps it in a
// byte: TAB and the print zones after 256 or more characters on a file's
// line go by that column, and no count of characters can overflow it.
const char kLongLines[] = R"BAS(10 OPEN "O", #1, "T.TXT"
20 PRINT #1, STRING$(200,"A"); STRING$(56,"B"); TAB(10); "X"
30 PRINT #1, STRING$(200,"A"); STRING$(54,"B"); TAB(10); "X"
40 FOR I = 1 TO 5: PRINT #1, STRING$(250,"C");: NEXT: PRINT #1, ,"Z"
50 CLOSE #1
)BAS";

std::string LongLinesText() {
  return Repeat("A", 200) + Repeat("B", 56) + Repeat(" ", 9) + "X\n" + Repeat("A", 200) + Repeat("B", 54) + "\n" +
         Repeat(" ", 9) + "X\n" + Repeat("C", 1250) + Repeat(" ", 12) + "Z\n";
}

TEST(ClassicFaultsE2E, FileColumnsWrapAt256) {
  for (const std::string& cc : RunCompilers()) {
    SCOPED_TRACE(cc);
    TempDir dir;
    RunResult r = RunProgramIn(dir, kLongLines, ClassicOptions(true), cc, "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.read("T.TXT"), LongLinesText());
  }
}

// The first report of the translator, "" when there is none.
std::string FirstReport(const std::string& err) {
  std::vector<std::string> d = Diagnostics(err);
  return d.empty() ? "" : d.front();
}

// ERR and ERL are GW-BASIC's read-only functions (assigning one is a
// Syntax error there): no statement of a classic program stores into them.
struct ReadOnlyCase {
  const char* basic;
  const char* report;
};

const ReadOnlyCase kReadOnly[] = {
    {"10 INPUT X: ERR = X\n", "Line-1:Error:ERR can only be read in 10"},
    {"10 LET ERR = 1\n", "Line-1:Error:ERR can only be read in 10"},
    {"10 IF X THEN ERR = 1 ELSE PRINT 2\n", "Line-1:Error:ERR can only be read in 10"},
    {"10 FOR ERR = 0 TO 1 STEP 0.5: NEXT\n", "Line-1:Error:ERR can only be read in 10"},
    {"10 INPUT ERR\n", "Line-1:Error:ERR can only be read in 10"},
    {"10 READ ERR\n20 DATA 1\n", "Line-1:Error:ERR can only be read in 10"},
    {"10 SWAP X, ERR\n", "Line-1:Error:ERR can only be read in 10"},
    {"10 OPEN \"I\", #1, \"F\": INPUT #1, ERR\n", "Line-1:Error:ERR can only be read in 10"},
    {"10 DEFINT E: ERR = 1\n", "Line-1:Error:ERR can only be read in 10"},
    {"10 ON ERROR GOTO 20\n20 ERL = 1E30: RESUME NEXT\n", "Line-2:Error:ERL can only be read in 20"},
    {"10 ON ERROR GOTO 20\n20 FOR ERL = 1 TO 2: NEXT: RESUME NEXT\n", "Line-2:Error:ERL can only be read in 20"},
};

TEST(ClassicFaultsE2E, ErrAndErlCannotBeStoredInto) {
  for (const ReadOnlyCase& c : kReadOnly) {
    for (bool checked : {false, true}) {
      SCOPED_TRACE(std::string(c.basic) + (checked ? " with -c" : ""));
      Translation t = Translate(c.basic, ClassicOptions(checked));
      EXPECT_EQ(t.run.status, 1);
      EXPECT_FALSE(t.c_exists);
      EXPECT_EQ(FirstReport(t.run.err), c.report) << t.run.err;
    }
  }
  // Reading them stays as it was.
  RunResult r = RunWith("10 ON ERROR GOTO 30\n20 READ X, Z\n30 Y = ERR + ERL: PRINT Y; ERR; ERL\n40 END\n50 DATA 1\n",
                        ClassicOptions(true), "cc");
  EXPECT_EQ(r.out, " 24  4  20 \n");
}

// The default dialect's ERR is the C int of the generated program, which a
// program may set. With -c a number stored into it (by an assignment,
// INPUT, READ, SWAP or as a FOR index) is range-checked as it is converted:
// Overflow instead of an undefined conversion (or a loop that never ends).
struct DefaultErrCase {
  const char* basic;
  const char* input;
  const char* out;
  int status;
  const char* err;  // a part of the standard error
};

const DefaultErrCase kDefaultErr[] = {
    {"INPUT X\nERR = X\nPRINT ERR\n", "1E30\n", "\n? ", 1, "Overflow in Line-2"},
    {"INPUT ERR\nPRINT ERR\n", "1E30\n", "\n? ", 1, "Overflow in Line-1"},
    {"READ ERR\nPRINT ERR\nDATA 1E30\n", "", "", 1, "Overflow in Line-1"},
    {"X = 99999 * 99999 * 99999\nY = 3.5\nSWAP ERR, X\n", "", "", 1, "Overflow in Line-3"},
    {"X = 99999 * 99999 * 99999\nFOR ERR = 2147483640 TO X STEP 5\nNEXT ERR\nPRINT \"END\"\n", "", "", 1,
     "Overflow in Line-2"},
    {"X = 99999 * 99999 * 99999\nFOR ERR = 2147483646 TO X\nNEXT ERR\n", "", "", 1, "Overflow in Line-2"},
    {"X = 99999 * 99999 * 99999\nFOR ERR = X TO 1\nNEXT ERR\n", "", "", 1, "Overflow in Line-2"},
    {"ERR = 2.7\nPRINT ERR\nFOR ERR = 1 TO 2\nPRINT ERR\nNEXT ERR\nFOR ERR = 3 TO 2 STEP -1\nPRINT ERR\nNEXT ERR\n", "",
     " 2.000000 \n 1.000000 \n 2.000000 \n 3.000000 \n 2.000000 \n", 0, ""},
};

TEST(ClassicFaultsE2E, DefaultErrStoresAreCheckedWithC) {
  for (const std::string& cc : Compilers()) {
    for (const DefaultErrCase& c : kDefaultErr) {
      SCOPED_TRACE(std::string(c.basic) + " with " + cc);
      RunResult r = RunWith(c.basic, {"-x", "-c"}, cc, c.input);
      EXPECT_EQ(r.out, c.out) << r.err;
      EXPECT_EQ(r.status, c.status) << r.err;
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
  }
}

// Without -c the C text of those stores is what it always was.
TEST(ClassicFaultsE2E, DefaultErrStoresUncheckedWithoutC) {
  Translation t = Translate("INPUT X\nERR = X\nFOR ERR = 1 TO 3\nNEXT ERR\nFOR ERR = 1 TO 3 STEP 2\nNEXT ERR\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_TRUE(HasLinesInOrder(t.c, {"  ERR = X;", "  for(ERR = 1;ERR <= 3;ERR++){",
                                    "  for(ERR = 1;/*Loop condition tested inside loop*/;ERR += (2)){"}));
  EXPECT_EQ(t.c.find("ti_("), std::string::npos);
  // With -c a literal in range needs no check either.
  Translation checked = Translate("ERR = 0\nERR = 2.5\nERR = X\n", {"-x", "-c"});
  ASSERT_TRUE(checked.c_exists) << checked.run.err;
  EXPECT_TRUE(HasLinesInOrder(checked.c, {"  ERR = 0;", "  ERR = 2.5;", "  ERR = ti_(X,3);"}));
}

// A literal DIM bound past every size is reported before it is converted
// to a C integer (a conversion of 1E30 would be undefined: the sanitizer
// build of the translator stops on it).
TEST(ClassicFaultsE2E, HugeDimBoundsAreReported) {
  for (const char* basic : {"10 DIM F(1E30)\n", "10 DIM F(3), G(2, 1E30)\n", "10 DIM H$(1E300)\n",
                            "10 DIM K(1E999)\n"}) {
    SCOPED_TRACE(basic);
    Translation t = Translate(basic, ClassicOptions(true));
    EXPECT_EQ(t.run.status, 1);
    EXPECT_FALSE(t.c_exists);
    EXPECT_EQ(FirstReport(t.run.err), "Line-1:Error:Invalid subscript in DIM statement in 10") << t.run.err;
  }
}

// The outputs said to be GW-BASIC's are PC-BASIC's own (skipped without
// pcbasic); so is the file of long lines, its CR LF line ends and end of
// file mark aside.
TEST(ClassicFaultsE2E, ExpectationsAreLivePcBasic) {
  if (!HaveCompiler("pcbasic")) GTEST_SKIP() << "pcbasic is not installed (Debian package python3-pcbasic)";
  for (const FaultCase& c : kCases) {
    if (!c.gwbasic) continue;
    SCOPED_TRACE(c.name);
    TempDir dir;
    RunResult ref = RunPcBasic(dir, c.basic, c.keys);
    EXPECT_EQ(WithoutEcho(ref.out, c.keys), c.out);
  }
  TempDir dir;
  RunPcBasic(dir, kLongLines);
  std::string text;
  for (char ch : dir.read("T.TXT"))
    if (ch != '\r' && ch != '\x1a') text += ch;
  EXPECT_EQ(text, LongLinesText());
}

}  // namespace
