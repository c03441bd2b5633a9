// End-to-end cases of programs that the translator once accepted while the
// C it wrote did not compile or computed something else: numbers without
// digits before their exponent, label numbers, file names in the #line
// directives, and the products the translator folds. Each program is
// translated, compiled with gcc and clang and run.
#include <string>
#include <vector>

#include "harness.h"

namespace {

// Translates `basic` with `options` in a new folder, compiles it with `cc`
// (the README recipe) and runs it without input.
struct Built {
  Translation tr;
  RunResult cc;
  RunResult run;
};

Built BuildAndRun(const std::string& basic, const std::vector<std::string>& options, const std::string& cc) {
  TempDir dir;
  Built b;
  b.tr = TranslateIn(dir, basic, options);
  if (!b.tr.c_exists) return b;
  b.cc = RunIn(dir.path(), CompileCommand(cc));
  if (b.cc.status == 0) b.run = RunIn(dir.path(), "timeout 20 ./prog");
  return b;
}

struct OutputCase {
  const char* basic;
  std::vector<std::string> options;
  const char* out;
};

void ExpectOutputs(const std::vector<OutputCase>& cases) {
  for (const std::string& cc : Compilers()) {
    for (const OutputCase& c : cases) {
      SCOPED_TRACE(std::string(c.basic) + " with " + cc);
      Built b = BuildAndRun(c.basic, c.options, cc);
      ASSERT_EQ(b.tr.run.status, 0) << b.tr.run.err;
      ASSERT_EQ(b.cc.status, 0) << b.cc.out << b.cc.err << b.tr.c;
      EXPECT_EQ(b.run.status, 0) << b.run.err;
      EXPECT_EQ(b.run.out, c.out);
    }
  }
}

}  // namespace

// Classic mode: a number whose digits are all zeros is 0 whatever its
// exponent, also with no digit at all before it (.E2 is 0). PC-BASIC shows
// such a number as a tiny value (1.469368E-37), an artefact of its own
// reading; C has no number without a digit, so the point gets a 0 before it.
TEST(FaultsE2E, ClassicExponentAfterNoDigits) {
  ExpectOutputs({
      {"10 PRINT .E2; 0E5; 00E1; .D2; 0.E2; .E-3; 1.E2; 0010E1\n20 A = .E2 + 1: PRINT A\n",
       {"-x", "--classic"},
       " 0  0  0  0  0  0  100  100 \n 1 \n"},
  });
}

// Default dialect: a number has no exponent, so .E2 is the number . (0)
// followed by the variable E2, two values side by side.
TEST(FaultsE2E, DefaultExponentIsNoPartOfANumber) {
  ExpectFirstErrors({
      {"PRINT .E2\n", 250, 1, ""},
      {"X = 1.E2\n", 250, 1, ""},
  });
}

// Default dialect: a label becomes "_" and its text, a "." as "_", which C
// takes for any label the lexer reads (at most 10 characters).
TEST(FaultsE2E, DefaultLabelsAreCNames) {
  ExpectOutputs({
      {"GOTO 0009999999\n1.5 PRINT 2: GOTO .\n0009999999 PRINT 1: GOTO 1.5\n. END\n", {"-x"},
       " 1.000000 \n 2.000000 \n"},
  });
}

// Default dialect: a literal 0 times anything is 0, folded at translation,
// whatever the other operand is (a negative number, a NaN); a product of
// variables keeps C's signed zero.
TEST(FaultsE2E, DefaultZeroProductIsFolded) {
  ExpectOutputs({
      {"D = 7: PRINT (D - 8) * 0; 0 * (D - 8)\n", {"-x"}, " 0.000000  0.000000 \n"},
      {"A = 0: D = 7: PRINT 0 * (A / (D - 7))\n", {"-x"}, " 0.000000 \n"},
      {"Y = -1: Z = 0: PRINT Y * Z\n", {"-x"}, " -0.000000 \n"},
  });
}

// With -g the BASIC file's name stands in the #line directives: a quote, a
// backslash, a line end and any other control byte in it are written as "_"
// (gcc copies the name unescaped into its assembler text around the inline
// asm of RETURN), and gcc and clang compile and assemble the result at -O2,
// with and without debugging information, also with GOSUB and RETURN.
TEST(FaultsE2E, LineDirectiveNamesAnyFileName) {
  const std::vector<std::string> names = {
      "a\"b\nc.bas", "q\\\"\r\n\t\001x.bas", "?\?/\n\".bas", "e\\\n\\\"\\\\\"\x7f.bas",
  };
  for (const std::string& cc : Compilers()) {
    for (const std::string& name : names) {
      for (const char* flags : {"-O2", "-O2 -g"}) {
        SCOPED_TRACE(cc + " " + flags + " " + name);
        TempDir dir;
        Translation t =
            TranslateIn(dir, "X = 1\nGOSUB 10\nEND\n10 PRINT X\nRETURN\n", {"-x", "-g", "--line-file=" + name});
        ASSERT_TRUE(t.c_exists) << t.run.err;
        EXPECT_EQ(t.c.find("#line 1 \"" + name), std::string::npos);
        std::string cmd = cc + " -std=c89 -D_XOPEN_SOURCE=600 " + flags + " -I" + ShellQuote(NOVIK_COMPAT) +
                          " -o prog prog.c -lm";
        RunResult c = RunIn(dir.path(), cmd);
        ASSERT_EQ(c.status, 0) << c.out << c.err;
        EXPECT_EQ(RunIn(dir.path(), "./prog").out, " 1.000000 \n");
      }
    }
  }
}

// The same for the name of the BASIC file itself (and so of the C file).
TEST(FaultsE2E, LineDirectiveNamesTheSourceFile) {
  const std::string name = "p\"q\nr";
  for (const std::string& cc : Compilers()) {
    SCOPED_TRACE(cc);
    TempDir dir;
    Translation t = TranslateIn(dir, "X = 2\nGOSUB 10\nEND\n10 PRINT X\nRETURN\n", {"-x", "-g"}, name + ".bas");
    ASSERT_EQ(t.run.status, 0) << t.run.err;
    std::string cmd = cc + " -std=c89 -D_XOPEN_SOURCE=600 -O2 -g -I" + ShellQuote(NOVIK_COMPAT) + " -o prog " +
                      ShellQuote(dir.file(name + ".c")) + " -lm";
    RunResult c = RunIn(dir.path(), cmd);
    ASSERT_EQ(c.status, 0) << c.out << c.err;
    EXPECT_EQ(RunIn(dir.path(), "./prog").out, " 2.000000 \n");
  }
}

// The prologue names the BASIC file in a C comment: a folder whose name ends
// in "*", a backslash and a line end, before the "/" of the path, must not
// become the comment's end when C joins the two lines.
TEST(FaultsE2E, SourceNameInTheCommentKeepsItClosed) {
  const std::string folder = "a*\\\n";
  for (const std::string& cc : Compilers()) {
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, std::vector<std::string>{"-g"}}) {
      SCOPED_TRACE(cc + (options.empty() ? "" : " -g"));
      TempDir dir;
      ASSERT_EQ(RunIn(dir.path(), "mkdir " + ShellQuote(folder)).status, 0);
      Translation t = TranslateIn(dir, "X = 3\nPRINT X\n", options, folder + "/p.bas");
      ASSERT_EQ(t.run.status, 0) << t.run.err;
      std::string cmd = cc + " -std=c89 -D_XOPEN_SOURCE=600 -O2 -I" + ShellQuote(NOVIK_COMPAT) + " -o prog " +
                        ShellQuote(dir.file(folder + "/p.c")) + " -lm";
      RunResult c = RunIn(dir.path(), cmd);
      ASSERT_EQ(c.status, 0) << c.out << c.err;
      EXPECT_EQ(RunIn(dir.path(), "./prog").out, " 3.000000 \n");
    }
  }
}
