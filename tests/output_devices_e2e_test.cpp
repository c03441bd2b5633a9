// A C file named as a device or a named pipe (-o /dev/null, -o a.fifo): the
// translation goes into it, and it stays what it is; a rename over it would
// leave a plain file in the place of the device.
#include <sys/stat.h>

#include "harness.h"

namespace {

bool IsFifo(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Translates prog.bas into the pipe out.fifo while `cat` reads it into got.c;
// a failed translation opens no pipe, and an empty writer then lets `cat` end.
RunResult ThroughPipe(const TempDir& dir, const std::string& basic) {
  dir.write("prog.bas", basic);
  std::string novik = ShellQuote(NOVIK_BIN) + " prog.bas -x -q -o out.fifo";
  return RunIn(dir.path(), "mkfifo out.fifo && { timeout 20 cat out.fifo > got.c & " + novik +
                               "; s=$?; [ $s -eq 0 ] || timeout 5 sh -c ': > out.fifo'; wait; exit $s; }");
}

TEST(OutputDevices, ANamedPipeGetsTheTranslationAndStaysAPipe) {
  TempDir dir;
  RunResult r = ThroughPipe(dir, "PRINT \"A\"\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(IsFifo(dir.file("out.fifo")));
  EXPECT_EQ(dir.read("got.c").rfind("\n/*Original Basic Language Source File Name :prog.bas", 0), 0u)
      << dir.read("got.c").substr(0, 200);
  EXPECT_NE(dir.read("got.c").find("} /*End of main*/"), std::string::npos);
}

TEST(OutputDevices, AFailedTranslationWritesNothingIntoThePipe) {
  TempDir dir;
  RunResult r = ThroughPipe(dir, "PRINT 1 +\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(IsFifo(dir.file("out.fifo")));
  EXPECT_EQ(dir.read("got.c"), "");
  EXPECT_EQ(dir.list(), (std::vector<std::string>{"got.c", "out.fifo", "prog.bas"}));
}

}  // namespace
