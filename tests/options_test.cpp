// The command line beyond the plain "novik file [-x]": --help/-h and
// --version/-V as the sole argument, the warning for an unknown option,
// options before and after the file, "--", -o, "-" for the standard input
// and output, and -q. The usage text without arguments is checked byte for
// byte in driver_test.cpp.
#include <cstring>

#include "harness.h"
#include "driver/driver.h"

namespace {

std::string Novik(const std::string& args) { return ShellQuote(NOVIK_BIN) + " " + args; }

struct InfoCase {
  const char* args;
  const char* out_start;  // what standard output begins with
};

// Help and version: status 0, the text on stdout, nothing on stderr, no file
// made, no banner.
TEST(Options, HelpAndVersionAsTheSoleArgument) {
  const InfoCase cases[] = {
      {"--help", "Usage: novik file [-x] [option...]\n"},
      {"-h", "Usage: novik file [-x] [option...]\n"},
      {"--version", "novik 1.0\n"},
      {"-V", "novik 1.0\n"},
  };
  for (const InfoCase& c : cases) {
    TempDir dir;
    RunResult r = RunIn(dir.path(), Novik(c.args));
    EXPECT_EQ(r.status, 0) << c.args;
    EXPECT_EQ(r.out.rfind(c.out_start, 0), 0u) << c.args << "\n" << r.out;
    EXPECT_EQ(r.err, "") << c.args;
    EXPECT_EQ(r.out.find("*****"), std::string::npos) << c.args;
    EXPECT_TRUE(dir.list().empty()) << c.args;
  }
}

TEST(Options, HelpNamesEveryOption) {
  TempDir dir;
  RunResult r = RunIn(dir.path(), Novik("--help"));
  for (const char* opt : {"-x", "-g", "--line-file=PATH", "--explain", "-h, --help", "-V, --version", "LIB.DAT", "NOVIK_LIB"})
    EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

struct WarnCase {
  std::vector<std::string> args;  // after prog.bas
  const char* err;                // standard error, exactly
  bool comments;                  // the source-line comments are written
};

// Options after the file: the translation always goes on; an unknown one is
// one line on stderr. -x drops the comments wherever it stands among
// options; after an unknown word it is ignored, as it always was.
TEST(Options, UnknownOptionsAreReportedAndSkipped) {
  const WarnCase cases[] = {
      {{"-x"}, "", false},
      {{}, "", true},
      {{"-X"}, "novik: unknown option -X ignored\n", true},
      {{"-x", "--frobnicate"}, "novik: unknown option --frobnicate ignored\n", false},
      {{"extra"}, "novik: unknown option extra ignored\n", true},
      {{"-y", "-x"}, "novik: unknown option -y ignored\nnovik: -x counts only as the second argument; ignored\n", true},
      {{"-g", "-x"}, "", false},
      {{"-c", "--classic", "-x"}, "", false},
      {{"--help"}, "novik: unknown option --help ignored\n", true},
  };
  for (const WarnCase& c : cases) {
    Translation t = Translate("X = 1\n", c.args);
    std::string args;
    for (const auto& a : c.args) args += a + " ";
    EXPECT_EQ(t.run.status, 0) << args;
    EXPECT_EQ(t.run.err, c.err) << args;
    ASSERT_TRUE(t.c_exists) << args;
    EXPECT_EQ(t.c.find("Line = 1") != std::string::npos, c.comments) << args;
    EXPECT_NE(t.run.out.find("\n0  error(s) found"), std::string::npos) << args;
  }
}

// A help or version word next to a file is not an option: "-h prog.bas"
// names the file -h.bas, as it always has.
TEST(Options, HelpWordsCountOnlyAlone) {
  TempDir dir;
  RunResult r = RunIn(dir.path(), Novik("-h prog.bas"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "novik: unknown option prog.bas ignored\n\nCan't Open -h.bas\n");
}

char** Argv(std::vector<std::string>& words, std::vector<char*>& ptrs) {
  ptrs.clear();
  for (auto& w : words) ptrs.push_back(&w[0]);
  ptrs.push_back(nullptr);
  return ptrs.data();
}

TEST(Options, ParseOptionsTable) {
  struct Row {
    std::vector<std::string> argv;
    Options::Action action;
    bool no_line_comments;
  };
  const Row rows[] = {
      {{"novik"}, Options::kTranslate, false},
      {{"novik", "p.bas"}, Options::kTranslate, false},
      {{"novik", "p.bas", "-x"}, Options::kTranslate, true},
      {{"novik", "--help"}, Options::kHelp, false},
      {{"novik", "-V"}, Options::kVersion, false},
      {{"novik", "-V", "-x"}, Options::kTranslate, true},
      {{"novik", "-x", "p.bas"}, Options::kTranslate, true},
      {{"novik", "-o"}, Options::kUsageError, false},
  };
  for (const Row& row : rows) {
    std::vector<std::string> words = row.argv;
    std::vector<char*> ptrs;
    testing::internal::CaptureStderr();
    Options o = ParseOptions(static_cast<int>(words.size()), Argv(words, ptrs));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(o.action, row.action) << row.argv.size();
    EXPECT_EQ(o.no_line_comments, row.no_line_comments) << row.argv.size();
  }
}

struct PlaceCase {
  const char* args;        // the command line after "novik", in a folder with prog.bas
  const char* err;         // standard error, exactly
  int status;
  const char* c_file;      // the C file the run leaves ("" for none)
  bool comments;           // it has the source-line comments
};

// Options before the file, "--" before a file that starts with "-", and -o:
// the file is the one word that is not an option.
TEST(Options, OptionsStandBeforeAndAfterTheFile) {
  const PlaceCase cases[] = {
      {"--classic prog.bas", "", 0, "prog.c", true},
      {"-x prog.bas", "", 0, "prog.c", false},
      {"-c -x --classic prog.bas -g", "", 0, "prog.c", false},
      {"-g prog.bas -c -x", "", 0, "prog.c", false},
      {"prog.bas -o out.c", "", 0, "out.c", true},
      {"-o out.c -x prog.bas", "", 0, "out.c", false},
      {"-x -- -dash.bas", "", 0, "-dash.c", false},
      {"prog.bas extra", "novik: unknown option extra ignored\n", 0, "prog.c", true},
      {"-x --frob prog.bas", "novik: unknown option --frob ignored\n", 0, "prog.c", false},
      {"prog.bas -o", "novik: -o needs a file name\n", 1, "", false},
      {"prog.bas -o prog.bas", "\nRefusing to translate prog.bas: it would be overwritten by prog.bas\n", 1, "", false},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.args);
    TempDir dir;
    dir.write("prog.bas", "X = 1\n");
    dir.write("-dash.bas", "X = 1\n");
    RunResult r = RunIn(dir.path(), "cp " + ShellQuote(NOVIK_LIBDAT) + " LIB.DAT && " + Novik(c.args));
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(dir.read("prog.bas"), "X = 1\n");
    for (const std::string& name : dir.list()) {
      if (name.size() < 2 || name.substr(name.size() - 2) != ".c") continue;
      EXPECT_EQ(name, c.c_file);
      EXPECT_EQ(dir.read(name).find("Line = 1") != std::string::npos, c.comments);
    }
    if (*c.c_file) {
      EXPECT_TRUE(dir.exists(c.c_file));
    }
  }
}

// "-" reads the program from the standard input and writes the C to the
// standard output, with the banner and summary on stderr; -q drops those.
TEST(Options, StandardInputAndOutput) {
  TempDir dir;
  dir.write("prog.bas", "PRINT 1\n");
  std::string lib = "cp " + ShellQuote(NOVIK_LIBDAT) + " LIB.DAT && ";
  RunResult r = RunIn(dir.path(), lib + Novik("- -x < prog.bas"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("\n/*Original Basic Language Source File Name :<stdin>*****/", 0), 0u) << r.out;
  EXPECT_NE(r.err.find("NOVIK : Basic Language to C Language Translator"), std::string::npos);
  EXPECT_NE(r.err.find("\n0  error(s) found"), std::string::npos);
  Translation t = Translate("PRINT 1\n", {"-x"});
  EXPECT_EQ(r.out.substr(r.out.find("MANIFEST")), t.c.substr(t.c.find("MANIFEST")));

  RunResult q = RunIn(dir.path(), Novik("-q -o - prog.bas"));
  EXPECT_EQ(q.status, 0);
  EXPECT_EQ(q.err, "");
  EXPECT_EQ(q.out.rfind("\n/*Original Basic Language Source File Name :prog.bas*****/", 0), 0u) << q.out;
  EXPECT_FALSE(dir.exists("prog.c"));

  RunResult bad = RunIn(dir.path(), "printf 'PRINT 1 +\\n' | " + Novik("- -q"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("Error"), std::string::npos) << bad.err;

  RunResult quiet = RunIn(dir.path(), Novik("prog.bas -q"));
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.out, "");
  EXPECT_TRUE(dir.exists("prog.c"));
}

}  // namespace
