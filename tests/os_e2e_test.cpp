// KILL, NAME, SHELL, CHDIR, RMDIR and CHAIN end to end: the compiled program
// acts on real files, folders and commands in its own folder; ERR and the
// stop messages are compared.
#include <string>
#include <vector>

#include "harness.h"

namespace {

// Builds and runs small BASIC programs in a temporary folder, then compares exit status, output
// and the files left behind. The tests prepare the folder, pass the source through this helper and
// look at the result. Two kinds of failure are told apart: KILL, SHELL and NAME set ERR to 1, 2 or
// 3 and the program goes on, while CHDIR, RMDIR and CHAIN end it with status 1 and a message
// naming the line. A failed compilation is recorded here with the generated C, but doesn't stop
// the calling test.
Program RunHere(const TempDir& dir, const std::string& basic) {
  Program p = RunBasicIn(dir, basic);
  EXPECT_TRUE(p.compiled) << "input: " << basic << "\n" << p.tr.run.err << p.cc_output << p.tr.c;
  return p;
}

TEST(OsRun, KillRemovesAFile) {
  TempDir dir;
  dir.write("gone.txt", "x");
  Program p = RunHere(dir, "KILL \"gone.txt\"\nPRINT ERR\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " 0.000000 \n");
  EXPECT_FALSE(dir.exists("gone.txt"));
}

TEST(OsRun, KillOfAMissingFileSetsErr1) {
  TempDir dir;
  // The second PRINT shows that a failed KILL doesn't end the program.
  Program p = RunHere(dir, "F$ = \"none.txt\"\nKILL F$\nPRINT ERR\nPRINT \"goes on\"\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " 1.000000 \n goes on\n");
}

TEST(OsRun, NameRenamesAFile) {
  TempDir dir;
  dir.write("a.txt", "content");
  Program p = RunHere(dir, "NAME \"a.txt\" AS \"b.txt\"\nPRINT ERR\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " 0.000000 \n");
  EXPECT_FALSE(dir.exists("a.txt"));
  // Reading the content back shows that the file itself was moved, not that a new one was made
  // under the new name.
  EXPECT_EQ(dir.read("b.txt"), "content");
}

TEST(OsRun, NameOfAMissingFileSetsErr3) {
  TempDir dir;
  Program p = RunHere(dir, "NAME \"none\" AS \"b.txt\"\nPRINT ERR\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " 3.000000 \n");
  EXPECT_FALSE(dir.exists("b.txt"));
}

TEST(OsRun, ShellRunsACommand) {
  TempDir dir;
  Program p = RunHere(dir, "SHELL \"echo hi > s.txt\"\nPRINT ERR\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " 0.000000 \n");
  EXPECT_EQ(dir.read("s.txt"), "hi\n");
}

TEST(OsRun, ShellOutputFollowsWhatWasPrintedBefore) {
  TempDir dir;
  Program p = RunHere(dir, "PRINT \"a\"\nSHELL \"echo b\"\nPRINT \"c\"\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  // Captured output is normally buffered, so the program has to flush before it starts the
  // command; otherwise b could come out ahead of a. The line from echo has no leading space
  // because PRINT didn't write it.
  EXPECT_EQ(p.run.out, " a\nb\n c\n");
}

TEST(OsRun, FailingShellSetsErr2) {
  TempDir dir;
  // ERR gets the fixed code 2 for a failing command, not the command's own exit status 3.
  Program p = RunHere(dir, "SHELL \"exit 3\"\nPRINT ERR\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " 2.000000 \n");
}

TEST(OsRun, ChdirMovesTheProgram) {
  TempDir dir;
  RunIn(dir.path(), "mkdir sub");
  Program p = RunHere(dir, "CHDIR \"sub\"\nOPEN \"O\", 1, \"x.txt\"\nPRINT #1, \"in sub\"\nCLOSE 1\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  // Only the program's own process changes folder, so the test still reaches the file by way of
  // sub/.
  EXPECT_EQ(dir.read("sub/x.txt"), " in sub\n");
  EXPECT_FALSE(dir.exists("x.txt"));
}

TEST(OsRun, RmdirRemovesAFolder) {
  TempDir dir;
  RunIn(dir.path(), "mkdir empty");
  Program p = RunHere(dir, "D$ = \"empty\"\nRMDIR D$\nPRINT \"ok\"\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " ok\n");
  EXPECT_FALSE(dir.exists("empty"));
}

struct StopCase {
  std::string basic;
  std::string out, err;
};

class OsStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(OsStops, Stops) {
  const StopCase& c = GetParam();
  TempDir dir;
  // A folder with a file in it can't be removed by rmdir, which is what makes the RMDIR "full"
  // case fail.
  RunIn(dir.path(), "mkdir full && touch full/f");
  Program p = RunHere(dir, c.basic);
  EXPECT_EQ(p.run.status, 1) << "input: " << c.basic;
  // Text printed before the stop must still arrive, as " a" does in the second case, and nothing
  // printed after it may show up.
  EXPECT_EQ(p.run.out, c.out) << "input: " << c.basic;
  EXPECT_EQ(p.run.err, c.err) << "input: " << c.basic;
}

INSTANTIATE_TEST_SUITE_P(
    Os, OsStops,
    ::testing::Values(StopCase{"CHDIR \"missing\"\nPRINT \"not here\"\n", "", "\nUnable to chdir in Line-1"},
                      StopCase{"PRINT \"a\"\nRMDIR \"missing\"\n", " a\n", "\nUnable to rmdir in Line-2"},
                      StopCase{"RMDIR \"full\"\n", "", "\nUnable to rmdir in Line-1"},
                      StopCase{"CHAIN \"./missing\"\n", "", "\nCHAIN failed in Line-1"},
                      // The longest name and argument fit the program's buffers.
                      StopCase{"CHAIN \"" + std::string(254, 'n') + "\", \"" + std::string(254, 'a') + "\"\n", "",
                               "\nCHAIN failed in Line-1"}));

// CHAIN replaces the program by another one, which gets the argument (an
// empty one when none is given); what was printed before is kept.
class OsChain : public ::testing::Test {
 protected:
  void SetUp() override {
    // The script echoes its first argument in brackets, so an empty one is visible, and $# tells
    // an empty argument from none at all.
    dir_.write("show.sh", "#!/bin/sh\necho \"arg=[$1] argc=$#\"\n");
    // CHAIN executes the file directly, so it needs the execute permission.
    RunIn(dir_.path(), "chmod +x show.sh");
  }
  TempDir dir_;
};

TEST_F(OsChain, PassesItsArgument) {
  Program p = RunHere(dir_, "PRINT \"before\"\nA$ = \"hel\"\nCHAIN \"./show.sh\", A$ + \"lo\"\nPRINT \"after\"\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  // "after" is missing because the script has taken over the process; "before" survives only if it
  // is flushed ahead of the switch, since replacing a process drops its unwritten buffers.
  EXPECT_EQ(p.run.out, " before\narg=[hello] argc=1\n");
}

TEST_F(OsChain, PassesAnEmptyArgumentWithoutOne) {
  Program p = RunHere(dir_, "CHAIN \"./show.sh\"\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  // The count is 1, not 0: without an argument CHAIN still hands over an empty string.
  EXPECT_EQ(p.run.out, "arg=[] argc=1\n");
}

TEST_F(OsChain, RunsASecondCompiledProgram) {
  Program second = RunHere(dir_, "PRINT \"second got\"; COMMAND$\n");
  // Both builds produce a file named prog, so the first is renamed before the next one takes its
  // place.
  ASSERT_EQ(RunIn(dir_.path(), "mv prog second").status, 0);
  Program p = RunHere(dir_, "CHAIN \"./second\", \"xyz\"\n");
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, " second got xyz \n");
}

TEST(OsClang, EveryStatement) {
  if (!HaveCompiler("clang")) GTEST_SKIP() << "clang is not installed";
  TempDir dir;
  RunIn(dir.path(), "mkdir d && touch k");
  // The failed NAME sets ERR to 3, then the failing SHELL sets it to 2. The later successful
  // statements leave it alone, so 2 is printed. CHDIR ".." has to come before RMDIR "d", as that
  // name is relative to the starting folder.
  Program p = RunBasicIn(dir,
                         "KILL \"k\"\nNAME \"none\" AS \"x\"\nSHELL \"exit 1\"\nCHDIR \"d\"\nCHDIR \"..\"\n"
                         "RMDIR \"d\"\nPRINT ERR\nCHAIN \"./none\", \"a\"\n",
                         "", {}, "clang");
  ASSERT_TRUE(p.compiled) << p.cc_output;
  EXPECT_EQ(p.run.status, 1);
  EXPECT_EQ(p.run.out, " 2.000000 \n");
  EXPECT_EQ(p.run.err, "\nCHAIN failed in Line-8");
  EXPECT_FALSE(dir.exists("k"));
  EXPECT_FALSE(dir.exists("d"));
}

}  // namespace
