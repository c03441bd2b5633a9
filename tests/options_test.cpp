// The command line beyond the plain "novik file [-x]": --help/-h and
// --version/-V as the sole argument, the warning for an unknown option after
// the file, and -x keeping its place as the second argument. The usage text
// without arguments is checked byte for byte in driver_test.cpp.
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
// one line on stderr. -x drops the comments only as the second argument.
TEST(Options, UnknownOptionsAreReportedAndSkipped) {
  const WarnCase cases[] = {
      {{"-x"}, "", false},
      {{}, "", true},
      {{"-X"}, "novik: unknown option -X ignored\n", true},
      {{"-x", "--frobnicate"}, "novik: unknown option --frobnicate ignored\n", false},
      {{"extra"}, "novik: unknown option extra ignored\n", true},
      {{"-y", "-x"}, "novik: unknown option -y ignored\nnovik: -x counts only as the second argument; ignored\n", true},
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

}  // namespace
