// An installed NOVIK as a user's tools meet it: the installed translator
// finds its own LIB.DAT from any folder, novik-run's options (help, keeping
// the C, "--", CC and CFLAGS), and building a BASIC program with the CMake
// package and with the documented make pattern rule, rebuilding when the
// .bas file changes. The prefix is installed once for the whole suite.
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "harness.h"

namespace {

// Drives an installed copy through shell commands: the fixture installs the build into one
// temporary prefix, and the tests run the translator, novik-run, CMake and make against it in
// scratch folders of their own. They then compare exit status, output and the files left behind.
// The prefix is shared by the whole suite, so a test must not change it. Env() starts a command
// with the caller's NOVIK, NOVIK_LIB, CC and CFLAGS removed and a fixed PATH; it ends in a blank,
// so a test can append its own NAME=value before the program.
std::string Env() { return "env -u NOVIK -u NOVIK_LIB -u CC -u CFLAGS PATH=/usr/local/bin:/usr/bin:/bin "; }

// Relies on the exit status of the shell's command -v, which is zero when the name is found. The
// name goes into the command unquoted, so pass a plain command name.
bool HaveCommand(const std::string& name) {
  TempDir d;
  return RunIn(d.path(), "command -v " + name + " >/dev/null 2>&1").status == 0;
}

// The members are static because googletest runs the suite's set-up and tear-down without a test
// object, while each test gets a new object.
class Toolchain : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new TempDir;
    RunResult r = RunIn(prefix_->path(), ShellQuote(NOVIK_CMAKE) + " --install " + ShellQuote(NOVIK_BUILD_DIR) +
                                             " --prefix " + ShellQuote(prefix_->path()));
    // A failed install is only recorded and printed here, once; SetUp then fails every test on it.
    installed_ = r.status == 0;
    if (!installed_) std::fprintf(stderr, "install failed:\n%s%s", r.out.c_str(), r.err.c_str());
  }
  // Pairs with the new in SetUpTestSuite. Clearing the pointer leaves nothing dangling if the
  // suite is set up again in the same process.
  static void TearDownTestSuite() {
    delete prefix_;
    prefix_ = nullptr;
  }
  // A fatal failure in SetUp keeps the test body from running, so no test works with a
  // half-installed prefix.
  void SetUp() override { ASSERT_TRUE(installed_); }
  // The result is already quoted for the shell: paste it into a command, but do not use it as a
  // file name.
  static std::string Bin(const std::string& tool) { return ShellQuote(prefix_->file("bin/" + tool)); }
  // The arguments are pasted as they are, so the caller quotes names with blanks itself.
  static std::string Runner(const std::string& args) { return Env() + Bin("novik-run") + " " + args; }
  // Owned by the suite: valid from SetUpTestSuite to TearDownTestSuite, null outside it.
  static TempDir* prefix_;
  static bool installed_;
};
TempDir* Toolchain::prefix_ = nullptr;
bool Toolchain::installed_ = false;

// Both functions are builtins, so translating this program needs LIB.DAT.
const char* const kUsesLibrary = "PRINT LEFT$(\"abcdef\", 3); VAL(\"42\")\n";

// novik of the installation, in a folder without LIB.DAT and with NOVIK_LIB
// unset, copies the library installed beside it; also when started through
// a symbolic link from elsewhere.
TEST_F(Toolchain, InstalledTranslatorFindsItsLibrary) {
  TempDir work, links;
  work.write("p.bas", kUsesLibrary);
  // The link is made in a second folder, so the folder it is started from holds no library either.
  RunIn(links.path(), "ln -s " + Bin("novik") + " novik");
  for (const std::string& novik : {Bin("novik"), ShellQuote(links.file("novik"))}) {
    // Without this the second round could pass on the C file left by the first.
    RunIn(work.path(), "rm -f p.c");
    RunResult r = RunIn(work.path(), Env() + novik + " p.bas -x");
    EXPECT_EQ(r.status, 0) << novik << "\n" << r.out << r.err;
    EXPECT_EQ(r.err, "") << novik;
    EXPECT_NE(work.read("p.c").find("LEFT_"), std::string::npos) << novik;
  }
  // The exact list also shows that the translator leaves no library copy or work file behind.
  EXPECT_EQ(work.list(), (std::vector<std::string>{"p.bas", "p.c"}));
  // Compiles the C of the last round, the one started through the link. The && makes the status
  // cover both the compiler and the program.
  RunResult cc = RunIn(work.path(), "cc -std=c89 -D_XOPEN_SOURCE=600 -I " +
                                        ShellQuote(prefix_->file("share/novik/include")) + " -o p p.c -lm && ./p");
  EXPECT_EQ(cc.status, 0) << cc.err;
  EXPECT_EQ(cc.out, " abc 42.000000 \n");
}

// Without an installed library beside it, the message stays exactly as it was.
TEST_F(Toolchain, TranslatorWithoutAnyLibrary) {
  TempDir work, alone;
  work.write("p.bas", kUsesLibrary);
  // A real copy, not a link: a link would lead back to the installation and its library.
  RunIn(alone.path(), "cp " + Bin("novik") + " novik");
  RunResult r = RunIn(work.path(), Env() + ShellQuote(alone.file("novik")) + " p.bas");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "\nCan't Open LIB.DAT\n");
  // The failed translation must not leave a p.c behind.
  EXPECT_EQ(work.list(), std::vector<std::string>{"p.bas"});
}

TEST_F(Toolchain, PackageFilesAreInstalled) {
  for (const char* f : {"share/man/man1/novik-run.1", "lib/cmake/NOVIK/NOVIKConfig.cmake",
                        "lib/cmake/NOVIK/NOVIKConfigVersion.cmake", "share/doc/novik/BUILDING.md",
                        "share/doc/novik/DEBUGGING.md"})
    EXPECT_TRUE(prefix_->exists(f)) << f;
}

TEST_F(Toolchain, RunnerHelp) {
  TempDir work;
  RunResult r = RunIn(work.path(), Runner("--help"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  for (const char* s : {"Usage: novik-run", "-k, --keep-c", "-o PATH, --keep-c=PATH", "-e PATH, --keep-exe=PATH",
                        "--", "CC", "CFLAGS", "-O2", "-O0", "clang"})
    EXPECT_NE(r.out.find(s), std::string::npos) << s;
  EXPECT_EQ(RunIn(work.path(), Runner("-h")).out, r.out);
  RunResult none = RunIn(work.path(), Runner(""));
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
  RunResult bad = RunIn(work.path(), Runner("--bogus p.bas"));
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("unknown option --bogus"), std::string::npos) << bad.err;
}

// Echoes the command line the program received: the argument a gives " args: a ", no arguments
// give " args: ".
const char* const kArgsProgram = "PRINT \"args:\"; COMMAND$\n";

// -k writes the C next to the source, in folders and names with blanks; a
// second run replaces NOVIK's own file; the source is never touched.
TEST_F(Toolchain, RunnerKeepsTheC) {
  TempDir work;
  RunIn(work.path(), "mkdir 'my dir'");
  work.write("my dir/my prog.bas", kArgsProgram);
  for (int round = 0; round < 2; ++round) {
    RunResult r = RunIn(work.path(), Runner("-k 'my dir/my prog.bas' a"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, " args: a \n");
    ASSERT_TRUE(work.exists("my dir/my prog.c"));
    EXPECT_EQ(work.read("my dir/my prog.c").rfind("\n/*Original Basic Language Source File Name :", 0), 0u);
  }
  EXPECT_EQ(work.read("my dir/my prog.bas"), kArgsProgram);
  RunResult o = RunIn(work.path(), Runner("--keep-c='my dir/out.c' 'my dir/my prog'"));
  EXPECT_EQ(o.status, 0) << o.err;
  // The same text, but for the support code's #line directives, which name
  // each kept C itself.
  std::string out_c = work.read("my dir/out.c"), prog_c = work.read("my dir/my prog.c");
  EXPECT_NE(out_c.find(" \"" + work.file("my dir/out.c") + "\"\n"), std::string::npos);
  const std::string own = "/my prog.c\"\n";
  for (size_t at; (at = prog_c.find(own)) != std::string::npos;) prog_c.replace(at, own.size(), "/out.c\"\n");
  EXPECT_EQ(out_c, prog_c);
  RunResult o2 = RunIn(work.path(), Runner("-o other.c 'my dir/my prog.bas'"));
  EXPECT_EQ(o2.status, 0) << o2.err;
  EXPECT_TRUE(work.exists("other.c"));
}

// One command line that novik-run must turn down without touching any file.
struct RefuseCase {
  const char* args;
  const char* file;     // the file that must stay as it was
  const char* message;  // in standard error
};

TEST_F(Toolchain, RunnerNeverReplacesOtherFiles) {
  // The source is recognised in each way it can be reached here: named in full, named without .bas
  // (p stands for p.bas), or being the very .c file that -k would write.
  const RefuseCase cases[] = {
      {"-k p.bas", "p.c", "refusing to replace p.c"},
      {"-o p.bas p.bas", "p.bas", "that is the source"},
      {"--keep-c=p.bas p", "p.bas", "that is the source"},
      {"-o p.c p.bas", "p.c", "refusing to replace p.c"},
      {"-k p.c", "p.c", "that is the source"},
  };
  for (const RefuseCase& c : cases) {
    TempDir work;
    work.write("p.bas", kArgsProgram);
    // Foreign text without NOVIK's header, so it must not be taken for an earlier result.
    work.write("p.c", "int mine;\n");
    std::string before = work.read(c.file);
    RunResult r = RunIn(work.path(), Runner(c.args));
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_EQ(work.read(c.file), before) << c.args;
    // A refusal must leave no new file either, not even a temporary one.
    EXPECT_EQ(work.list(), (std::vector<std::string>{"p.bas", "p.c"})) << c.args;
  }
}

// After the file a first "--" is dropped; everything else reaches the program.
TEST_F(Toolchain, RunnerPassesArgumentsAfterDashDash) {
  struct Row {
    const char* args;
    const char* out;
  };
  // Before the file, "--" ends the runner's own options; after it, only the first "--" disappears.
  // So "p.bas -- -- y" hands over "-- y", and a --help behind the file goes to the program.
  const Row rows[] = {
      {"p.bas -- -k x", " args: -k x \n"},
      {"p.bas -k x", " args: -k x \n"},
      {"p.bas -- -- y", " args: -- y \n"},
      {"-- p.bas --help", " args: --help \n"},
  };
  for (const Row& row : rows) {
    TempDir work;
    work.write("p.bas", kArgsProgram);
    RunResult r = RunIn(work.path(), Runner(row.args));
    EXPECT_EQ(r.status, 0) << row.args << r.err;
    EXPECT_EQ(r.out, row.out) << row.args;
    // Without -k the C file must not stay in the folder.
    EXPECT_EQ(work.list(), std::vector<std::string>{"p.bas"}) << row.args;
  }
}

// CC is the compiler; -O2 unless CFLAGS is set, which then replaces it.
TEST_F(Toolchain, RunnerHonoursCcAndCflags) {
  TempDir work;
  work.write("p.bas", kArgsProgram);
  work.write("mycc", "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/cc.log\"\nexec cc \"$@\"\n");
  chmod(work.file("mycc").c_str(), 0755);
  struct Row {
    const char* env;
    const char* has;
    const char* lacks;
  };
  // The blanks around each flag make the search match whole words in the log, where echo separates
  // the arguments by single blanks.
  const Row rows[] = {
      {"", " -O2 ", " -O0 "},
      {"CFLAGS=-O0", " -O0 ", " -O2 "},
      {"CFLAGS='-O1 -DX=1'", " -O1 -DX=1 ", " -O2 "},
  };
  for (const Row& row : rows) {
    // The script appends to its log, so flags of an earlier row would otherwise still be found.
    RunIn(work.path(), "rm -f cc.log");
    // The row's setting stands after the -u options of Env(), so env removes the caller's CFLAGS
    // first and then sets this one.
    std::string cmd = Env() + "CC=" + ShellQuote(work.file("mycc")) + " " + row.env + " " + Bin("novik-run") + " p.bas";
    RunResult r = RunIn(work.path(), cmd);
    EXPECT_EQ(r.status, 0) << row.env << r.err;
    EXPECT_EQ(r.out, " args: \n");
    std::string log = work.read("cc.log");
    EXPECT_NE(log.find(row.has), std::string::npos) << row.env << ": " << log;
    EXPECT_EQ(log.find(row.lacks), std::string::npos) << row.env << ": " << log;
  }
}

// GOSUB is translated as numbered jumps (no setjmp at all); a program with
// more than 40 GOSUBs is compiled by gcc without its global CSE pass, by
// clang as any other.
TEST_F(Toolchain, RunnerNumbersGosubsAndSparesGccsCsePass) {
  struct Row {
    int gosubs;
    const char* cc;
    bool no_gcse;
  };
  const Row rows[] = {{40, "gcc", false}, {41, "gcc", true}, {41, "clang", false}};
  for (const Row& row : rows) {
    if (!HaveCompiler(row.cc)) continue;
    SCOPED_TRACE(std::string(row.cc) + " " + std::to_string(row.gosubs));
    TempDir work;
    std::string basic;
    for (int i = 0; i < row.gosubs; ++i) basic += "GOSUB 100\n";
    work.write("p.bas", basic + "PRINT C\nEND\n100 C = C + 1: RETURN\n");
    work.write("mycc", std::string("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/cc.log\"\nexec ") + row.cc +
                           " \"$@\"\n");
    chmod(work.file("mycc").c_str(), 0755);
    RunResult r = RunIn(work.path(), Env() + "CC=" + ShellQuote(work.file("mycc")) + " " + Bin("novik-run") + " p.bas");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, " " + std::to_string(row.gosubs) + ".000000 \n");
    std::string log = work.read("cc.log");
    EXPECT_EQ(log.find(" -fno-gcse ") != std::string::npos, row.no_gcse) << log;
    EXPECT_EQ(log.find("NOVIK_LIBC_SETJMP"), std::string::npos) << log;
    RunResult kept = RunIn(work.path(), Env() + Bin("novik-run") + " -k p.bas");
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(work.read("p.c").find("setjmp("), std::string::npos);
  }
}

// Sets the modification time of a file a few seconds ahead, so that a build
// tool sees the change whatever the resolution of its clock.
void Touch(const TempDir& dir, const std::string& name, int ahead) {
  // The shell does the sum: with the clock at 1000 and ahead 2 the file gets the time 1002. Later
  // edits of one file need a larger value, as with 2 and then 4 below, to stay newer than what was
  // built before.
  RunIn(dir.path(), "touch -d \"@$(( $(date +%s) + " + std::to_string(ahead) + " ))\" " + ShellQuote(name));
}

// PRINT USING writes no leading blank but PRINT does, hence " DONE" in the expected text. The
// second program keeps 7 of the 8 characters of "changed!", so its output cannot be confused with
// the first.
const char* const kWeek1 = "FOR I = 1 TO 3\n  PRINT USING \"day # of 3\"; I\nNEXT I\nPRINT UCASE$(\"done\")\n";
const char* const kWeek1Out = "day 1 of 3\nday 2 of 3\nday 3 of 3\n DONE\n";
const char* const kWeek2 = "PRINT LEFT$(\"changed!\", 7)\n";
const char* const kWeek2Out = " changed\n";

TEST_F(Toolchain, CMakeProjectOutsideTheTree) {
  if (!HaveCommand("make")) GTEST_SKIP() << "make is not installed";
  TempDir proj;
  // The blank in the folder name checks that the package quotes its paths.
  RunIn(proj.path(), "mkdir -p 'src dir'");
  proj.write("CMakeLists.txt",
             "cmake_minimum_required(VERSION 3.16)\n"
             "project(week LANGUAGES C)\n"
             "find_package(NOVIK 1.0 REQUIRED)\n"
             "novik_add_executable(week \"src dir/week.bas\")\n");
  proj.write("src dir/week.bas", kWeek1);
  std::string cmake = Env() + ShellQuote(NOVIK_CMAKE);
  // The generator is fixed to Unix Makefiles, which is why the test is skipped without make.
  RunResult conf = RunIn(proj.path(), cmake + " -S . -B build -G 'Unix Makefiles' -DCMAKE_PREFIX_PATH=" +
                                          ShellQuote(prefix_->path()));
  ASSERT_EQ(conf.status, 0) << conf.out << conf.err;
  RunResult b = RunIn(proj.path(), cmake + " --build build");
  ASSERT_EQ(b.status, 0) << b.out << b.err;
  RunResult run = RunIn(proj.path(), "build/week");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kWeek1Out);
  // The C belongs in the build tree; the source folder must stay as it was.
  EXPECT_TRUE(proj.exists("build/week.novik/week.c"));
  EXPECT_FALSE(proj.exists("src dir/week.c"));
  // Nothing to do when nothing changed; a changed source is translated again.
  RunResult again = RunIn(proj.path(), cmake + " --build build");
  // The package announces each translation with this word, so its absence shows that the step was
  // not run again.
  EXPECT_EQ(again.out.find("Translating"), std::string::npos) << again.out;
  proj.write("src dir/week.bas", kWeek2);
  Touch(proj, "src dir/week.bas", 2);
  RunResult b2 = RunIn(proj.path(), cmake + " --build build");
  ASSERT_EQ(b2.status, 0) << b2.out << b2.err;
  EXPECT_NE(b2.out.find("Translating"), std::string::npos) << b2.out;
  EXPECT_EQ(RunIn(proj.path(), "build/week").out, kWeek2Out);
  // A translation error fails the build with the diagnostic shown.
  proj.write("src dir/week.bas", "GOTO\n");
  Touch(proj, "src dir/week.bas", 4);
  RunResult bad = RunIn(proj.path(), cmake + " --build build");
  EXPECT_NE(bad.status, 0);
  // Both streams are searched together, since the build tool decides on which one the diagnostic
  // arrives.
  EXPECT_NE((bad.out + bad.err).find("Line-1:Error:Label Expected"), std::string::npos) << bad.out << bad.err;
}

// novik_add_executable writes C99 by default, the project's CMAKE_C_STANDARD
// when it is newer, and C89 on request; each builds under -Wall -Wextra
// -Werror (the C89 text only without -Werror).
TEST_F(Toolchain, CMakeStandardsUnderWerror) {
  if (!HaveCommand("make")) GTEST_SKIP() << "make is not installed";
  struct Row {
    const char* project;  // what the CMakeLists.txt adds after project()
    const char* call;     // the arguments after the source
    const char* flags;    // CMAKE_C_FLAGS
    const char* option;   // the translator option in the C file's build rule
  };
  const Row rows[] = {
      {"", "", "-Wall -Wextra -Werror", "--std=c99"},
      {"set(CMAKE_C_STANDARD 11)\n", "", "-Wall -Wextra -pedantic -Werror", "--std=c11"},
      {"", "C_STANDARD 17 OPTIONS -c", "-Wall -Wextra -Werror", "--std=c17"},
      {"", "C_STANDARD 90", "-w", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.project) + row.call);
    TempDir proj;
    proj.write("CMakeLists.txt", std::string("cmake_minimum_required(VERSION 3.16)\nproject(week LANGUAGES C)\n") +
                                     row.project + "find_package(NOVIK 1.0 REQUIRED)\nnovik_add_executable(week week.bas " +
                                     row.call + ")\n");
    proj.write("week.bas", kWeek1);
    std::string cmake = Env() + ShellQuote(NOVIK_CMAKE);
    RunResult conf = RunIn(proj.path(), cmake + " -S . -B build -G 'Unix Makefiles' -DCMAKE_PREFIX_PATH=" +
                                            ShellQuote(prefix_->path()) + " '-DCMAKE_C_FLAGS=" + row.flags + "'");
    ASSERT_EQ(conf.status, 0) << conf.out << conf.err;
    RunResult b = RunIn(proj.path(), cmake + " --build build -- VERBOSE=1");
    ASSERT_EQ(b.status, 0) << b.out << b.err;
    if (*row.option) {
      EXPECT_NE(b.out.find(row.option), std::string::npos) << b.out;
    } else {
      EXPECT_EQ(b.out.find("--std="), std::string::npos) << b.out;
    }
    EXPECT_EQ(RunIn(proj.path(), "build/week").out, kWeek1Out);
  }
}

// OPTIONS -g names the source and the C file by their absolute paths in the
// #line directives, so that gdb, run from the build folder, breaks at a
// BASIC line and lists it; a --line-file of the OPTIONS wins.
TEST_F(Toolchain, CMakeDebugLinesNameTheSource) {
  if (!HaveCommand("make")) GTEST_SKIP() << "make is not installed";
  struct Row {
    const char* options;
    const char* named;  // the name in the first #line, after the project's folder ("" for none)
  };
  const Row rows[] = {
      {"OPTIONS -g", "/src dir/week.bas"},
      {"OPTIONS -x -g", "/src dir/week.bas"},
      {"OPTIONS -g --line-file=my.bas", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.options);
    TempDir proj;
    RunIn(proj.path(), "mkdir -p 'src dir'");
    proj.write("CMakeLists.txt", std::string("cmake_minimum_required(VERSION 3.16)\nproject(week LANGUAGES C)\n"
                                             "find_package(NOVIK 1.0 REQUIRED)\n"
                                             "novik_add_executable(week \"src dir/week.bas\" ") +
                                     row.options + ")\n");
    proj.write("src dir/week.bas", kWeek1);
    std::string cmake = Env() + ShellQuote(NOVIK_CMAKE);
    RunResult conf = RunIn(proj.path(), cmake + " -S . -B build -G 'Unix Makefiles' -DCMAKE_BUILD_TYPE=Debug" +
                                            " -DCMAKE_PREFIX_PATH=" + ShellQuote(prefix_->path()));
    ASSERT_EQ(conf.status, 0) << conf.out << conf.err;
    RunResult b = RunIn(proj.path(), cmake + " --build build");
    ASSERT_EQ(b.status, 0) << b.out << b.err;
    EXPECT_EQ(RunIn(proj.path(), "build/week").out, kWeek1Out);
    std::string c = proj.read("build/week.novik/week.c");
    std::string real = RunIn(proj.path(), "pwd -P").out;
    real = real.substr(0, real.size() - 1);
    std::string named = *row.named ? real + row.named : "my.bas";
    EXPECT_NE(c.find("#line 1 \"" + named + "\"\n"), std::string::npos) << c.substr(0, 2000);
    EXPECT_NE(c.find(" \"" + real + "/build/week.novik/week.c\"\n"), std::string::npos);
    if (!*row.named || !HaveCommand("gdb")) continue;
    RunResult g = RunIn(proj.path() + "/build",
                        "gdb -q -batch -ex 'break week.bas:2' -ex run -ex 'print I' ./week </dev/null 2>&1");
    EXPECT_NE(g.out.find("week.bas:2\n2\t  PRINT USING \"day # of 3\"; I\n$1 = 1"), std::string::npos) << g.out;
  }
}

// The Makefile of docs/BUILDING.md, taken from the document itself.
std::string DocumentedMakefile() {
  std::ifstream in(std::string(NOVIK_SOURCE_DIR) + "/docs/BUILDING.md");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string doc = ss.str();
  size_t start = doc.find("```make\n");
  // An empty result, also when the document could not be read, makes the caller's check for the
  // pattern rule fail.
  if (start == std::string::npos) return "";
  // Steps over the opening fence: three backquotes, four letters and the line feed are 8
  // characters. With the fence at 100 the text starts at 108, and a closing fence at 400 gives a
  // length of 292.
  start += 8;
  return doc.substr(start, doc.find("```", start) - start);
}

TEST_F(Toolchain, MakePatternRule) {
  if (!HaveCommand("make")) GTEST_SKIP() << "make is not installed";
  TempDir proj;
  std::string makefile = DocumentedMakefile();
  // Stops here if the document no longer shows a pattern rule, before make can fail for a less
  // obvious reason.
  ASSERT_NE(makefile.find("%.c: %.bas"), std::string::npos) << makefile;
  proj.write("Makefile", makefile);
  proj.write("week.bas", kWeek1);
  // A variable given on make's command line overrides the value set in the Makefile, so the
  // documented text is used unchanged.
  std::string make = Env() + "make NOVIK_PREFIX=" + ShellQuote(prefix_->path());
  RunResult b = RunIn(proj.path(), make);
  ASSERT_EQ(b.status, 0) << b.out << b.err;
  EXPECT_EQ(RunIn(proj.path(), "./week").out, kWeek1Out);
  // Unlike the CMake build, the pattern rule keeps week.c beside the source, and nothing else may
  // appear.
  EXPECT_EQ(proj.list(), (std::vector<std::string>{"Makefile", "week", "week.bas", "week.c"}));
  RunResult again = RunIn(proj.path(), make);
  // make prints the commands it runs, so a second run without the word novik did not translate.
  EXPECT_EQ(again.out.find("novik"), std::string::npos) << again.out;
  proj.write("week.bas", kWeek2);
  Touch(proj, "week.bas", 2);
  RunResult b2 = RunIn(proj.path(), make);
  ASSERT_EQ(b2.status, 0) << b2.out << b2.err;
  EXPECT_EQ(RunIn(proj.path(), "./week").out, kWeek2Out);
  proj.write("week.bas", "GOTO\n");
  Touch(proj, "week.bas", 4);
  RunResult bad = RunIn(proj.path(), make);
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.err.find("Line-1:Error:Label Expected"), std::string::npos) << bad.err;
}

}  // namespace
