// The run-time routines that the translator writes into a program as they
// stand, kept as C files in src/runtime/csrc and src/classic/csrc: each one
// compiles on its own as strict C89 with gcc and clang, after the prelude of
// its folder (prelude.h: what a program has ahead of it), each is written by
// the translator, and embedc, which turns them into the translator's string
// constants, keeps every byte.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

const char* const kFolders[] = {"src/runtime/csrc", "src/classic/csrc"};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The .c files of a folder of the source tree, sorted.
std::vector<fs::path> CFiles(const std::string& folder) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(NOVIK_SOURCE_DIR) / folder))
    if (e.path().extension() == ".c") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// pushret() and popret() are written in the old style, with an implicit int
// result: valid C89, which gcc's -Wall reports all the same. They are held
// to -pedantic alone.
bool ImplicitInt(const std::string& name) { return name == "push_return.c" || name == "pop_return.c"; }

// Strict C89 as the README recipe compiles a program (-D_XOPEN_SOURCE=600:
// FlushAll_() calls _Exit(), isatty() is POSIX). A file alone leaves its
// static helpers uncalled, which is not a fault of the file.
std::string Flags(const std::string& name) {
  std::string flags = "-std=c89 -pedantic -D_XOPEN_SOURCE=600 -Werror";
  if (!ImplicitInt(name)) flags += " -Wall -Wextra -Wdeclaration-after-statement -Wno-unused-function";
  return flags;
}

// NOVIK_CSRC_CHECK_STOP for check_stop.c: the prelude can tell which file
// follows it.
std::string FileMacro(const std::string& stem) {
  std::string m = "NOVIK_CSRC_";
  for (char c : stem) m += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return m;
}

// Compiles prelude.h and the file (to an object: there is no main()), once
// more without the file table when the file has code for a program without
// one; the compilers' messages of the failures, empty when all went well.
std::string Compile(const std::string& cc, const fs::path& file) {
  TempDir dir;
  std::string name = file.filename().string();
  dir.write("w.c", "#include \"prelude.h\"\n#include \"" + name + "\"\n");
  std::string cmd = cc + " " + Flags(name) + " -D" + FileMacro(file.stem().string()) + " -I" +
                    ShellQuote(file.parent_path().string()) + " -c w.c -o w.o";
  std::vector<std::string> variants = {""};
  if (ReadAll(file).find("#ifdef MAXFILENUM") != std::string::npos) variants.push_back(" -DNOVIK_CSRC_NO_FILES");
  std::string faults;
  for (const auto& v : variants) {
    RunResult r = RunIn(dir.path(), cmd + v);
    if (r.status != 0) faults += cmd + v + "\n" + r.out + r.err;
  }
  return faults;
}

TEST(Csrc, EveryFileCompilesAsStrictC89) {
  for (const auto& cc : Compilers()) {
    for (const char* folder : kFolders) {
      std::vector<fs::path> files = CFiles(folder);
      EXPECT_FALSE(files.empty()) << folder;
      for (const auto& file : files) EXPECT_EQ(Compile(cc, file), "") << cc << " " << file.string();
    }
  }
}

// The constant of name_of_file.c is kNameOfFile; the translator's sources
// name each one.
std::string ConstantName(const std::string& stem) {
  std::string name = "k";
  bool upper = true;
  for (char c : stem) {
    if (c == '_') {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

TEST(Csrc, EveryFileIsWrittenByTheTranslator) {
  std::string sources;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(NOVIK_SOURCE_DIR) / "src"))
    if (e.path().extension() == ".cpp") sources += ReadAll(e.path());
  for (const char* folder : kFolders) {
    std::string ns = fs::path(folder).parent_path().filename().string() + "_csrc::";
    for (const auto& file : CFiles(folder)) {
      std::string name = ns + ConstantName(file.stem().string());
      EXPECT_NE(sources.find(name), std::string::npos) << file.string() << ": " << name << " is not used";
    }
  }
}

// ---------------------------------------------------------------------------
// embedc

RunResult Embed(const TempDir& dir, const std::vector<std::string>& names) {
  std::string cmd = ShellQuote(NOVIK_EMBEDC) + " out.h test_csrc";
  for (const auto& n : names) cmd += " " + ShellQuote(n);
  return RunIn(dir.path(), cmd);
}

TEST(Embedc, KeepsEveryByte) {
  TempDir dir;
  const std::string text = "/* \"quoted\", a \\ and ?\?= */\n\tint x = '\\n';\n\n";
  dir.write("two_words.c", text);
  dir.write("b2.c", "int y;\n");
  RunResult r = Embed(dir, {"two_words.c", "b2.c"});
  ASSERT_EQ(r.status, 0) << r.err;
  dir.write("main.cpp",
            "#include <cstdio>\n#include \"out.h\"\n"
            "int main() { std::fputs(test_csrc::kTwoWords, stdout); std::fputs(test_csrc::kB2, stdout); }\n");
  r = RunIn(dir.path(), "c++ -std=c++17 -Wall -Wextra -Werror -o main main.cpp && ./main");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, text + "int y;\n");
}

TEST(Embedc, RejectsBadFiles) {
  const std::pair<const char*, std::string> bad[] = {
      {"Upper.c", "int x;\n"},          {"two__bars.c", "int x;\n"},   {"notc.h", "int x;\n"},
      {"no_end.c", "int x;"},           {"cr.c", "int x;\r\n"},        {"high.c", "/* \xE9 */\n"},
      {"close.c", "char *s = \")csrc\";\n"}, {"missing.c", ""},
  };
  for (const auto& [name, text] : bad) {
    TempDir dir;
    if (std::string(name) != "missing.c") dir.write(name, text);
    RunResult r = Embed(dir, {name});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
    EXPECT_FALSE(dir.exists("out.h")) << name;
  }
}

}  // namespace
