// Generated programs fed more than their buffers hold: console and file
// input, command-line arguments and environment values past MAXSTRLEN are
// cut, never overflowed. Under the sanitizer build the programs themselves
// are compiled with AddressSanitizer, which turns any overflow into a failure.
#include "harness.h"

namespace {

const std::string kHuge(10000, 'x');

// EXPECT_TRUE is used because the ASSERT macros return without a value and can't stand in a
// function that returns a Program. After a failed compilation the caller therefore goes on to its
// own checks.
Program RunChecked(const TempDir& dir, const std::string& basic, const std::string& input = "",
            const std::vector<std::string>& args = {}) {
  Program p = RunBasicIn(dir, basic, input, args);
  EXPECT_TRUE(p.compiled) << basic << "\n" << p.tr.run.err << p.cc_output;
  return p;
}

TEST(GeneratedInputBounds, ConsoleInputIsCut) {
  TempDir dir;
  // M$ receives "next" only if the rest of the cut line before it is dropped and not left for the
  // following read.
  Program p = RunChecked(dir, "INPUT A$\nPRINT LEN(A$)\nLINE INPUT L$\nPRINT LEN(L$)\nLINE INPUT M$\nPRINT M$\n",
                  kHuge + "\n" + kHuge + "\nnext\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_NE(p.run.out.find(" 255.000000 \n"), std::string::npos) << p.run.out;
  EXPECT_NE(p.run.out.find(" next\n"), std::string::npos) << p.run.out;
}

TEST(GeneratedInputBounds, NumbersPastEveryLimit) {
  TempDir dir;
  Program p = RunChecked(dir, "INPUT A\nPRINT A\n", std::string(5000, '9') + "\n7\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
}

TEST(GeneratedInputBounds, FileInputIsCut) {
  TempDir dir;
  // The first line holds two oversized items parted by a comma, the second is one oversized line.
  // "last" shows that reading resumes at the right line after the cuts.
  dir.write("in.txt", kHuge + "," + kHuge + "\n" + kHuge + "\nlast\n");
  Program p = RunChecked(dir,
                  "OPEN \"I\", #1, \"in.txt\"\nINPUT #1, A$, B$\nLINE INPUT #1, L$\nLINE INPUT #1, M$\n"
                  "PRINT LEN(A$); LEN(B$); LEN(L$); M$\nCLOSE #1\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " 255.000000  255.000000  255.000000  last\n");
}

TEST(GeneratedInputBounds, CommandLineAndEnvironment) {
  TempDir dir;
  Program p = RunChecked(dir, "PRINT LEN(COMMAND$); LEN(ENVIRON$(\"NOVIK_LONG\"))\n", "", {kHuge, kHuge});
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " 255.000000  0.000000 \n");
  // The program already built in dir is run again, now with the variable set; in the first run it
  // was unset and had length 0.
  RunResult r = RunIn(dir.path(), "NOVIK_LONG=" + kHuge + " ./prog " + kHuge);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 255.000000  255.000000 \n");
}

TEST(GeneratedInputBounds, JoinedStringsPastTheLimitStop) {
  TempDir dir;
  // Joining gives 200 + 200 = 400 characters. Unlike oversized input, the result isn't cut to 255
  // but stops the program.
  Program p = RunChecked(dir, "A$ = STRING$(200, \"a\")\nB$ = A$ + A$\nPRINT \"not reached\"\n");
  EXPECT_EQ(p.run.status, 1);
  EXPECT_NE(p.run.err.find("String Too Big"), std::string::npos);
  EXPECT_EQ(p.run.out, "");
}

}  // namespace
