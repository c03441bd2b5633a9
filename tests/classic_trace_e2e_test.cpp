// End-to-end cases of classic mode's TRON, TROFF, STOP and SYSTEM: each
// program is translated with --classic, compiled with gcc and clang in C89
// mode and run; its whole output and exit status must be what PC-BASIC (the
// GW-BASIC emulator) gives for the same program. The expected texts were
// taken from PC-BASIC, with LF line ends and without the no-break space that
// ends its stop messages; when pcbasic is installed a test checks them
// against it again.
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct TraceCase {
  const char* name;
  const char* basic;
  std::string out;  // PC-BASIC's output, LF line ends
};

const TraceCase kCases[] = {
    // The line of TRON itself is not traced; each line reached by falling
    // in, GOSUB, ON ... GOSUB, GOTO or THEN n is; RETURN, NEXT and WEND go
    // back into a line and print nothing.
    {"jumps",
     R"BAS(10 PRINT "A";
20 TRON
30 PRINT "B"
40 GOSUB 200: PRINT "C"
50 FOR I = 1 TO 2: PRINT I;: NEXT
60 X = 0
70 WHILE X < 2
80 X = X + 1
90 WEND
100 ON 2 GOSUB 200, 210
110 IF X = 2 THEN 130 ELSE 120
120 PRINT "never"
130 GOTO 150
140 PRINT "never"
150 TROFF: PRINT "X"
160 PRINT "Y"
170 END
200 RETURN
210 PRINT "SUB";: RETURN
)BAS",
     "A[30]B\n[40][200]C\n[50] 1  2 [60][70][80][90][80][90][100][210]SUB[110][130][150]X\nY\n"},
    // A loop over several lines traces its lines at every pass, as a C for
    // loop and on the run-time FOR stack.
    {"loops",
     R"BAS(10 TRON
20 FOR I = 1 TO 2
30 PRINT I;
40 NEXT I
50 TROFF
)BAS",
     "[20][30] 1 [40][30] 2 [40][50]"},
    {"for stack",
     R"BAS(10 TRON
20 FOR I = 1 TO 3
30 IF I < 3 THEN NEXT I
40 PRINT I;
50 TROFF
)BAS",
     "[20][30][30][30][40] 3 [50]"},
    // The trace is text at the cursor: an item that does not fit starts a
    // new line, the trace itself runs on at the start of the next row, and a
    // PRINT's line end comes after it.
    {"wrap",
     R"BAS(10 TRON
20 PRINT STRING$(76, "x");
30 PRINT "Z";
40 PRINT STRING$(78, "y");
50 PRINT
60 PRINT STRING$(76, "z");
70 PRINT "W"
80 TROFF: TRON: PRINT "V"
)BAS",
     "[20]" + std::string(76, 'x') + "[30]Z[40]\n" + std::string(78, 'y') + "[50]\n[60]" + std::string(76, 'z') +
         "[70]W\n[80]V\n"},
    // With ON ERROR: the handler's lines are traced; RESUME to the first
    // statement of a line runs the line from its start and traces it again,
    // RESUME to a later one and RESUME NEXT do not; RESUME n does.
    {"resume",
     R"BAS(10 ON ERROR GOTO 100
20 TRON
30 Y = SQR(N - 1)
40 X = 1: Y = SQR(N - 2): PRINT "M";
50 ' a remark
60 Y = SQR(-1): PRINT "L";
70 PRINT "AFTER": END
100 PRINT "H"; ERR;: N = N + 1
110 IF N < 4 THEN RESUME
120 IF N = 4 THEN RESUME NEXT
130 RESUME 70
)BAS",
     "[30][100]H 5 [110][30][40][100]H 5 [110]M[50][60][100]H 5 [110][60][100]H 5 [110][120]L[70]AFTER\n"},
    // STOP: "Break in N" on a line of its own, the program ends (status 0).
    {"stop after text", "10 PRINT \"A\";\n20 STOP\n30 PRINT \"B\"\n", "A\nBreak in 20\n"},
    {"stop at column 1", "10 PRINT \"A\"\n20 X = 1: STOP: PRINT \"B\"\n", "A\nBreak in 20\n"},
    {"stop in a loop", "10 FOR I = 1 TO 3\n20 PRINT I;\n30 IF I = 2 THEN STOP\n40 NEXT\n", " 1  2 \nBreak in 30\n"},
    // A break is no error: the ON ERROR handler does not run.
    {"stop with on error", "10 ON ERROR GOTO 100\n20 PRINT \"A\";\n30 STOP\n40 PRINT \"B\"\n100 PRINT \"TRAPPED\"\n",
     "A\nBreak in 30\n"},
    {"stop on line 0", "0 PRINT \"A\";: STOP\n", "A\nBreak in 0\n"},
    {"stop traced", "10 TRON\n20 PRINT \"Q\";: STOP\n", "[20]Q\nBreak in 20\n"},
    // SYSTEM ends the program as END does, without a line end.
    {"system", "10 PRINT \"A\"\n20 PRINT \"X\";: SYSTEM\n30 PRINT \"Y\"\n", "A\nX"},
    {"system in if", "10 TRON\n20 IF 1 THEN SYSTEM ELSE PRINT \"E\"\n30 PRINT \"Y\"\n", "[20]"},
    // TROFF without TRON does nothing.
    {"troff alone", "10 PRINT 1\n20 TROFF\n30 PRINT 2\n", " 1 \n 2 \n"},
};

RunResult RunTraced(const TraceCase& c, const std::string& cc) {
  TempDir dir;
  Translation t = TranslateIn(dir, c.basic, {"-x", "--classic"});
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  if (!t.c_exists) return RunResult{};
  RunResult comp = RunIn(dir.path(), CompileCommand(cc));
  EXPECT_EQ(comp.status, 0) << comp.out << comp.err;
  return RunIn(dir.path(), "timeout 20 ./prog");
}

TEST(ClassicTraceE2E, RunsAsPcBasic) {
  for (const char* cc : {"gcc", "clang"}) {
    if (!HaveCompiler(cc)) continue;
    for (const TraceCase& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + " with " + cc);
      RunResult r = RunTraced(c, cc);
      EXPECT_EQ(r.out, c.out) << r.err;
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.err, "");
    }
  }
}

// The stored texts are PC-BASIC's own (skipped without pcbasic).
TEST(ClassicTraceE2E, ExpectationsAreLivePcBasic) {
  if (!HaveCompiler("pcbasic")) GTEST_SKIP() << "pcbasic is not installed (Debian package python3-pcbasic)";
  for (const TraceCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    RunResult ref = RunPcBasic(dir, c.basic);
    EXPECT_EQ(WithoutEcho(ref.out, ""), c.out);
  }
}

// Only a program with TRON carries the trace; only one with STOP the break.
TEST(ClassicTraceE2E, TraceAndBreakOnlyWhereUsed) {
  struct Shape {
    const char* basic;
    bool trace;
    bool halt;
  };
  const Shape shapes[] = {
      {"10 PRINT 1\n20 GOTO 40\n30 PRINT 2\n40 END\n", false, false},
      {"10 PRINT 1\n20 TROFF\n30 SYSTEM\n", false, false},
      {"10 ON ERROR GOTO 30\n20 PRINT 1\n30 END\n", false, false},
      {"10 PRINT 1\n20 STOP\n", false, true},
      {"10 TRON\n20 PRINT 1\n", true, false},
      {"10 ON ERROR GOTO 30\n20 TRON: STOP\n30 END\n", true, true},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.basic);
    TempDir dir;
    Translation t = TranslateIn(dir, s.basic, {"-x", "--classic"});
    ASSERT_EQ(t.run.status, 0) << t.run.err;
    std::string text = dir.read("prog.c");
    EXPECT_EQ(text.find("GwTrace_") != std::string::npos, s.trace);
    EXPECT_EQ(text.find("GwHalt_") != std::string::npos, s.halt);
  }
}

}  // namespace
