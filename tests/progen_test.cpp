// The generator of the program fuzzer (novik-progen --print): a seed always
// gives the same program, in both dialects, and the programs hold what the
// fuzzer is meant to reach: names of every length, comments after
// statements, tagged statements of known output, and in classic mode lines
// numbered in order. (The fuzzing itself runs in the progen_seeds_* tests.)
#include <regex>
#include <set>
#include <string>

#include "harness.h"

namespace {

std::string Progen(const std::string& args) {
  RunResult r = RunIn("/tmp", ShellQuote(std::string(NOVIK_BUILD_DIR) + "/novik-progen") + " --print " + args);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

TEST(Progen, ASeedAlwaysGivesTheSameProgram) {
  for (std::string mode : {"", "--classic "}) {
    std::string a = Progen(mode + "7 3");
    EXPECT_EQ(a, Progen(mode + "7 3")) << mode;
    EXPECT_NE(a, Progen(mode + "8 3")) << mode;
  }
  EXPECT_NE(Progen("7 1"), Progen("--classic 7 1"));
}

TEST(Progen, NamesOfEveryLengthUpToTheLongest) {
  for (std::string mode : {"", "--classic "}) {
    std::string text = Progen(mode + "1 40");
    std::set<size_t> num, str;
    std::regex name("\\b[VY][VYQZXKJW0-9]*\\$?");
    for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it) {
      std::string n = it->str();
      (n.back() == '$' ? str : num).insert(n.size());
    }
    for (size_t len = 1; len <= 10; ++len) EXPECT_TRUE(num.count(len)) << mode << "numeric name of " << len;
    for (size_t len = 2; len <= 10; ++len) EXPECT_TRUE(str.count(len)) << mode << "string name of " << len;
    EXPECT_FALSE(num.count(11) || str.count(11)) << mode;
  }
}

TEST(Progen, CommentsKnownOutputsAndLongLines) {
  for (std::string mode : {"", "--classic "}) {
    std::string text = Progen(mode + "1 40");
    EXPECT_GT(Count(text, ": REM "), 0u) << mode;
    EXPECT_GT(Count(text, " ' "), 0u) << mode;
    EXPECT_GT(Count(text, "CHR$(34)"), 0u) << mode;
    std::string tag = mode.empty() ? "PRINT \"@@K" : "PRINT: PRINT \"@@C";
    EXPECT_GT(Count(text, tag), 40u) << mode;
    size_t longest = 0;
    for (const auto& l : Lines(text)) longest = std::max(longest, l.size());
    EXPECT_GT(longest, mode.empty() ? 1000u : 200u) << mode;
    if (!mode.empty()) {
      EXPECT_LE(longest, 255u);  // GW-BASIC's longest line
    }
  }
}

TEST(Progen, ClassicLinesAreNumberedInOrder) {
  std::string text = Progen("--classic 1 10");
  long last = 0;
  for (const auto& l : Lines(text)) {
    if (l.empty()) continue;
    if (l.compare(0, 7, "' seed ") == 0) {
      last = 0;
      continue;
    }
    size_t end = l.find(' ');
    ASSERT_NE(end, std::string::npos) << l;
    long n = std::stol(l.substr(0, end));
    EXPECT_GT(n, last) << l;
    last = n;
  }
}

}  // namespace
