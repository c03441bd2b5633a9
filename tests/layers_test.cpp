// The translator's layering, read from its sources: each file includes only
// headers of its own layer or of the layers below it, and the classic
// dialect is all in src/classic/, which no other file reaches into.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Bottom up. A header named by its path has a rank of its own; any other
// file takes its folder's. The top-level files: novik.h is the floor's
// floor, dialect.h bundles the layers' rules for the dialects and the driver.
const std::map<std::string, int> kRanks = {
    {"novik.h", 0},        {"lexer/source.h", 1}, {"diag", 2},  {"lexer", 3},      {"emit", 4},
    {"names", 5},          {"runtime", 6},        {"expr", 7},  {"statements", 8}, {"dialect.h", 9},
    {"classic", 10},       {"driver", 11},
};

const fs::path kSource = fs::path(NOVIK_SOURCE_DIR) / "src";

// The key of a path relative to src/: the header itself when it has a rank
// of its own, else its folder (a top-level file is its own key).
std::string KeyOf(const std::string& rel) {
  if (kRanks.count(rel)) return rel;
  size_t slash = rel.find('/');
  return slash == std::string::npos ? rel : rel.substr(0, slash);
}

struct SourceFile {
  std::string rel;                    // the path below src/
  std::vector<std::string> includes;  // the project's headers it includes
  std::vector<std::string> code;      // its lines, comments dropped
};

std::string WithoutComment(const std::string& line) {
  size_t at = line.find("//");
  return at == std::string::npos ? line : line.substr(0, at);
}

std::vector<SourceFile> ReadSources() {
  std::vector<SourceFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    SourceFile f{fs::relative(entry.path(), kSource).generic_string(), {}, {}};
    std::ifstream in(entry.path());
    static const std::regex include(R"re(^#include "([^"]+)")re");
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_search(line, m, include)) f.includes.push_back(m[1]);
      f.code.push_back(WithoutComment(line));
    }
    files.push_back(f);
  }
  return files;
}

int RankOf(const std::string& rel) {
  auto it = kRanks.find(KeyOf(rel));
  return it == kRanks.end() ? -1 : it->second;
}

TEST(Layers, EveryFileHasALayer) {
  for (const SourceFile& f : ReadSources()) EXPECT_GE(RankOf(f.rel), 0) << f.rel << " is in no known layer";
}

TEST(Layers, IncludesRunDownward) {
  for (const SourceFile& f : ReadSources()) {
    int own = RankOf(f.rel);
    for (const std::string& inc : f.includes) {
      if (!fs::exists(kSource / inc)) continue;  // a generated header of the build
      bool same = KeyOf(inc) == KeyOf(f.rel) || inc.substr(0, inc.find('/')) == f.rel.substr(0, f.rel.find('/'));
      EXPECT_TRUE(same || RankOf(inc) < own) << f.rel << " includes " << inc << ", a layer above its own";
    }
  }
}

bool InClassic(const std::string& rel) { return rel.compare(0, 8, "classic/") == 0; }

TEST(Layers, ClassicFilesLiveInTheirFolder) {
  for (const SourceFile& f : ReadSources()) {
    if (InClassic(f.rel)) continue;
    EXPECT_EQ(fs::path(f.rel).filename().string().rfind("classic", 0), std::string::npos) << f.rel;
  }
}

// Outside src/classic/ no file asks for the dialect or calls into it: the
// layers follow their rules, and only the driver names the classic dialect
// (to choose it).
TEST(Layers, NoDialectTestsOutsideClassic) {
  static const std::regex asks(R"re(\bclassic\.\w|\bClassic[A-Z]\w*|"classic/)re");
  for (const SourceFile& f : ReadSources()) {
    if (InClassic(f.rel)) continue;
    for (size_t i = 0; i < f.code.size(); ++i)
      EXPECT_FALSE(std::regex_search(f.code[i], asks)) << f.rel << ":" << i + 1 << ": " << f.code[i];
  }
}

}  // namespace
