// An installed NOVIK: `cmake --install` of the build under test into a fresh
// prefix lays out bin/, share/novik/ and the documentation, and the
// installed novik-run, started from an unrelated folder with no NOVIK
// variables set, finds its translator, LIB.DAT and headers by itself.
#include <filesystem>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

// Installs the build into `prefix`; the status and messages of cmake.
RunResult Install(const TempDir& prefix) {
  std::string cmd = ShellQuote(NOVIK_CMAKE) + " --install " + ShellQuote(NOVIK_BUILD_DIR) + " --prefix " +
                    ShellQuote(prefix.path());
  return RunIn(prefix.path(), cmd);
}

// novik-run of the prefix, with the caller's NOVIK settings removed so that
// only what the installation holds can be found.
std::string InstalledRunner(const TempDir& prefix, const std::string& args) {
  return "env -u NOVIK -u NOVIK_LIB PATH=/usr/bin:/bin timeout 60 " + ShellQuote(prefix.file("bin/novik-run")) +
         " " + args;
}

TEST(Install, LaysOutTheFiles) {
  TempDir prefix;
  RunResult r = Install(prefix);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const char* files[] = {
      "bin/novik",          "bin/novik-run",     "share/novik/LIB.DAT",        "share/novik/include/conio.h",
      "share/novik/include/dir.h", "share/novik/include/process.h", "share/man/man1/novik.1",
      "share/doc/novik/LANGUAGE.md", "share/doc/novik/RUNTIME.md", "share/doc/novik/BUILDING.md",
  };
  for (const char* f : files) EXPECT_TRUE(prefix.exists(f)) << f << " is not installed";
  EXPECT_TRUE((fs::status(prefix.file("bin/novik-run")).permissions() & fs::perms::owner_exec) != fs::perms::none);
}

TEST(Install, InstalledRunnerWorksFromAnotherFolder) {
  TempDir prefix, work;
  ASSERT_EQ(Install(prefix).status, 0);
  // UCASE$ needs LIB.DAT, CHDIR needs the platform headers, the file must
  // land in the folder the program was started from.
  work.write("prog.bas",
             "INPUT \"Name\"; N$\n"
             "CHDIR \".\"\n"
             "OPEN \"O\", #1, \"out.txt\"\n"
             "PRINT #1, UCASE$(N$)\n"
             "CLOSE\n"
             "PRINT USING \"Hello & [&]\"; UCASE$(N$); COMMAND$\n");
  RunResult r = RunIn(work.path(), InstalledRunner(prefix, "prog.bas a1 b2"), "ada\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\nName? Hello ADA [a1 b2 ]\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(work.read("out.txt"), " ADA\n");
}

TEST(Install, InstalledRunnerReportsTranslationErrors) {
  TempDir prefix, work;
  ASSERT_EQ(Install(prefix).status, 0);
  work.write("bad.bas", "PRINT 1\nGOTO\n");
  RunResult r = RunIn(work.path(), InstalledRunner(prefix, "bad.bas"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("\nLine-2:Error:Label Expected"), std::string::npos) << r.err;
}

// The installed translator on its own, with NOVIK_LIB naming the library.
TEST(Install, InstalledTranslatorReadsLibraryFromNovikLib) {
  TempDir prefix, work;
  ASSERT_EQ(Install(prefix).status, 0);
  work.write("p.bas", "PRINT LEFT$(\"abc\", 2)\n");
  RunResult r = RunIn(work.path(), "NOVIK_LIB=" + ShellQuote(prefix.file("share/novik/LIB.DAT")) + " " +
                                       ShellQuote(prefix.file("bin/novik")) + " p.bas -x");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(work.exists("p.c"));
  EXPECT_FALSE(work.exists("LIB.DAT"));
}

}  // namespace
