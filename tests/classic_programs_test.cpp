// Whole classic programs in the style of the published games and utilities
// of the GW-BASIC years, run in classic mode (--classic) and compared byte
// for byte with what PC-BASIC (the GW-BASIC emulator) prints for them. Each
// program NAME is kept in tests/classic as NAME.bas, NAME.keys (the typed
// lines, each ended by CR as PC-BASIC reads them) and NAME.out (PC-BASIC's
// output, normalised by WithoutEcho). When pcbasic is installed, a second
// test checks the stored outputs against it again.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

// `stays`: the program has INPUT; (its typed text is not followed by a line
// end, see WithoutEcho).
struct Program {
  const char* name;
  bool stays = false;
};

const Program kPrograms[] = {
    {"kingdom"},  // a grain and land game: INPUT with prompts, ON GOSUB, an LCG in BASIC
    {"tictac"},   // tic-tac-toe: a board drawn with TAB, moves typed, DATA of the lines
    {"loan"},     // a loan schedule in print zones, DEF FN, money in whole cents
    {"sales"},    // a sales report: PRINT USING fields of every kind, RESTORE
    {"flags"},    // options in bits: -1 truth values, AND/OR/NOT masks
    {"cipher"},   // text utilities: word counts, a Caesar cipher, string functions
    {"nim"},      // Nim: piles in an array without DIM, two-item INPUT, XOR made of AND/OR/NOT
    // a stock keeper: NEXT in a single-line IF, DEF FN at the end, ON ERROR and
    // RESUME NEXT, INPUT;, XOR, a # total, RESTORE to a line, integer READs
    {"depot", true},
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Stored(const std::string& name, const char* ext) {
  return ReadText(std::string(NOVIK_SOURCE_DIR) + "/tests/classic/" + name + ext);
}

struct Build {
  const char* cc;
  bool checks;  // translated with the run-time checks (-c)
};

// gcc and clang, and the program with its run-time checks: these programs
// stay within their arrays, so the checks change nothing they print.
const Build kBuilds[] = {{"gcc", false}, {"clang", false}, {"gcc", true}};

RunResult RunProgram(const std::string& name, const Build& b) {
  TempDir dir;
  std::vector<std::string> options = {"-x", "--classic"};
  if (b.checks) options.push_back("-c");
  Translation t = TranslateIn(dir, Stored(name, ".bas"), options);
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  if (!t.c_exists) return RunResult{};
  RunResult comp = RunIn(dir.path(), CompileCommand(b.cc));
  EXPECT_EQ(comp.status, 0) << comp.out << comp.err;
  return RunIn(dir.path(), "timeout 20 ./prog", Typed(Stored(name, ".keys")));
}

TEST(ClassicPrograms, PrintAsPcBasic) {
  for (const Build& b : kBuilds) {
    if (!HaveCompiler(b.cc)) continue;
    for (const Program& p : kPrograms) {
      const char* name = p.name;
      SCOPED_TRACE(std::string(name) + " with " + b.cc + (b.checks ? " -c" : ""));
      std::string expected = Stored(name, ".out");
      ASSERT_FALSE(expected.empty());
      RunResult r = RunProgram(name, b);
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out, expected) << r.err;
    }
  }
}

// The stored outputs are PC-BASIC's own (skipped without pcbasic).
TEST(ClassicPrograms, StoredOutputsAreLivePcBasic) {
  if (!HaveCompiler("pcbasic")) GTEST_SKIP() << "pcbasic is not installed (Debian package python3-pcbasic)";
  for (const Program& p : kPrograms) {
    const char* name = p.name;
    SCOPED_TRACE(name);
    TempDir dir;
    std::string keys = Stored(name, ".keys");
    RunResult ref = RunPcBasic(dir, Stored(name, ".bas"), keys);
    EXPECT_EQ(WithoutEcho(ref.out, keys, p.stays), Stored(name, ".out"));
  }
}

}  // namespace
