// --explain: under each numbered report the source line, a caret at the
// token and a hint for the common mistakes. On a pipe without the option the
// standard error is exactly the numbered reports, the same lines as with it
// once its indented lines are taken out.
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct ExplainCase {
  const char* basic;
  std::vector<std::string> err;  // standard error with --explain, line by line
};

const ExplainCase kCases[] = {
    {"X = 1\nIF X = -1 THEN\nPRINT 1\nEND IF\n",
     {"", "Line-2:Error:Syntax Error", "    IF X = -1 THEN", "              ^",
      "    hint: a sign cannot follow an operator; write (-1)", "Line-2:Error:Expression Expected near THEN",
      "    IF X = -1 THEN", "              ^"}},
    {"A$ = \"a\"\nIF A$ = \"a\" AND X = 1 THEN\nPRINT 1\nEND IF\n",
     {"", "Line-2:Error:Syntax Error", "    IF A$ = \"a\" AND X = 1 THEN", "                          ^",
      "    hint: next to AND, OR or NOT put each comparison in parentheses: (A$ = \"a\") AND (X = 1)",
      "Line-2:Error:Expression Expected near THEN", "    IF A$ = \"a\" AND X = 1 THEN",
      "                          ^"}},
    {"X = 1\nIF X = 1 THEN PRINT 1 ELSE PRINT 2\n",
     {"", "Line-2:Error:End of statement expected near ELSE", "    IF X = 1 THEN PRINT 1 ELSE PRINT 2",
      "                          ^",
      "    hint: a single-line IF has no ELSE; use the block form: IF ... THEN, the statements, ELSE, the "
      "statements, END IF, each on its own line"}},
    {"PRINT TAB(5); \"x\"\n",
     {"", "Line-1:Error:Syntax Error", "    PRINT TAB(5); \"x\"", "                ^",
      "    hint: TAB is not a function of this dialect; use SPACE$(n) in the PRINT list, or the zones of \",\""}},
    {"X = FRE(0)\n",
     {"", "Line-1:Error:Syntax Error", "    X = FRE(0)", "              ^",
      "    hint: FRE is not a function of this dialect", "Line-1:Error:Expression Expected near <END-OF-LINE>",
      "    X = FRE(0)", "              ^"}},
    {"A(1) = 2\nDIM A(3)\n",
     {"", "Line-1:Error:Expected assignment operator '=' near (", "    A(1) = 2", "     ^",
      "    hint: A is not an array here: its DIM must come before its first use",
      "Line-1:Error:Statement Expected near 1", "    A(1) = 2", "      ^"}},
    {"X = 1E5\n",
     {"", "Line-1:Error:Syntax Error", "    X = 1E5", "           ^",
      "    hint: numbers have no exponent here; write 1E5 as 1 * 10 ^ 5",
      "Line-1:Error:Expression Expected near <END-OF-LINE>", "    X = 1E5", "           ^"}},
    {"Y = 2.5e-3 + 1\n",
     {"", "Line-1:Error:Syntax Error", "    Y = 2.5e-3 + 1", "                  ^",
      "    hint: numbers have no exponent here; write 2.5e-3 as 2.5 * 10 ^ (-3)",
      "Line-1:Error:Expression Expected near <END-OF-LINE>", "    Y = 2.5e-3 + 1", "                  ^"}},
    {"TotalOfSales = 1\n",
     {"", "Line-1:Error:Token/Identifier Too Large", "    TotalOfSales = 1", "    ^",
      "    hint: the name TotalOfSales has 12 characters; a name has at most 10 (\"$\" counted)"}},
    {"DIM A(3)\nI = 1\nA(I+1) = 2\n",
     {"", "Line-3:Error:')' required near +", "    A(I+1) = 2", "       ^",
      "    hint: the subscript of an assignment's target is a variable or a number; compute it first: J = I+1 : "
      "A(J) = ...",
      "Line-3:Error:Statement Expected near 1", "    A(I+1) = 2", "        ^"}},
    {"10 PRINT 1\n10 PRINT 2\nGOTO 10\n",
     {"", "Line-2:Error:Duplicate Label", "    10 PRINT 2", "    ^",
      "    hint: the label 10 is defined already (line 1); each label is defined once"}},
    {"\tX = 1 + * 2\n",
     {"", "Line-1:Error:Syntax Error", "    \tX = 1 + * 2", "    \t           ^",
      "Line-1:Error:Expression Expected near <END-OF-LINE>", "    \tX = 1 + * 2", "    \t           ^"}},
};

std::vector<std::string> Unindented(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind("    ", 0) != 0) out.push_back(l);
  return out;
}

// With the option the last report's line is ended (a designed report ends
// without a line end, which would glue a terminal's next output to it).
TEST(Explain, SourceLineCaretAndHint) {
  for (const ExplainCase& c : kCases) {
    Translation t = Translate(c.basic, {"--explain"});
    EXPECT_EQ(t.run.status, 1) << c.basic;
    ASSERT_EQ(t.run.err.back(), '\n') << c.basic;
    EXPECT_EQ(Lines(t.run.err.substr(0, t.run.err.size() - 1)), c.err) << c.basic << t.run.err;
    EXPECT_FALSE(t.c_exists) << c.basic;
  }
}

// The same programs on a pipe without the option: the plain reports only,
// and the same summary as with the option.
TEST(Explain, PipeWithoutTheOptionIsUnchanged) {
  for (const ExplainCase& c : kCases) {
    Translation plain = Translate(c.basic);
    Translation explained = Translate(c.basic, {"--explain"});
    EXPECT_EQ(Lines(plain.run.err), Unindented(c.err)) << c.basic;
    EXPECT_EQ(plain.run.err.back() == '\n', false) << c.basic;
    EXPECT_EQ(plain.run.out, explained.run.out) << c.basic;
    EXPECT_EQ(plain.run.status, explained.run.status) << c.basic;
  }
}

// A good program says nothing more with the option; -x still counts.
TEST(Explain, NothingForAGoodProgram) {
  Translation plain = Translate("X = 1\nPRINT X\n", {"-x"});
  Translation explained = Translate("X = 1\nPRINT X\n", {"-x", "--explain"});
  EXPECT_EQ(explained.run.err, "");
  EXPECT_EQ(explained.c, plain.c);
}

// On a terminal the explanation comes without the option (where `script` is
// there to give the translator one).
TEST(Explain, TerminalGetsTheExplanation) {
  TempDir dir;
  if (RunIn(dir.path(), "command -v script >/dev/null 2>&1").status != 0) GTEST_SKIP() << "no script";
  dir.write("prog.bas", "X = 1E5\n");
  RunIn(dir.path(), "cp " + ShellQuote(NOVIK_LIBDAT) + " LIB.DAT");
  RunResult r = RunIn(dir.path(), "script -qec " + ShellQuote(ShellQuote(NOVIK_BIN) + " prog.bas") + " /dev/null");
  EXPECT_NE(r.out.find("hint: numbers have no exponent here"), std::string::npos) << r.out << r.err;
}

}  // namespace
