// Bad input of every kind: each row gives a source (or a damaged LIB.DAT),
// the diagnostic and exit status expected, and checks that a failed run
// leaves no C file and no work file, and that the source and every other
// file of the folder are unchanged.
#include <cstring>

#include "harness.h"

namespace {

struct BadCase {
  std::string name;
  std::string source;
  int status;
  std::string diagnostic;  // a text the standard error must contain ("" for none)
  std::string libdat = "";  // replaces LIB.DAT when not empty; "-" removes it
};

std::string ManyLines(const std::string& fmt_prefix, int n, const std::string& suffix) {
  std::string r;
  for (int i = 1; i <= n; ++i) r += fmt_prefix + std::to_string(i) + suffix + "\n";
  return r;
}

std::string ReadLib() {
  TempDir d;
  RunIn(d.path(), "cp " + ShellQuote(NOVIK_LIBDAT) + " LIB.DAT");
  return d.read("LIB.DAT");
}

std::vector<BadCase> Cases() {
  std::string binary;
  for (int i = 0; i < 512; ++i) binary += static_cast<char>((i * 73 + 11) & 0xFF);
  std::string lib = ReadLib();
  std::string lib_truncated = lib.substr(0, lib.find('\xff', 1) + 1);  // first header cut open
  return {
      {"empty file", "", 0, ""},
      {"binary file", binary, 1, "Error:"},
      {"nul byte ends the input", std::string("PRINT 1\n\0PRINT \"", 16), 0, ""},
      {"cr lf line ends", "10 PRINT 1\r\n20 END\r\n", 0, ""},
      {"bytes above 127", "PRINT \"\xc3\xa9\xff\"\n", 0, ""},
      {"enormous line of statements", Repeat("X = 1: ", 20000) + "\n", 0, ""},
      {"enormous identifier", std::string(100000, 'A') + " = 1\n", 1, "Token/Identifier Too Large"},
      {"string past its limit", "PRINT \"" + std::string(300, 's') + "\"\n", 1, "String Too Long"},
      {"unterminated string", "PRINT \"abc\n", 1, "Missing string delimiter"},
      {"identifier past its limit", "ABCDEFGHIJK = 1\n", 1, "Token/Identifier Too Large"},
      {"number past its limit", "X = 12345678901\n", 1, "Token/Identifier Too Large"},
      {"parentheses past the token list", "X = " + Repeat("(", 200) + "1" + Repeat(")", 200) + "\n", 1,
       "Expression too complex"},
      {"calls past the stack", "X = " + Repeat("ABS(", 70) + "1" + Repeat(")", 70) + "\n", 1,
       "Expression too complex"},
      {"loops past the limit", Repeat("WHILE 1\n", 41), 1, "Loop nested too deeply"},
      {"block IFs past the limit", Repeat("IF 1 THEN\n", 41), 1, "Loop nested too deeply"},
      {"single-line IFs thousands deep", Repeat("IF 1 THEN ", 10000) + "X = 1\n", 1, "Error:"},
      {"symbol table full of variables", ManyLines("V", 2500, " = 1"), 1, "Symbol Table Full"},
      {"symbol table full of labels", ManyLines("", 2500, " X = 1"), 1, "Symbol Table Full"},
      {"printf conversions in text", "PRINT \"%s%n%d\"; \"%%\"\n", 0, ""},
      {"huge DIM bound", "DIM A(9999999999)\n", 0, ""},
      {"LIB.DAT missing", "PRINT LEFT$(\"ab\", 1)\n", 1, "Can't Open LIB.DAT", "-"},
      {"LIB.DAT empty", "PRINT LEFT$(\"ab\", 1)\n", 1, "This builtin is yet to be implemented", "\n"},
      {"LIB.DAT truncated", "PRINT LEFT$(\"ab\", 1)\n", 1, "This builtin is yet to be implemented",
       lib_truncated},
      {"LIB.DAT corrupted", "PRINT LEFT$(\"ab\", 1)\n", 1, "Library File LIB.DAT corrupted",
       "\xff" "123456\xff" "int x;\n"},
  };
}

bool IsWorkFile(const std::string& f) {
  for (const char* ext : {".c", ".tmp", ".fun", ".fdt"})
    if (f.size() > std::strlen(ext) && f.compare(f.size() - std::strlen(ext), std::string::npos, ext) == 0)
      return true;
  return false;
}

TEST(BadInput, EveryRow) {
  for (const BadCase& c : Cases()) {
    TempDir dir;
    dir.write("keep.txt", "unrelated\n");
    if (c.libdat == "-") {
      dir.write("LIB.DAT", "");
      RunIn(dir.path(), "rm LIB.DAT");
    } else if (!c.libdat.empty()) {
      dir.write("LIB.DAT", c.libdat);
    }
    Translation t;
    if (c.libdat == "-") {
      // Translate() would copy LIB.DAT in: run by hand instead, with a copy
      // of the translator outside the build folder and no NOVIK_LIB, so that
      // no library is found anywhere.
      dir.write("prog.bas", c.source);
      TempDir bin;
      RunIn(bin.path(), "cp " + ShellQuote(NOVIK_BIN) + " novik");
      t.run = RunIn(dir.path(), "env -u NOVIK_LIB " + ShellQuote(bin.file("novik")) + " prog.bas", "");
      t.c_exists = dir.exists("prog.c");
      t.files = dir.list();
    } else {
      t = TranslateIn(dir, c.source);
    }
    EXPECT_EQ(t.run.status, c.status) << c.name << "\n" << t.run.err;
    if (!c.diagnostic.empty()) {
      EXPECT_NE(t.run.err.find(c.diagnostic), std::string::npos) << c.name << "\n" << t.run.err;
    }
    if (c.status != 0) {
      EXPECT_FALSE(t.c_exists) << c.name;
      for (const auto& f : t.files) EXPECT_FALSE(IsWorkFile(f)) << c.name << ": left " << f;
    } else {
      EXPECT_TRUE(t.c_exists) << c.name << "\n" << t.run.err;
    }
    EXPECT_EQ(dir.read("prog.bas"), c.source) << c.name;
    EXPECT_EQ(dir.read("keep.txt"), "unrelated\n") << c.name;
  }
}

TEST(BadInput, ValidOddSourcesRunCorrectly) {
  Program crlf = RunBasic("10 PRINT \"A\"\r\n20 PRINT \"B\"\r\n");
  ASSERT_TRUE(crlf.compiled) << crlf.cc_output;
  EXPECT_EQ(crlf.run.out, " A\n B\n");
  Program high = RunBasic("PRINT \"\xc3\xa9\xff\"\n");
  ASSERT_TRUE(high.compiled) << high.cc_output;
  EXPECT_EQ(high.run.out, " \xc3\xa9\xff\n");
  Program fmt = RunBasic("PRINT \"%s%n%d\"; \"%%\"\n");
  ASSERT_TRUE(fmt.compiled) << fmt.cc_output;
  EXPECT_EQ(fmt.run.out, " %s%n%d %%\n");
  Program nul = RunBasic(std::string("PRINT 1\n\0PRINT \"", 16));
  ASSERT_TRUE(nul.compiled) << nul.cc_output;
  EXPECT_EQ(nul.run.out, " 1.000000 \n");
}

TEST(BadInput, LongAndOddFileNames) {
  for (const std::string& name : {std::string(200, 'n') + ".bas", std::string("my prog's file.bas"),
                                 std::string("-x.bas")}) {
    TempDir dir;
    Translation t = TranslateIn(dir, "PRINT 1\n", {}, name);
    EXPECT_EQ(t.run.status, 0) << name << t.run.err;
    std::string cname = name.substr(0, name.find('.')) + ".c";
    EXPECT_TRUE(dir.exists(cname)) << name;
  }
}

}  // namespace
