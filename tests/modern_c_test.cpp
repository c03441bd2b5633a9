// --std=c99|c11|c17|c23: the C written for a newer standard. The rewrite of
// the assembled text line by line (a table of C lines in and out), and end to
// end: every example and every classic program, translated with --std and
// compiled by gcc, clang and clang-19 (where installed) in C99, C17 and C23
// mode with -Wall -Wextra -pedantic -Werror, prints exactly what it prints
// when built as C89.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/modern.h"
#include "emit/emit.h"
#include "harness.h"

namespace {

namespace fs = std::filesystem;

// One case of the line rewrite: `in` is the assembled text line by line, `out` the whole text
// expected back once the warning block is taken out, and `what` names the case when a check fails.
struct RewriteCase {
  const char* what;
  std::vector<std::string> in, out;
};

// A mark in the form used with -g, built from the emitter's own start and end characters around
// "3". The last case below uses it both alone on a line and in front of a statement; where the
// label behind it is dropped, the mark must remain as a line of its own.
const std::string kMark = std::string(1, kMarkStart) + "3" + std::string(1, kMarkEnd);

// Lines are compared whole and in order, so indentation and spacing count, down to the two spaces
// in "int  argc". Each case holds a main() because the prototypes and the warning block are placed
// relative to it.
const RewriteCase kRewrites[] = {
    {"main returns int; routines get prototypes before main instead of K&R declarations",
     {"double FNA();", "char *LEFT_();", "main(int  argc, char  **argv)", "{", "  return 0;", "}",
      "double FNA(double X)", "{", "  return(X);", "}", "char *LEFT_(char *s, double n)", "{", "  return s + (int)n;", "}"},
     {"double FNA(double X);", "char *LEFT_(char *s, double n);", "int main(int  argc, char  **argv)", "{",
      "  return 0;", "}", "double FNA(double X)", "{", "  return(X);", "}", "char *LEFT_(char *s, double n)", "{",
      "  return s + (int)n;", "}"}},
    {"no return type and no parameters: int and (void); a comment after the head stays",
     {"main(int  argc, char  **argv)", "{", "}", "pushret() /*Increment return stack pointer */", "{", "}",
      "int getDataQ()", "{", "}"},
     {"int pushret(void);", "int getDataQ(void);", "int main(int  argc, char  **argv)", "{", "}",
      "int pushret(void) /*Increment return stack pointer */", "{", "}", "int getDataQ(void)", "{", "}"}},
    {"static helpers keep their place and get no prototype; a struct tag is declared first",
     {"main(int  argc, char  **argv)", "{", "}", "static char *nvRing(void)", "{", "}",
      "int GwNumField_(const char *s, struct GwField_ *f)", "{", "  return s[0] + f->n;", "}"},
     {"struct GwField_;", "int GwNumField_(const char *s, struct GwField_ *f);", "int main(int  argc, char  **argv)",
      "{", "}", "static char *nvRing(void)", "{", "}", "int GwNumField_(const char *s, struct GwField_ *f)", "{",
      "  return s[0] + f->n;", "}"}},
    {"a label nothing jumps to goes; one named by a goto, a case or only in a string stays or goes as it should",
     {"main(int  argc, char  **argv)", "{", "  _10:;", "  _20:;", "  goto _20;", "  _30:;",
      "  strcpy(_tmp_,\"_30\");", "  /* _30 */", "}"},
     {"int main(int  argc, char  **argv)", "{", "  _20:;", "  goto _20;", "  strcpy(_tmp_,\"_30\");", "  /* _30 */",
      "}"}},
    {"a jump written on the line of the statement before it gets its own line",
     {"main(int  argc, char  **argv)", "{", "  _30:;", "  if(X) {", "    if(setjmp(rtnstack[pushret()]) == 0)",
      "      goto _100;    goto _30;", "  }", "  X = 1;  goto _30;", "  strcpy(_tmp_,\"a;  goto _30;\");",
      "    if(X) break;    goto _30;    goto _20;", "}"},
     {"int main(int  argc, char  **argv)", "{", "  _30:;", "  if(X) {", "    if(setjmp(rtnstack[pushret()]) == 0)",
      "      goto _100;", "    goto _30;", "  }", "  X = 1;", "  goto _30;", "  strcpy(_tmp_,\"a;  goto _30;\");",
      "    if(X) break;", "    goto _30;", "    goto _20;", "}"}},
    {"a block after an unbraced if's statement starts at the if's indent; an empty wait loop gets {}",
     {"main(int  argc, char  **argv)", "{", "  if(setjmp(rtnstack[pushret()]) == 0)", "    goto _10;", "    {",
      "      int n;", "    }", "  while(!getch()) ;", "  {", "  }", "}"},
     {"int main(int  argc, char  **argv)", "{", "  if(setjmp(rtnstack[pushret()]) == 0)", "    goto _10;", "  {",
      "      int n;", "    }", "  while(!getch()) {}", "  {", "  }", "}"}},
    {"bytes above 127 in literals become octal escapes, not in comments",
     {"main(int  argc, char  **argv)", "{", "  strcpy(_tmp_,\"\xc3\xa9\\\"\xff\");", "  x = '\xe9'; /* \xe9 */", "}"},
     {"int main(int  argc, char  **argv)", "{", "  strcpy(_tmp_,\"\\303\\251\\\"\\377\");", "  x = '\\351'; /* \xe9 */", "}"}},
    {"a parameter the body never names is cast to void",
     {"main(int  argc, char  **argv)", "{", "}", "double FNB(double P1,double P2)", "{", "  return(P2);", "}"},
     {"double FNB(double P1,double P2);", "int main(int  argc, char  **argv)", "{", "}",
      "double FNB(double P1,double P2)", "{", "  (void)P1;", "  return(P2);", "}"}},
    {"line marks of -g stay where they are, also in front of a line's text",
     {"double FNA();", "main(int  argc, char  **argv)", "{", kMark, kMark + "  _10:;", kMark + "  goto _20;",
      kMark + "  _20:;", "}", "double FNA(double X)", "{", "  return(X);", "}"},
     {"double FNA(double X);", "int main(int  argc, char  **argv)", "{", kMark, kMark, kMark + "  goto _20;",
      kMark + "  _20:;", "}", "double FNA(double X)", "{", "  return(X);", "}"}},
};

// The block that turns off the warnings about the program's own expressions
// stands right before main(); it is taken out before the comparison.
std::vector<std::string> WithoutWarningBlock(std::vector<std::string> lines) {
  // The match is on a whole line. Without such a line the text comes back unchanged, which is why
  // the caller counts these lines first.
  auto start = std::find(lines.begin(), lines.end(), "#if defined(__clang__)");
  if (start == lines.end()) return lines;
  auto end = std::find(start, lines.end(), "#endif");
  EXPECT_NE(end, lines.end());
  // Found by prefix, so the parameter list does not matter.
  auto main_line = std::find_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("int main(", 0) == 0; });
  // The block is erased before the texts are compared, so its position relative to main() has to
  // be checked here.
  EXPECT_TRUE(end < main_line);
  // The range ends one past "#endif" so that this line goes too.
  lines.erase(start, end + 1);
  return lines;
}

TEST(ModernC, RewritesTheLinesOfTheAssembledText) {
  for (const RewriteCase& c : kRewrites) {
    // ModernLines rewrites the vector in place and the table is const, so each case works on a
    // copy.
    std::vector<std::string> lines = c.in;
    ModernLines(lines);
    // This must run before WithoutWarningBlock, which removes only one block and accepts a text
    // that has none.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "#if defined(__clang__)"), 1) << c.what;
    EXPECT_EQ(WithoutWarningBlock(lines), c.out) << c.what;
  }
}

TEST(ModernC, OnlyTheFourStandardsAreAccepted) {
  // Names are matched exactly: capitals, GNU variants and the empty name are refused. So is "c2x",
  // although the tests below pass that spelling to the C compilers.
  for (const char* bad : {"c89", "c90", "gnu99", "c2x", "", "C99"}) {
    SCOPED_TRACE(bad);
    Translation t = Translate("PRINT 1\n", {"-x", std::string("--std=") + bad});
    EXPECT_EQ(t.run.status, 1);
    // A refused standard must leave no C file behind, besides giving status 1 and the message.
    EXPECT_FALSE(t.c_exists);
    EXPECT_NE(t.run.err.find("the standards are c99, c11, c17 and c23"), std::string::npos) << t.run.err;
  }
  for (const char* good : {"c99", "c11", "c17", "c23"}) {
    Translation t = Translate("PRINT 1\n", {"-x", std::string("--std=") + good});
    EXPECT_EQ(t.run.status, 0) << good << t.run.err;
    // The newlines on both sides make this match a complete line, so an untyped "main(" head would
    // not pass.
    EXPECT_NE(t.c.find("\nint main(int  argc, char  **argv)\n"), std::string::npos) << good;
    EXPECT_EQ(t.c.back(), '\n') << good;
  }
}

// Binary mode keeps every byte as stored, since the result is compared with program output. A file
// that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A program of the project's own with what it must print.
struct Sample {
  // `out` is filled only for the examples; classic programs leave it empty and are judged against
  // their own C89 build.
  std::string name, basic, input, out;
  bool classic = false;
};

std::vector<Sample> Samples() {
  std::vector<Sample> all;
  for (const auto& e : fs::directory_iterator(NOVIK_EXAMPLES)) {
    if (e.path().extension() != ".bas") continue;
    fs::path base = e.path();
    // With no argument this drops the extension, so "a.bas" becomes "a" and the companion files
    // are found by adding ".out", ".in" or ".keys".
    base.replace_extension();
    Sample s{base.filename().string(), ReadText(e.path()), "", ReadText(base.string() + ".out")};
    if (fs::exists(base.string() + ".in")) s.input = ReadText(base.string() + ".in");
    all.push_back(s);
  }
  for (const auto& e : fs::directory_iterator(fs::path(NOVIK_SOURCE_DIR) / "tests" / "classic")) {
    if (e.path().extension() != ".bas") continue;
    fs::path base = e.path();
    base.replace_extension();
    // The prefix keeps a classic program's test name apart from that of an example with the same
    // file name, as test names must be unique.
    all.push_back(Sample{"classic_" + base.filename().string(), ReadText(e.path()),
                         Typed(ReadText(base.string() + ".keys")), "", true});
  }
  // Directory iteration has no defined order; sorting keeps the order of the tests stable.
  std::sort(all.begin(), all.end(), [](const Sample& a, const Sample& b) { return a.name < b.name; });
  return all;
}

std::vector<std::string> ModernCompilers() {
  std::vector<std::string> cc;
  for (const char* c : {"gcc", "clang", "clang-19"})
    if (HaveCompiler(c)) cc.push_back(c);
  return cc;
}

// The sample translated with `options`, compiled with `compile` and run.
RunResult Build(const Sample& s, const std::vector<std::string>& options, const std::string& compile) {
  // Each call gets its own directory, so the builds of one sample never see each other's files.
  TempDir dir;
  std::vector<std::string> args = options;
  if (s.classic) args.push_back("--classic");
  Translation t = TranslateIn(dir, s.basic, args);
  // EXPECT rather than ASSERT, because the fatal form can only be used in a function returning
  // void.
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  RunResult comp = RunIn(dir.path(), compile + " -D_XOPEN_SOURCE=600 -I" + ShellQuote(NOVIK_COMPAT) + " -o prog prog.c -lm");
  EXPECT_EQ(comp.status, 0) << compile << "\n" << comp.out << comp.err;
  // The failure is already recorded and there is no program to run, so an empty result goes back.
  if (comp.status != 0) return RunResult{};
  return RunIn(dir.path(), "timeout 20 ./prog", s.input);
}

class ModernProgram : public ::testing::TestWithParam<Sample> {};

TEST_P(ModernProgram, CompilesWithoutWarningsAndPrintsTheSame) {
  const Sample& s = GetParam();
  // The reference for the modes below: plain C89 with warnings silenced.
  RunResult c89 = Build(s, {"-x"}, "cc -std=c89 -w");
  if (!s.classic) {
    EXPECT_EQ(c89.out, s.out);
  }
  // `std` goes to the translator's --std and `flag` to the compiler's -std. They differ for C23,
  // where the translator gets "c23" and the compiler "c2x".
  struct Mode {
    const char* std;
    const char* flag;
    std::vector<std::string> options;
  };
  const Mode modes[] = {
      {"c99", "c99", {"-x"}}, {"c17", "c17", {}}, {"c23", "c2x", {"-x"}}, {"c11", "c11", {"-x", "-c"}},
      {"c17", "c17", {"-x", "-g"}},
  };
  for (const std::string& cc : ModernCompilers()) {
    for (const Mode& m : modes) {
      std::vector<std::string> options = m.options;
      // Added last, so that "-c" keeps its index for the test below. It also ensures options[0]
      // exists when a mode has no options of its own, as in the first c17 mode, which is traced as
      // "--std=c17".
      options.push_back(std::string("--std=") + m.std);
      SCOPED_TRACE(cc + " " + m.flag + " " + options[0]);
      std::string compile = cc + " -std=" + m.flag + " -Wall -Wextra -pedantic -Werror";
#ifdef NOVIK_SANITIZED
      // With recovery off, undefined behaviour ends the program with a failing status, which the
      // status comparison below then reports.
      compile += " -g -fsanitize=address,undefined -fno-sanitize-recover=all";
#endif
      RunResult r = Build(s, options, compile);
      // Output under -c is compared with a C89 build made with the same options, not with the -x
      // reference. The size is tested first because some modes have fewer than two options.
      if (m.options.size() > 1 && m.options[1] == "-c") {
        EXPECT_EQ(r.out, Build(s, m.options, "cc -std=c89 -w").out);
      } else {
        // The modes with -g or without -x are held to the -x reference too, so neither difference
        // may change what is printed.
        EXPECT_EQ(r.out, c89.out);
      }
      EXPECT_EQ(r.status, c89.status);
    }
  }
}

// googletest allows only letters, digits and underscores in these names, so the sample files must
// be named accordingly.
std::string SampleName(const ::testing::TestParamInfo<Sample>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Samples, ModernProgram, ::testing::ValuesIn(Samples()), SampleName);

}  // namespace
