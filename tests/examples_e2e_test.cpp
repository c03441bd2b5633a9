// The sample programs and the one-step runner: every examples/<name>.bas,
// compiled with cc (and clang where present) and run on <name>.in, must print
// exactly <name>.out, also through tools/novik-run, whose own duties
// (diagnostics, exit status, arguments, clean-up) are tested here too.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The example programs, by name without ".bas", sorted.
std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(NOVIK_EXAMPLES))
    if (e.path().extension() == ".bas") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Example {
  std::string basic;     // the program
  std::string input;     // its standard input (empty without a .in file)
  std::string expected;  // what it must print
};

Example LoadExample(const std::string& name) {
  fs::path base = fs::path(NOVIK_EXAMPLES) / name;
  Example ex;
  ex.basic = ReadText(base.string() + ".bas");
  if (fs::exists(base.string() + ".in")) ex.input = ReadText(base.string() + ".in");
  ex.expected = ReadText(base.string() + ".out");
  return ex;
}

// gtest parameter names allow letters, digits and '_' only.
std::string ParamName(const ::testing::TestParamInfo<std::string>& info) {
  std::string s = info.param;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

void ExpectExampleRuns(const std::string& name, const std::string& cc) {
  Example ex = LoadExample(name);
  Program p = RunBasic(ex.basic, ex.input, {}, cc);
  SCOPED_TRACE("example " + name + ".bas compiled with " + cc);
  ASSERT_EQ(p.tr.run.status, 0) << p.tr.run.err;
  ASSERT_TRUE(p.compiled) << p.cc_output;
  EXPECT_EQ(p.run.status, 0) << p.run.err;
  EXPECT_EQ(p.run.out, ex.expected);
  EXPECT_EQ(p.run.err, "");
}

// tools/novik-run from the source tree, pointed at the translator under test.
std::string RunnerCommand(const std::string& args) {
  std::string tool = std::string(NOVIK_SOURCE_DIR) + "/tools/novik-run";
  return "NOVIK=" + ShellQuote(NOVIK_BIN) + " timeout 60 " + ShellQuote(tool) + " " + args;
}

class ExampleProgram : public ::testing::TestWithParam<std::string> {};

TEST_P(ExampleProgram, PrintsItsExpectedOutputWithCc) { ExpectExampleRuns(GetParam(), "cc"); }

TEST_P(ExampleProgram, PrintsItsExpectedOutputWithClang) {
  if (!HaveCompiler("clang")) GTEST_SKIP() << "clang is not installed";
  ExpectExampleRuns(GetParam(), "clang");
}

// The runner gives the same output as the recipe, and nothing of its own.
TEST_P(ExampleProgram, PrintsItsExpectedOutputThroughNovikRun) {
  Example ex = LoadExample(GetParam());
  TempDir dir;
  std::string bas = (fs::path(NOVIK_EXAMPLES) / (GetParam() + ".bas")).string();
  RunResult r = RunIn(dir.path(), RunnerCommand(ShellQuote(bas)), ex.input);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, ex.expected);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(dir.list().empty()) << "files left in the folder the program ran in";
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleProgram, ::testing::ValuesIn(ExampleNames()), ParamName);

TEST(Examples, EveryProgramHasItsExpectedOutput) {
  std::vector<std::string> names = ExampleNames();
  EXPECT_GE(names.size(), 10u);
  EXPECT_NE(std::find(names.begin(), names.end(), "hello"), names.end()) << "the README runs hello.bas";
  for (const auto& n : names)
    EXPECT_TRUE(fs::exists(fs::path(NOVIK_EXAMPLES) / (n + ".out"))) << n << ".bas has no " << n << ".out";
}

// The README's tour shows examples/week.bas and its output word for word.
TEST(Examples, ReadmeTourShowsTheTestedExample) {
  std::string readme = ReadText(fs::path(NOVIK_SOURCE_DIR) / "README.md");
  Example week = LoadExample("week");
  EXPECT_NE(readme.find("```basic\n" + week.basic + "```"), std::string::npos) << "README differs from week.bas";
  EXPECT_NE(readme.find("```\n" + week.expected + "```"), std::string::npos) << "README differs from week.out";
}

// ---------------------------------------------------------------------------
// novik-run's own behaviour.

struct RunnerCase {
  const char* basic;
  const char* input;
  std::vector<std::string> args;
  int status;           // expected exit status of novik-run
  const char* out;      // expected standard output, exactly
  const char* err_has;  // a text that standard error must contain ("" for none)
};

TEST(NovikRun, PassesArgumentsInputAndStatus) {
  const RunnerCase cases[] = {
      // arguments reach COMMAND$, each followed by a blank
      {"PRINT USING \"[&]\"; COMMAND$\n", "", {"one", "two words"}, 0, "[one two words ]\n", ""},
      // standard input reaches INPUT and LINE INPUT
      {"INPUT A\nLINE INPUT ; L$\nPRINT USING \"# &\"; A; L$\n", "7\nsome text\n", {}, 0,
       "\n? 7 some text\n", ""},
      // the program's own failure status and message come through
      {"READ A\nDATA x\n", "", {}, 1, "", "Type mismatch near line-1"},
      // a warning is shown, and the program still runs
      {"10 PRINT USING \"&\"; \"ran\"\n", "", {}, 0, "ran\n", "Line-1:Warning : Label Not Used -> 10"},
      // a translation error: diagnostics unchanged, no output, status 1
      {"PRINT 1\nX = \n", "", {}, 1, "", "\nLine-2:Error:Expression Expected near <END-OF-LINE>"},
      // C that does not compile (CFLAGS below makes ZZ a macro): the
      // compiler's messages, status 1
      {"ZZ = 1\n", "", {}, 1, "", "compilation of the C translated from prog.bas failed"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.write("prog.bas", c.basic);
    std::string args = "prog.bas";
    for (const auto& a : c.args) args += " " + ShellQuote(a);
    RunResult r = RunIn(dir.path(), "CFLAGS=-DZZ=+ " + RunnerCommand(args), c.input);
    SCOPED_TRACE(std::string("program:\n") + c.basic);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_NE(r.err.find(c.err_has), std::string::npos) << r.err;
    EXPECT_EQ(dir.read("prog.bas"), c.basic) << "the source was changed";
  }
}

TEST(NovikRun, ProgramRunsInTheCallersFolder) {
  TempDir dir;
  dir.write("prog.bas", "OPEN \"O\", #1, \"made.txt\"\nPRINT #1, \"x\"\nCLOSE\n");
  RunResult r = RunIn(dir.path(), RunnerCommand("prog.bas"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.list(), (std::vector<std::string>{"made.txt", "prog.bas"}));
}

TEST(NovikRun, NameWithoutExtensionMeansBas) {
  TempDir dir;
  dir.write("greet.bas", "PRINT USING \"&\"; \"hi\"\n");
  RunResult r = RunIn(dir.path(), RunnerCommand("greet"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "hi\n");
}

// A name with several points would give the translator a C file name cut at
// the first one; the runner works on its own copy, so it does not matter.
TEST(NovikRun, SourceNameWithPointsAndBlanks) {
  TempDir dir;
  dir.write("my prog.v2.bas", "PRINT USING \"&\"; \"ok\"\n");
  RunResult r = RunIn(dir.path(), RunnerCommand(ShellQuote("my prog.v2.bas")));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "ok\n");
  EXPECT_EQ(dir.list(), (std::vector<std::string>{"my prog.v2.bas"}));
}

TEST(NovikRun, LeavesNoTemporaryFolderBehind) {
  TempDir dir, tmp;
  dir.write("prog.bas", "PRINT 1\n");
  RunResult r = RunIn(dir.path(), "TMPDIR=" + ShellQuote(tmp.path()) + " " + RunnerCommand("prog.bas"));
  EXPECT_EQ(r.status, 0) << r.err;
  dir.write("bad.bas", "X = \n");
  r = RunIn(dir.path(), "TMPDIR=" + ShellQuote(tmp.path()) + " " + RunnerCommand("bad.bas"));
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(tmp.list().empty());
}

TEST(NovikRun, UsageAndMissingSource) {
  TempDir dir;
  RunResult r = RunIn(dir.path(), RunnerCommand(""));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Usage: novik-run [option...] [--] prog.bas"), std::string::npos) << r.err;
  r = RunIn(dir.path(), RunnerCommand("nothere.bas"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot open nothere.bas"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// --explain reaches the translator: the source line and the caret come under
// the report (a pipe gets the bare report lines without it).
TEST(NovikRun, ExplainIsPassedOn) {
  TempDir dir;
  dir.write("bad.bas", "PRINT 1 +\n");
  RunResult r = RunIn(dir.path(), RunnerCommand("--explain bad.bas"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Line-1:Error:Expression incomplete\n    PRINT 1 +\n             ^"), std::string::npos) << r.err;
  RunResult plain = RunIn(dir.path(), RunnerCommand("bad.bas"));
  EXPECT_EQ(plain.err.find("    PRINT 1 +"), std::string::npos) << plain.err;
}

// --diagnostics and --std reach the translator (and the compiler): the gnu
// reports name the user's file, each standard builds and runs.
TEST(NovikRun, TranslatorOptionsArePassedOn) {
  TempDir dir;
  dir.write("bad.bas", "PRINT 1 +\n");
  dir.write("ok.bas", "PRINT 2\n");
  RunResult gnu = RunIn(dir.path(), RunnerCommand("--diagnostics=gnu bad.bas"));
  EXPECT_EQ(gnu.status, 1);
  EXPECT_NE(gnu.err.find(dir.path() + "/bad.bas:1:10: error: Expression incomplete\n"), std::string::npos) << gnu.err;
  for (const char* std : {"--std=c89", "--std=c99", "--std=c17", "--std=c23", "--c89"}) {
    RunResult r = RunIn(dir.path(), RunnerCommand(std + std::string(" ok.bas")));
    EXPECT_EQ(r.status, 0) << std << r.err;
    EXPECT_EQ(r.out, " 2.000000 \n") << std;
  }
}

// The build cache: a second run of an unchanged program does not compile;
// a changed program, another CFLAGS and --no-cache do.
TEST(NovikRun, UnchangedProgramIsNotCompiledAgain) {
  TempDir dir, cache;
  dir.write("p.bas", "PRINT 7\n");
  // The wrapper counts the compiles that make an executable (-o), not the
  // questions novik-run asks the compiler (its macros, its version).
  dir.write("mycc", "#!/bin/sh\ncase \" $* \" in *\" -o \"*) echo x >> \"$(dirname \"$0\")/cc.log\" ;; esac\n"
                    "exec cc \"$@\"\n");
  RunIn(dir.path(), "chmod +x mycc");
  std::string env = "NOVIK_RUN_CACHE=1 NOVIK_RUN_CACHE_DIR=" + ShellQuote(cache.path()) + " CC=" +
                    ShellQuote(dir.file("mycc")) + " ";
  auto compiles = [&]() { return dir.exists("cc.log") ? Count(dir.read("cc.log"), "x") : 0; };
  struct Step {
    const char* before;  // what the test changes first ("" nothing)
    const char* extra;   // novik-run options and environment
    size_t compiles;     // compiles so far
    const char* out;
  };
  const Step steps[] = {
      {"", "", 1, " 7.000000 \n"},           {"", "", 1, " 7.000000 \n"},
      {"PRINT 8\n", "", 2, " 8.000000 \n"},  {"", "CFLAGS=-O0 ", 3, " 8.000000 \n"},
      {"", "--no-cache ", 4, " 8.000000 \n"}, {"", "", 4, " 8.000000 \n"},
  };
  for (const Step& s : steps) {
    if (*s.before) dir.write("p.bas", s.before);
    std::string extra = s.extra;
    bool option = extra.rfind("--", 0) == 0;
    RunResult r = RunIn(dir.path(), (option ? env : env + extra) + RunnerCommand((option ? extra : "") + "p.bas"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, s.out) << s.before << s.extra;
    EXPECT_EQ(compiles(), s.compiles) << s.before << s.extra;
  }
  std::string mode = RunIn(cache.path(), "stat -c %a .").out;
  EXPECT_EQ(mode, "700\n");
}

TEST(NovikRun, CompilerChosenByCC) {
  if (!HaveCompiler("clang")) GTEST_SKIP() << "clang is not installed";
  TempDir dir;
  dir.write("prog.bas", "PRINT USING \"&\"; \"clang\"\n");
  RunResult r = RunIn(dir.path(), "CC=clang " + RunnerCommand("prog.bas"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "clang\n");
}

// -e keeps the compiled program, which runs without novik-run; a second run
// replaces the executable it made.
TEST(NovikRun, KeepsTheExecutable) {
  TempDir dir;
  RunIn(dir.path(), "mkdir 'my dir'");
  dir.write("my dir/p.bas", "PRINT USING \"[&]\"; COMMAND$\n");
  for (const char* option : {"-e 'my dir/my prog'", "--keep-exe='my dir/my prog'"}) {
    SCOPED_TRACE(option);
    RunResult r = RunIn(dir.path(), RunnerCommand(std::string(option) + " 'my dir/p.bas' a"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "[a ]\n");
    EXPECT_EQ(r.err, "");
    RunResult own = RunIn(dir.path(), "'my dir/my prog' b");
    EXPECT_EQ(own.status, 0);
    EXPECT_EQ(own.out, "[b ]\n");
  }
  EXPECT_EQ(dir.list(), std::vector<std::string>{"my dir"});
  EXPECT_EQ(RunIn(dir.path(), "ls -A 'my dir'").out, "my prog\np.bas\n");
}

// A kept executable never replaces the source, the kept C, a folder or a
// file that novik-run did not make (the script itself included); nothing is
// translated then and every file stays as it was.
TEST(NovikRun, KeptExecutableNeverReplacesOtherFiles) {
  struct Row {
    const char* args;
    const char* message;
  };
  const Row rows[] = {
      {"-e mine p.bas", "refusing to replace mine: it was not made by novik-run"},
      {"-e runner p.bas", "refusing to replace runner: it was not made by novik-run"},
      {"--keep-exe=p.bas p", "that is the source"},
      {"-o out.c -e out.c p.bas", "that is the kept C"},
      {"-e sub p.bas", "it is a folder"},
      {"-e '' p.bas", "-e needs a path"},
      {"p.bas -e", nullptr},  // after the file, -e goes to the program
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args);
    TempDir dir;
    dir.write("p.bas", "PRINT USING \"[&]\"; COMMAND$\n");
    dir.write("mine", "my own file\n");
    RunIn(dir.path(), "mkdir sub && cp " + ShellQuote(std::string(NOVIK_SOURCE_DIR) + "/tools/novik-run") + " runner");
    std::string runner = dir.read("runner");
    RunResult r = RunIn(dir.path(), RunnerCommand(row.args));
    if (!row.message) {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out, "[-e ]\n");
    } else {
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.out, "");
      EXPECT_NE(r.err.find(row.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(dir.read("mine"), "my own file\n");
    EXPECT_EQ(dir.read("runner"), runner);
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"mine", "p.bas", "runner", "sub"}));
    EXPECT_EQ(RunIn(dir.path(), "ls -A sub").out, "");
  }
}

// With the #line directives, those of the support code name the kept C
// (without -k or -o, the file -k would write) by its absolute path instead
// of the C file in the removed temporary folder; the rest of the kept C is
// the translator's text as it wrote it.
TEST(NovikRun, SupportCodeLinesNameTheKeptC) {
  struct Row {
    const char* options;
    const char* named;  // the C file the support code's lines name, in the folder
    const char* kept;   // the file kept, "" for none
  };
  const Row rows[] = {
      {"-k", "p.c", "p.c"},
      {"-o 'out dir/q.c'", "out dir/q.c", "out dir/q.c"},
      {"--c89 -k", "p.c", "p.c"},
      {"-e prog", "p.c", ""},
  };
  const std::string basic = "GOSUB 100\nPRINT 1\nEND\n100 PRINT 2\nRETURN\n";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.options);
    TempDir dir, ref;
    RunIn(dir.path(), "mkdir 'out dir'");
    dir.write("p.bas", basic);
    std::string c_name = dir.file(row.named);
    RunResult r = RunIn(dir.path(), "CFLAGS=-g " + RunnerCommand(std::string(row.options) + " p.bas"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, " 2.000000 \n 1.000000 \n");
    // The translator's own text, from a copy named as novik-run names it.
    ref.write("prog.bas", basic);
    std::string std_option = std::string(row.options).find("--c89") == std::string::npos ? " --std=c99" : "";
    RunResult t = RunIn(ref.path(), ShellQuote(NOVIK_BIN) + " prog.bas -x -g --fast-gosub --line-file=" +
                                        ShellQuote(dir.file("p.bas")) + " -c" + std_option + " >/dev/null");
    ASSERT_EQ(t.status, 0) << t.err;
    std::string expected = ref.read("prog.c");
    ASSERT_NE(expected.find(" \"prog.c\"\n"), std::string::npos);
    for (size_t at; (at = expected.find(" \"prog.c\"\n")) != std::string::npos;)
      expected.replace(at, 10, " \"" + c_name + "\"\n");
    if (*row.kept) {
      EXPECT_EQ(dir.read(row.kept), expected);
    } else {
      // No C is kept: the debugging information of the kept program names it.
      EXPECT_EQ(dir.list(), (std::vector<std::string>{"out dir", "p.bas", "prog"}));
      if (RunIn(dir.path(), "command -v gdb").status != 0) continue;
      RunResult g = RunIn(dir.path(), "gdb -batch -ex 'info line popret' ./prog </dev/null 2>&1");
      EXPECT_NE(g.out.find(" of \"" + c_name + "\" starts at "), std::string::npos) << g.out;
    }
  }
}

}  // namespace
