// Assignments, LET and SWAP as C text: the declarations of new targets (with
// their own blanks), the body lines for numeric, string and array targets,
// the SWAP blocks, and every error these statements report.
#include <ostream>
#include <string>
#include <vector>

#include "harness.h"
#include "diag/diag.h"
#include "driver/driver.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "novik.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

// Cuts the C text just before the line that starts with main(, so a check on declarations can't be
// met by a line in the body. Where that text isn't found, find gives npos and substr returns the
// whole text.
std::string Declarations(const std::string& c) { return c.substr(0, c.find("\nmain(")); }

// Adds up whole-line matches, each comparison counting as 0 or 1. Since the match is exact,
// "double A = 0.0 ;" and "double A = 0.0;" are different lines, which the declaration tests below
// depend on.
int CountLines(const std::string& text, const std::string& line) {
  int n = 0;
  for (const auto& l : Lines(text)) n += l == line;
  return n;
}

// One BASIC source with the C lines expected from it. The decls may have other lines between them,
// while the block must stand in main() without a gap.
struct AssignCase {
  std::string basic;
  std::vector<std::string> decls;  // declarations, in this order
  std::vector<std::string> block;  // consecutive lines of main()
};
// GoogleTest finds this overload through the namespace of its argument and prints the BASIC source
// for a failing parameter instead of a dump of bytes. It must stay in the same namespace as the
// struct.
void PrintTo(const AssignCase& c, std::ostream* os) { *os << c.basic; }

// Two tables instantiate this suite, AssignStatements and AssignSwap, so a change to the test body
// below affects both.
class AssignCode : public ::testing::TestWithParam<AssignCase> {};

// The rows are translated with -x, and their blocks hold statement lines alone. The tests that
// expect "Line =" comments translate without it, so a row's block must not contain such a comment.
// The status is asserted first, because the C text means nothing after a failed run.
TEST_P(AssignCode, Emits) {
  const AssignCase& c = GetParam();
  Translation t = Translate(c.basic, {"-x"});
  ASSERT_EQ(t.run.status, 0) << "input: " << c.basic << "\n" << t.run.err;
  EXPECT_TRUE(HasLinesInOrder(Declarations(t.c), c.decls)) << "input: " << c.basic;
  EXPECT_TRUE(HasBlock(MainBody(t.c), c.block)) << "input: " << c.basic;
}

// The blanks in the expected declarations matter. An assignment target gives "double X = 0.0 ;"
// and a name first met in an expression gives "double Y = 0.0;"; the row X = Y shows both. Strings
// differ likewise, with "MAXSTRLEN + 1] = " for a target and "MAXSTRLEN+1]=" otherwise. DIM A(5)
// becomes A[6], as subscripts run from 0 to 5. A subscript is rounded by adding 0.5 and cutting: 2
// becomes 2.5, then 2.
INSTANTIATE_TEST_SUITE_P(
    AssignStatements, AssignCode,
    ::testing::Values(
        AssignCase{"X = 5\n", {"double X = 0.0 ;"}, {"  X = 5;"}},
        AssignCase{"X = 5\nX = 6\n", {"double X = 0.0 ;"}, {"  X = 5;", "  X = 6;"}},
        AssignCase{"A = A + 1\n", {"double A = 0.0 ;"}, {"  A = A+1;"}},
        AssignCase{"X = Y\n", {"double X = 0.0 ;", "double Y = 0.0;"}, {"  X = Y;"}},
        AssignCase{"LET X = 1\n", {"double X = 0.0 ;"}, {"  X = 1;"}},
        AssignCase{"let x = 1\n", {"double X = 0.0 ;"}, {"  X = 1;"}},
        AssignCase{"A$ = \"X\"\n",
                   {"char A_[MAXSTRLEN + 1] = \"\";"},
                   {"  strcpy(_tmp_,\"X\");", "  strcpy(A_,_tmp_);", "  strcpy(_tmp_,\"\");"}},
        AssignCase{"A$ = B$\n",
                   {"char A_[MAXSTRLEN + 1] = \"\";", "char B_[MAXSTRLEN+1]=\"\";"},
                   {"  strcpy(_tmp_,B_);", "  strcpy(A_,_tmp_);", "  strcpy(_tmp_,\"\");"}},
        AssignCase{"A$ = COMMAND$\n", {"char A_[MAXSTRLEN + 1] = \"\";"}, {"  strcpy(_tmp_,COMMAND_);"}},
        AssignCase{"ERR = 0\n", {}, {"  ERR = 0;"}},
        AssignCase{"DIM A(5)\nA(2) = 1\n", {"double A[6];"}, {"  A[(int)(0.5+2)] = 1;"}},
        AssignCase{"DIM A(5, 5)\nLET A(I, 2) = A(1, 1)\n", {"double A[6][6];"},
                   {"  A[(int)(0.5+I)][(int)(0.5+2)] = A[(int)(0.5+1)][(int)(0.5+1)];"}},
        AssignCase{"DIM B$(5)\nB$(I) = C$\n", {"char B_[6][MAXSTRLEN+1];", "char C_[MAXSTRLEN+1]=\"\";"},
                   {"  strcpy(_tmp_,C_);", "  strcpy(B_[(int)(0.5+I)],_tmp_);", "  strcpy(_tmp_,\"\");"}},
        AssignCase{"X = 1: Y = 2 ' two\n", {"double X = 0.0 ;", "double Y = 0.0 ;"}, {"  X = 1;", "  Y = 2;"}}));

// A and B$ are targets and are also read in their own first expression, so two places could
// declare them. One declaration in the target's spelling must come out, the expression's spelling
// must be absent, and the second assignment must add nothing.
TEST(AssignDeclarations, EachTargetOnce) {
  Translation t = Translate("A = A + 1\nA = 2\nB$ = B$ + \"x\"\nB$ = \"y\"\n", {"-x"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  std::string d = Declarations(t.c);
  EXPECT_EQ(CountLines(d, "double A = 0.0 ;"), 1) << d;
  EXPECT_EQ(CountLines(d, "char B_[MAXSTRLEN + 1] = \"\";"), 1) << d;
  EXPECT_TRUE(LacksLine(d, "double A = 0.0;"));
  EXPECT_TRUE(LacksLine(d, "char B_[MAXSTRLEN+1]=\"\";"));
  EXPECT_TRUE(LacksLine(d, "double ERR = 0.0 ;"));
}

// DIM has already declared both arrays. An assignment to an element must add neither a scalar of
// the same name nor a declaration that carries the subscript, so both wrong forms are looked for.
TEST(AssignDeclarations, ArrayElementTargetDeclaresNothing) {
  Translation t = Translate("DIM A(5), B$(2)\nA(2) = 1\nB$(1) = \"x\"\n", {"-x"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  std::string d = Declarations(t.c);
  EXPECT_TRUE(LacksLine(d, "double A = 0.0 ;")) << d;
  EXPECT_TRUE(LacksLine(d, "double A[(int)(0.5+2)] = 0.0 ;")) << d;
  EXPECT_TRUE(LacksLine(d, "char B_[(int)(0.5+1)][MAXSTRLEN + 1] = \"\";")) << d;
  EXPECT_TRUE(LacksLine(d, "char B_[MAXSTRLEN + 1] = \"\";")) << d;
}

TEST(AssignSource, CommentBeforeEachAssignment) {
  Translation t = Translate("\n\nX = 1: Y = 2\n");
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  EXPECT_TRUE(HasBlock(MainBody(t.c), {"/************** Line = 3 ************/", "  X = 1;",
                                       "/************** Line = 3 ************/", "  Y = 2;"}));
}

// The comment stands ahead of the lines the expression writes.
TEST(AssignSource, CommentBeforeTheExpressionLines) {
  // Joining two strings first writes a length test, and the source comment must precede that test,
  // not just the strcpy to A_. The second block follows the joined text from _tmp1_ through _tmp_
  // into the target, after which _tmp_ is emptied.
  Translation t = Translate("A$ = B$ + \"x\"\n");
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  EXPECT_TRUE(HasBlock(MainBody(t.c), {"/************** Line = 1 ************/", "  if((LEN(B_)+LEN(\"x\")) > MAXSTRLEN){"}));
  EXPECT_TRUE(HasBlock(MainBody(t.c), {"  strcpy(_tmp_,_tmp1_);", "  strcpy(A_,_tmp_);", "  strcpy(_tmp_,\"\");"}));
}

// SWAP: a block with the copy through tmp.
INSTANTIATE_TEST_SUITE_P(
    AssignSwap, AssignCode,
    ::testing::Values(
        AssignCase{"SWAP A, B\n",
                   {"double A = 0.0 ;", "double B = 0.0 ;"},
                   {"  {", "    double tmp;", "    tmp=A;", "    A = B;", "    B = tmp;", "  }"}},
        AssignCase{"SWAP A$, B$\n",
                   {"char A_[MAXSTRLEN + 1] = \"\";", "char B_[MAXSTRLEN + 1] = \"\";"},
                   {"  {", "    char tmp[MAXSTRLEN+1];", "    strcpy(tmp, A_);", "    strcpy(A_,B_);",
                    "    strcpy(B_,tmp);", "  }"}},
        AssignCase{"DIM A$(5)\nSWAP A$(1), A$(2)\n",
                   {"char A_[6][MAXSTRLEN+1];"},
                   {"  {", "    char tmp[MAXSTRLEN+1];", "    strcpy(tmp, A_[(int)(0.5+1)]);",
                    "    strcpy(A_[(int)(0.5+1)],A_[(int)(0.5+2)]);", "    strcpy(A_[(int)(0.5+2)],tmp);", "  }"}},
        AssignCase{"DIM A(5)\nX = 1\nSWAP A(I), X\n",
                   {"double A[6];", "double X = 0.0 ;"},
                   {"  {", "    double tmp;", "    tmp=A[(int)(0.5+I)];", "    A[(int)(0.5+I)] = X;", "    X = tmp;",
                    "  }"}}));

// The second SWAP names the same variables in the other order. Both are known by then, so each
// count stays at 1.
TEST(AssignSwap, SecondSwapDeclaresNothing) {
  Translation t = Translate("SWAP A, B\nSWAP B, A\n", {"-x"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  EXPECT_EQ(CountLines(Declarations(t.c), "double A = 0.0 ;"), 1);
  EXPECT_EQ(CountLines(Declarations(t.c), "double B = 0.0 ;"), 1);
}

// ---------------------------------------------------------------------------
struct ErrCase {
  std::string basic;
  // Number of the first diagnostic expected.
  int error;
  unsigned line;
  // The text the diagnostic names, in its C spelling where it is a variable: SWAP A, B$ shows
  // "B_". It is empty where the report names nothing, as for X = 1 2.
  std::string shown;
};
void PrintTo(const ErrCase& c, std::ostream* os) { *os << c.basic; }

class AssignErrors : public ::testing::TestWithParam<ErrCase> {};

// Compares the first diagnostic only, so a row says nothing of reports that follow it. The list is
// asserted to be non-empty before d[0] is read.
TEST_P(AssignErrors, Reports) {
  const ErrCase& c = GetParam();
  Translation t = Translate(c.basic, {"-x"});
  EXPECT_EQ(t.run.status, 1) << "input: " << c.basic;
  EXPECT_FALSE(t.c_exists) << "input: " << c.basic;
  auto d = Diagnostics(t.run.err);
  ASSERT_FALSE(d.empty()) << "input: " << c.basic;
  EXPECT_EQ(d[0], Diag(c.line, c.error, c.shown)) << "input: " << c.basic;
}

// What a report shows when the statement broke off at the end of its line.
const std::string kEol = "<END-OF-LINE>";

INSTANTIATE_TEST_SUITE_P(
    AssignFailures, AssignErrors,
    ::testing::Values(ErrCase{"X = \"A\"\n", 13, 1, kEol}, ErrCase{"A$ = 1\n", 13, 1, kEol},
                      ErrCase{"DIM A(2)\nA(1) = \"s\"\n", 13, 2, kEol}, ErrCase{"DIM A$(2)\nA$(1) = 2\n", 13, 2, kEol},
                      ErrCase{"X 5\n", 243, 1, "5"}, ErrCase{"X\n", 243, 1, kEol}, ErrCase{"X = 1 THEN\n", 251, 1, "THEN"},
                      ErrCase{"X = 1, 2\n", 251, 1, ","}, ErrCase{"X = 1 2\n", 250, 1, ""}, ErrCase{"X =\n", 252, 1, kEol}, ErrCase{"X = :\n", 252, 1, ":"},
                      ErrCase{"LET 5 = 1\n", 242, 1, "5"}, ErrCase{"LET PRINT = 1\n", 242, 1, "PRINT"},
                      ErrCase{"LET X 1\n", 243, 1, "1"}, ErrCase{"SWAP A, B$\n", 13, 1, "B_"},
                      ErrCase{"SWAP A$, B\n", 13, 1, "B"}, ErrCase{"SWAP 1, A\n", 242, 1, "1"},
                      ErrCase{"SWAP A, 1\n", 242, 1, "1"}, ErrCase{"SWAP A B\n", 236, 1, "B"},
                      ErrCase{"SWAP A, B C\n", 251, 1, "C"}, ErrCase{"SWAP A\n", 236, 1, kEol}));

// A faulty expression reports its own error, and 252 after it.
TEST(AssignFailures, ExpressionErrorThenExpressionExpected) {
  // Compares the whole list, unlike the table above, so a third report would fail here.
  Translation t = Translate("X = A +\n", {"-x"});
  EXPECT_EQ(Diagnostics(t.run.err), std::vector<std::string>({Diag(1, 232), Diag(1, 252, kEol)}));
  EXPECT_FALSE(t.c_exists);
}

}  // namespace

namespace {

// After a failed assignment the translation goes on; the line end the
// assignment consumed still counts, so later reports name their own line
// (also when the assignment stood in a single-line IF).
TEST(AssignFailures, LaterReportsKeepTheirLineNumbers) {
  struct Case {
    std::string basic;
    std::vector<std::string> diagnostics;
  } cases[] = {
      {"X = 1 + \"q\nGOTO\n", {Diag(1, 253), Diag(1, 252, "q"), Diag(2, 245)}},
      {"X = 1 +\nPRINT 1\nGOTO\n", {Diag(1, 232), Diag(1, 252, kEol), Diag(3, 245)}},
      {"X = \"A\"\nGOTO\n", {Diag(1, 13, kEol), Diag(2, 245)}},
      {"X\n\nGOTO\n", {Diag(1, 243, kEol), Diag(3, 245)}},
      {"IF 1 THEN X = \"A\"\nGOTO\n", {Diag(1, 13, kEol), Diag(2, 245)}},
      // the expression's message has put a name into word; the line end is still handed back
      {"X = ABS(1, 2)\nGOTO\n", {Diag(1, 217, "ABS"), Diag(1, 252, "ABS"), Diag(2, 245)}},
      {"DIM A(3)\nX = A(1, 2)\nGOTO\n", {Diag(2, 209, "A"), Diag(2, 252, "A"), Diag(3, 245)}},
      {"X = INSTR(1, A$)\nGOTO\n", {Diag(1, 13, "1"), Diag(1, 252, "1"), Diag(2, 245)}},
      {"IF 1 THEN X = ABS(1, 2)\nGOTO\n", {Diag(1, 217, "ABS"), Diag(1, 252, "ABS"), Diag(2, 245)}},
      // a message naming a text while the expression ended at ':' hands nothing back
      {"X = ABS(1, 2): GOTO\n", {Diag(1, 217, "ABS"), Diag(1, 252, "ABS"), Diag(1, 245)}},
  };
  // The complete lists are compared in order, so a missing, extra or misplaced report fails the
  // row.
  for (const auto& c : cases) {
    Translation t = Translate(c.basic, {"-x"});
    EXPECT_EQ(Diagnostics(t.run.err), c.diagnostics) << "input: " << c.basic;
  }
}

}  // namespace
