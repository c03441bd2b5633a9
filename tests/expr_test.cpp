// Expressions as C text: precedence and grouping, the constant folds, the
// division and int-range rules, string comparisons and concatenations with
// their buffers, builtin, DEF function and array calls checked against their
// own arguments, declarations of new variables, the limits, and every error
// the expression translator reports. Also str2num and precedence called directly.
#include <ostream>
#include <string>
#include <vector>

#include "classic/rules.h"
#include "dialect.h"
#include "expr/internal.h"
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

// "Line-<line>:Error:<message>" with the message's %s filled in.
// A LIB.DAT whose entries are one-line markers: builtins translate without
// the real runtime library, and each copied entry can be seen in the C file.
std::string StubLib() {
  std::string lib;
  // The byte 0xFF stands on both sides of the id, and the marker follows on a line of its own.
  // ExprLibrary looks for exactly this marker text, so a change here must be made there too.
  for (int id = 1; id <= 49; ++id)
    lib += "\xff" + std::to_string(id) + "\xff\n/* lib entry " + std::to_string(id) + " */";
  return lib;
}

// Every translation gets its own directory with the stub LIB.DAT in it. The file has to be written
// before TranslateIn runs, because the builtins a program uses are copied from it.
Translation Xlate(const std::string& basic) {
  TempDir dir;
  dir.write("LIB.DAT", StubLib());
  return TranslateIn(dir, basic, {"-x"});
}

// The part of the C file ahead of main(): prologue and declarations.
std::string Declarations(const std::string& c) { return c.substr(0, c.find("\nmain(")); }

// Compares whole lines, so a different blank makes a different line. The declaration tests depend
// on this: "double X = 0.0 ;" and "double X = 0.0;" are counted apart.
int CountLines(const std::string& text, const std::string& line) {
  int n = 0;
  for (const auto& l : Lines(text)) n += l == line;
  return n;
}

// ---------------------------------------------------------------------------
// Numeric expressions: X = <expr> becomes the body line X = <text>;
struct NumCase {
  // BASIC source that goes to the right of "X =", written without a line end because the test adds
  // it.
  std::string expr;
  // Exact C text expected between "  X = " and the semicolon, including casts and parentheses.
  std::string text;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// NumCase. Failures then name the BASIC expression instead of dumping the bytes of the struct.
void PrintTo(const NumCase& c, std::ostream* os) { *os << c.expr; }

// Holds no state. The type exists to bind the test body below to several tables, each instantiated
// under a prefix that names its topic.
class ExprNumeric : public ::testing::TestWithParam<NumCase> {};

TEST_P(ExprNumeric, Text) {
  const NumCase& c = GetParam();
  std::string basic = "X = " + c.expr + "\n";
  Translation t = Xlate(basic);
  // Stops the case here when translation failed, since there is then no C text worth comparing,
  // and shows the translator's messages.
  ASSERT_EQ(t.run.status, 0) << "input: " << basic << t.run.err;
  EXPECT_TRUE(HasLinesInOrder(MainBody(t.c), {"  X = " + c.text + ";"})) << "input: " << basic;
}

// The expected text shows the grouping the translator found. An operand of an infix operator is
// parenthesised when its text is longer than one character, so 10 becomes (10) and AB becomes (AB)
// while A and 2 stay bare. Power groups from the left: 2 ^ 3 ^ 2 is power(power(2,3),2), which is
// 64 and not 512. A leading minus is written as a subtraction from 0 and binds looser than power,
// so -2 ^ 2 gives 0-(power(2,2)), which is -4.
INSTANTIATE_TEST_SUITE_P(
    ExprPrecedence, ExprNumeric,
    ::testing::Values(NumCase{"A + B * C", "A+(B*C)"}, NumCase{"(A + B) * C", "(A+B)*C"},
                      NumCase{"A - B - C", "(A-B)-C"}, NumCase{"8 / 4 / 2", "((double)8/4)/2"},
                      NumCase{"2 ^ 3 ^ 2", "power((double)(power((double)2,(double)3)),(double)2)"},
                      NumCase{"-2 ^ 2", "0-(power((double)2,(double)2))"},
                      NumCase{"A * B ^ C", "A*(power((double)B,(double)C))"},
                      NumCase{"A < B = C", "(A<B)==C"}, NumCase{"NOT A = B", "!(A==B)"},
                      NumCase{"A OR B AND C", "A||(B&&C)"}, NumCase{"A AND B OR C", "(A&&B)||C"},
                      NumCase{"A = B AND C < D", "(A==B)&&(C<D)"}, NumCase{"A <> 10", "A!=(10)"},
                      NumCase{"A != B", "A!=B"}, NumCase{"A >= B", "A>=B"}, NumCase{"A <= B", "A<=B"},
                      NumCase{"A > B", "A>B"}, NumCase{"NOT A", "!A"}, NumCase{"NOT (A + B)", "!(A+B)"},
                      NumCase{"ABS(X) * 2", "(ABS((double)X))*2"}, NumCase{"-X", "0-X"},
                      NumCase{"(-X)", "0-X"}, NumCase{"+X", "0+X"}, NumCase{"A * (-B)", "A*(0-B)"},
                      NumCase{"X * 10", "X*(10)"}, NumCase{"AB + 1", "(AB)+1"}, NumCase{"1 + 2", "1+2"}));

// Zero is recognised by value, so 0.0 and 00 fold like 0, and a fold can feed the next one: (5 -
// 5) * X becomes 0 * X and then 0. Adding or subtracting a zero on the right drops it, but 0 + X
// stays as written, and AB + 00 keeps the parentheses AB had already been given. Unequal literals
// are not computed, so 5 - 3 stays 5-3. A power folds for base 0 with a positive literal exponent;
// 0 ^ (-1) has the text 0-1 as exponent and remains a call.
INSTANTIATE_TEST_SUITE_P(
    ExprFolds, ExprNumeric,
    ::testing::Values(NumCase{"X * 0", "0"}, NumCase{"0 * X", "0"}, NumCase{"ABS(X) * 0", "0"},
                      NumCase{"X * 0.0", "0"}, NumCase{"X + 0", "X"}, NumCase{"AB + 00", "(AB)"},
                      NumCase{"X - 0", "X"}, NumCase{"0 + X", "0+X"}, NumCase{"5 - 5", "0"},
                      NumCase{"10 - 10.0", "0"}, NumCase{"5 - 3", "5-3"}, NumCase{"-0", "0"},
                      NumCase{"-5", "0-5"}, NumCase{"(5 - 5) * X", "0"}, NumCase{"0 / X", "0"},
                      NumCase{"0 \\ X", "0"}, NumCase{"0 MOD X", "0"}, NumCase{"0 ^ 2", "0"},
                      NumCase{"2 ^ 0", "power((double)2,(double)0)"},
                      NumCase{"0 ^ (-1)", "power((double)0,(double)(0-1))"},
                      NumCase{"A \\ 2", "idiv((double)A,(double)2)"},
                      NumCase{"(A + 1) MOD 3", "mod((double)(A+1),(double)3)"}));

// Literals in C form; division in double where C would divide ints; sums and
// products of ints that could leave the int range computed in double.
INSTANTIATE_TEST_SUITE_P(
    ExprTyping, ExprNumeric,
    ::testing::Values(NumCase{"010 + 1", "(10)+1"}, NumCase{".", "0"}, NumCase{"1. + X", "(1.)+X"},
                      NumCase{"1 / 8", "(double)1/8"}, NumCase{"7 / 2", "(double)7/2"},
                      NumCase{"(3 + 4) / 2", "(double)(3+4)/2"},
                      NumCase{"LEN(A$) / 2", "(double)(LEN(A_))/2"},
                      NumCase{"INSTR(A$, B$) / 2", "(double)(INSTR((double) 1,A_,B_))/2"},
                      NumCase{"(A < B) / 2", "(double)(A<B)/2"}, NumCase{"SGN(A) / 2", "(double)(SGN((double)A))/2"},
                      NumCase{"ERR / 2", "(double)(ERR)/2"}, NumCase{"EOF(1) / 2", "(double)(eof((double)1))/2"},
                      NumCase{"(1 + 2) * (3 + 4) / 2", "(double)((1+2)*(3+4))/2"},
                      NumCase{"X / 2", "X/2"}, NumCase{"1 / X", "1/X"}, NumCase{"1.5 / 2", "(1.5)/2"},
                      NumCase{"ABS(1) / 2", "(ABS((double)1))/2"}, NumCase{"3000000000 / 2", "(3000000000.0)/2"},
                      NumCase{"100000 * 100000", "(double)(100000)*(100000)"},
                      NumCase{"46340 * 46340", "(46340)*(46340)"},
                      NumCase{"2147483647 + 1", "(double)(2147483647)+1"},
                      NumCase{"2147483646 + 1", "(2147483646)+1"},
                      NumCase{"0 - 2147483647 - 1", "(double)(0-(2147483647))-1"},
                      NumCase{"LEN(A$) * 8421504", "(LEN(A_))*(8421504)"},
                      NumCase{"LEN(A$) * 8421505", "(double)(LEN(A_))*(8421505)"}));

INSTANTIATE_TEST_SUITE_P(
    ExprStrings, ExprNumeric,
    ::testing::Values(NumCase{"A$ = B$", "strcmp(A_,B_)==0"}, NumCase{"A$ < \"X\"", "strcmp(A_,\"X\")<0"},
                      NumCase{"\"A\" <> B$", "strcmp(\"A\",B_)!=0"},
                      NumCase{"A$ >= \"a\\b\"", "strcmp(A_,\"a\\\\b\")>=0"},
                      NumCase{"(A$ = B$) AND (C$ < D$)", "(strcmp(A_,B_)==0)&&(strcmp(C_,D_)<0)"},
                      NumCase{"LEN(\"?\?=\")", "LEN(\"?\\?=\")"}));

// Arrays and DEF functions (declared first).
class ExprCalls : public ::testing::TestWithParam<NumCase> {};

TEST_P(ExprCalls, Text) {
  const NumCase& c = GetParam();
  // The prelude gives one array with one subscript, one with two, a string array and DEF functions
  // with one and two parameters. A and B are therefore arrays in these cases, and plain variables
  // need other names such as I, J and X. The DIM has to come first: without it a name followed by
  // a parenthesis is an error, as X = Y(1) in ExprSyntax shows.
  std::string basic = "DIM A(5), B(3, 3), S$(4)\nDEF FNA(P) = P + 1\nDEF FNB(P, Q) = P * Q\nX = " + c.expr + "\n";
  Translation t = Xlate(basic);
  ASSERT_EQ(t.run.status, 0) << "input: " << basic << t.run.err;
  EXPECT_TRUE(HasLinesInOrder(MainBody(t.c), {"  X = " + c.text + ";"})) << "input: " << basic;
}

// A subscript is rounded by adding 0.5 and cutting to int: 2.6 becomes 3.1 and then 3. A
// comparison or OR used as subscript needs its own parentheses, because C binds + tighter than ==
// and ||, so 0.5+I==1 would compare the sum. I + 1 needs none. Function arguments are cast to
// double one by one, and a comma counts for the innermost open call, so FNB(A(1), B(1, 2)) still
// has two arguments.
INSTANTIATE_TEST_SUITE_P(
    ExprCalls, ExprCalls,
    ::testing::Values(NumCase{"A(I)", "A[(int)(0.5+I)]"}, NumCase{"A(2.6)", "A[(int)(0.5+2.6)]"},
                      NumCase{"B(I, J + 1)", "B[(int)(0.5+I)][(int)(0.5+J+1)]"},
                      NumCase{"B(I, A(J))", "B[(int)(0.5+I)][(int)(0.5+A[(int)(0.5+J)])]"},
                      NumCase{"B(A(1), 2) + A(B(1, 2))",
                              "(B[(int)(0.5+A[(int)(0.5+1)])][(int)(0.5+2)])+(A[(int)(0.5+B[(int)(0.5+1)][(int)(0.5+2)])])"},
                      NumCase{"A(I = 1)", "A[(int)(0.5+(I==1))]"}, NumCase{"A(I OR J)", "A[(int)(0.5+(I||J))]"},
                      NumCase{"A(-1)", "A[(int)(0.5+0-1)]"}, NumCase{"LEN(S$(2))", "LEN(S_[(int)(0.5+2)])"},
                      NumCase{"FNA(X + 1)", "FNA((double)(X+1))"}, NumCase{"FNB(X, 2)", "FNB((double)X,(double)2)"},
                      NumCase{"FNB(1, FNA(2))", "FNB((double)1,(double)(FNA((double)2)))"},
                      NumCase{"FNB(A(1), B(1, 2))",
                              "FNB((double)(A[(int)(0.5+1)]),(double)(B[(int)(0.5+1)][(int)(0.5+2)]))"},
                      NumCase{"LEN(LEFT$(S$(1), A(2)))", "LEN(LEFT_(S_[(int)(0.5+1)],(double)(A[(int)(0.5+2)])))"}));

// ---------------------------------------------------------------------------
// String expressions: A$ = <expr> ends with the copy of <text> into _tmp_.
struct StrCase {
  // BASIC source that goes to the right of "A$ =", again without a line end.
  std::string expr;
  // Expected second argument of the strcpy into _tmp_. For a concatenation it is just the buffer
  // name, since the joining happens in earlier lines.
  std::string text;
};
void PrintTo(const StrCase& c, std::ostream* os) { *os << c.expr; }

class ExprString : public ::testing::TestWithParam<StrCase> {};

TEST_P(ExprString, Text) {
  const StrCase& c = GetParam();
  std::string basic = "A$ = " + c.expr + "\n";
  Translation t = Xlate(basic);
  ASSERT_EQ(t.run.status, 0) << "input: " << basic << t.run.err;
  // The three lines must be consecutive. Emptying _tmp_ at the end matters for the next statement:
  // a concatenation starts with strcat onto _tmp_ and would otherwise append to the value left
  // here.
  EXPECT_TRUE(HasBlock(MainBody(t.c), {"  strcpy(_tmp_," + c.text + ");", "  strcpy(A_,_tmp_);",
                                       "  strcpy(_tmp_,\"\");"}))
      << "input: " << basic;
}

// ENVIRON$ picks its routine by the type of its argument, EnvS_ for a string and EnvN_ for a
// number. MID$ without a length gets MAXSTRLEN as its third argument. The second argument of
// STRING$ ends up as a character code: a literal gives its first character as a C character
// constant, escaped where needed (a tab becomes '\011'), an empty literal gives 0, a string
// variable is dereferenced, and a number passes through with a second cast. DATE$ and TIME$ are
// called with a 1, while COMMAND$ is read as a variable.
INSTANTIATE_TEST_SUITE_P(
    ExprBuiltins, ExprString,
    ::testing::Values(StrCase{"\"X\"", "\"X\""}, StrCase{"B$", "B_"}, StrCase{"\"a\\b?\?=c\"", "\"a\\\\b?\\?=c\""},
                      StrCase{"\"\"", "\"\""}, StrCase{"CHR$(65)", "CHR_((double)65)"},
                      StrCase{"STR$(X)", "STR_((double)X)"}, StrCase{"HEX$(255)", "HEX_((double)255)"},
                      StrCase{"UCASE$(B$)", "UCASE_(B_)"}, StrCase{"LTRIM$(\" a\")", "LTRIM_(\" a\")"},
                      StrCase{"ENVIRON$(B$)", "EnvS_(B_)"}, StrCase{"ENVIRON$(1)", "EnvN_((double)1)"},
                      StrCase{"LEFT$(B$, 3)", "LEFT_(B_,(double)3)"}, StrCase{"RIGHT$(B$, N)", "RIGHT_(B_,(double)N)"},
                      StrCase{"MID$(B$, I)", "MID_(B_,(double)I,(double)MAXSTRLEN)"},
                      StrCase{"MID$(\"ABC\", 2, 1)", "MID_(\"ABC\",(double)2,(double)1)"},
                      StrCase{"STRING$(5, \"*\")", "STRING_((double)5,(double)'*')"},
                      StrCase{"STRING$(N, B$)", "STRING_((double)N,(double)(*B_))"},
                      StrCase{"STRING$(3, 42)", "STRING_((double)3,(double)(double)42)"},
                      StrCase{"STRING$(3, N + 1)", "STRING_((double)3,(double)(double)(N+1))"},
                      StrCase{"STRING$(2, \"\\x\")", "STRING_((double)2,(double)'\\\\')"},
                      StrCase{"STRING$(2, \"'\")", "STRING_((double)2,(double)'\\'')"},
                      StrCase{"STRING$(2, \"\")", "STRING_((double)2,(double)0)"},
                      StrCase{"STRING$(2, \"\t\")", "STRING_((double)2,(double)'\\011')"},
                      StrCase{"LEFT$(B$, LEN(B$) - 1)", "LEFT_(B_,(double)((LEN(B_))-1))"},
                      StrCase{"MID$(X$, INSTR(X$, \"A\"), 1)", "MID_(X_,(double)(INSTR((double) 1,X_,\"A\")),(double)1)"},
                      StrCase{"MID$(B$, 2, 3)", "MID_(B_,(double)2,(double)3)"}, StrCase{"\"A\" + B$", "_tmp1_"},
                      StrCase{"DATE$", "DATE_((double)1)"}, StrCase{"TIME$", "TIME_((double)1)"},
                      StrCase{"COMMAND$", "COMMAND_"}));

// RND, TIMER and FREEFILE written without an argument get a 1. INSTR without a start position gets
// one spelled "(double) 1" with a blank, while a start from the source has no blank.
// Concatenations that the final text reads together need separate buffers, hence _tmp1_ to _tmp3_
// in the last case. A chain such as C$ + D$ + E$ takes one buffer, because each step overwrites
// the result of the step before.
INSTANTIATE_TEST_SUITE_P(
    ExprBuiltins, ExprNumeric,
    ::testing::Values(NumCase{"SIN(X)", "SIN((double)X)"}, NumCase{"ABS(X - 1)", "ABS((double)(X-1))"},
                      NumCase{"RND", "RND((double)1)"}, NumCase{"RND(1)", "RND((double)1)"}, NumCase{"RND(5)", "RND((double)5)"},
                      NumCase{"TIMER", "TIMER((double)1)"}, NumCase{"FREEFILE", "FREEFILE((double)1)"},
                      NumCase{"RND + TIMER", "(RND((double)1))+(TIMER((double)1))"},
                      NumCase{"EOF(1)", "eof((double)1)"}, NumCase{"LOF(1)", "LOF((double)1)"},
                      NumCase{"LEN(B$)", "LEN(B_)"}, NumCase{"ASC(\"A\")", "ASC(\"A\")"}, NumCase{"VAL(B$)", "VAL(B_)"},
                      NumCase{"INSTR(A$, \"X\")", "INSTR((double) 1,A_,\"X\")"},
                      NumCase{"INSTR(2, A$, B$)", "INSTR((double)2,A_,B_)"},
                      NumCase{"DOW(D, M, Y)", "DOW((double)D,(double)M,(double)Y)"},
                      NumCase{"LEN(A$ + B$)", "LEN(_tmp1_)"}, NumCase{"A$ + B$ = C$", "strcmp(_tmp1_,C_)==0"},
                      NumCase{"A$ + B$ = C$ + D$", "strcmp(_tmp1_,_tmp2_)==0"},
                      NumCase{"INSTR(A$ + B$, C$ + D$)", "INSTR((double) 1,_tmp1_,_tmp2_)"},
                      NumCase{"LEN(A$ + B$) + LEN(C$ + D$)", "(LEN(_tmp1_))+(LEN(_tmp2_))"},
                      NumCase{"INSTR(A$ + B$, C$ + D$ + E$)", "INSTR((double) 1,_tmp1_,_tmp2_)"},
                      NumCase{"INSTR(A$ + B$, C$ + D$) + LEN(E$ + F$)",
                              "(INSTR((double) 1,_tmp1_,_tmp2_))+(LEN(_tmp3_))"}));

// ---------------------------------------------------------------------------
// Whole groups of lines.
struct BlockCase {
  // A whole program, line ends included, so a case can hold a DIM line or several statements.
  std::string basic;
  std::vector<std::string> block;  // consecutive lines of main()
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.basic; }

class ExprBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ExprBlock, Lines) {
  const BlockCase& c = GetParam();
  Translation t = Xlate(c.basic);
  ASSERT_EQ(t.run.status, 0) << "input: " << c.basic << t.run.err;
  // The block may start anywhere in main() and need not reach the end of a statement, so several
  // cases list just the joins and leave out the final copy.
  EXPECT_TRUE(HasBlock(MainBody(t.c), c.block)) << "input: " << c.basic;
}

// Builds the lines expected for one concatenation. The length test is passed as full text and not
// derived from the operands, so each case spells out what is measured. The buffer defaults to
// _tmp1_, the one used when no other concatenation is pending.
std::vector<std::string> Join(const std::string& test, const std::string& l, const std::string& r,
                              const std::string& buf = "_tmp1_") {
  // The length test comes before both strcat lines, so a result above MAXSTRLEN ends the program
  // before anything is written to the buffer. The join is built in _tmp_ and copied afterwards,
  // which lets an operand be the target buffer itself, as in _tmp1_ = _tmp1_ + D_. The last line
  // leaves _tmp_ empty for the next join.
  return {"  if((" + test + ") > MAXSTRLEN){",
          "     fprintf(stderr,\"\\nString Too Big\");",
          "     exit(1);}",
          "  strcat(_tmp_," + l + ");",
          "  strcat(_tmp_," + r + ");",
          "  strcpy(" + buf + ",_tmp_);",
          "  strcpy(_tmp_,\"\");"};
}

// In B$ + C$ + D$ the first join lands in _tmp1_, and the second reads _tmp1_ and writes it again.
// In (B$ + C$) + (D$ + E$) the left result must survive while the right one is built, so the right
// one goes to _tmp2_ and the outer join returns to _tmp1_. Joins are emitted before the statement
// that uses them, and nested ones before the outer one.
INSTANTIATE_TEST_SUITE_P(
    ExprConcatenation, ExprBlock,
    ::testing::Values(
        BlockCase{"A$ = B$ + C$\n", Cat({Join("LEN(B_)+LEN(C_)", "B_", "C_"),
                                         {"  strcpy(_tmp_,_tmp1_);", "  strcpy(A_,_tmp_);"}})},
        BlockCase{"A$ = \"a\\b\" + \"?\"\n", Join("LEN(\"a\\\\b\")+LEN(\"?\")", "\"a\\\\b\"", "\"?\"")},
        BlockCase{"A$ = B$ + C$ + D$\n", Cat({Join("LEN(B_)+LEN(C_)", "B_", "C_"),
                                              Join("LEN(_tmp1_)+LEN(D_)", "_tmp1_", "D_")})},
        BlockCase{"A$ = (B$ + C$) + (D$ + E$)\n",
                  Cat({Join("LEN(B_)+LEN(C_)", "B_", "C_"), Join("LEN(D_)+LEN(E_)", "D_", "E_", "_tmp2_"),
                       Join("LEN(_tmp1_)+LEN(_tmp2_)", "_tmp1_", "_tmp2_"), {"  strcpy(_tmp_,_tmp1_);"}})},
        BlockCase{"A$ = LEFT$(B$ + C$, 2) + D$\n",
                  // the routine's result is taken once, into a buffer the test and the join read
                  Cat({Join("LEN(B_)+LEN(C_)", "B_", "C_"), {"  strcpy(_tmp2_,LEFT_(_tmp1_,(double)2));"},
                       Join("LEN(_tmp2_)+LEN(D_)", "_tmp2_", "D_")})},
        BlockCase{"DIM S$(3)\nA$ = S$(1) + \"X\"\n",
                  Join("LEN(S_[(int)(0.5+1)])+LEN(\"X\")", "S_[(int)(0.5+1)]", "\"X\"")},
        BlockCase{"X = A$ + B$ = C$ + D$\n",
                  Cat({Join("LEN(A_)+LEN(B_)", "A_", "B_"), Join("LEN(C_)+LEN(D_)", "C_", "D_", "_tmp2_"),
                       {"  X = strcmp(_tmp1_,_tmp2_)==0;"}})},
        // THEN ends the condition, whose C text the IF uses
        BlockCase{"IF A + 1 THEN X = 1\n", {"  if(A+1) {", "    X = 1;"}}));

// ---------------------------------------------------------------------------
// Declarations: each new variable exactly once, ahead of main().
TEST(ExprDeclarations, NewVariableUsedTwiceIsDeclaredOnce) {
  // The two declaration spellings tell who declared a name. An assignment target is written with a
  // blank before the semicolon, a name first met inside an expression without it. Y occurs three
  // times in one expression and W in two statements, which covers repeats both within and across
  // statements.
  Translation t = Xlate("X = Y + Y * Y\nA$ = B$ + B$\nZ = LEN(C$) + LEN(C$) + W\nV = W + 1\n");
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  std::string d = Declarations(t.c);
  EXPECT_EQ(CountLines(d, "double Y = 0.0;"), 1) << d;
  EXPECT_EQ(CountLines(d, "char B_[MAXSTRLEN+1]=\"\";"), 1) << d;
  EXPECT_EQ(CountLines(d, "char C_[MAXSTRLEN+1]=\"\";"), 1) << d;
  EXPECT_EQ(CountLines(d, "double W = 0.0;"), 1) << d;
  // The order follows first use, with the target ahead of the names in its own expression: X
  // before Y, then A_ before B_, and Z before C_ and W. W is already known when V = W + 1 is
  // reached, so V comes last.
  EXPECT_TRUE(HasLinesInOrder(d, {"double X = 0.0 ;", "double Y = 0.0;", "char A_[MAXSTRLEN + 1] = \"\";",
                                  "char B_[MAXSTRLEN+1]=\"\";", "double Z = 0.0 ;", "char C_[MAXSTRLEN+1]=\"\";",
                                  "double W = 0.0;", "double V = 0.0 ;"}));
}

TEST(ExprDeclarations, TargetAndPredefinedNamesAreNotDeclaredAgain) {
  // Each target also stands on its own right side, so it must be known by the time the expression
  // is read. The last statement also reads ERR, and the second reads COMMAND$, names the
  // translator already has.
  Translation t = Xlate("A = A + 1\nB$ = COMMAND$ + B$\nX = ERR + X\n");
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  std::string d = Declarations(t.c);
  EXPECT_EQ(CountLines(d, "double A = 0.0 ;"), 1) << d;
  // The spelling without the blank would come from the expression side, so its absence shows that
  // the name was not declared a second time there.
  EXPECT_TRUE(LacksLine(d, "double A = 0.0;"));
  EXPECT_TRUE(LacksLine(d, "char B_[MAXSTRLEN+1]=\"\";"));
  EXPECT_TRUE(LacksLine(d, "char COMMAND_[MAXSTRLEN+1]=\"\";"));
  EXPECT_TRUE(LacksLine(d, "double ERR = 0.0;"));
  EXPECT_TRUE(LacksLine(d, "double X = 0.0;"));
}

TEST(ExprDeclarations, ExtraConcatenationBufferDeclaredOnce) {
  // The first two statements need two buffers each, the third needs four at once because both
  // comparisons appear in one C expression. Numbering starts again at _tmp1_ for each statement,
  // so _tmp2_ is wanted three times and must still be declared once.
  Translation t = Xlate("X = A$ + B$ = C$ + D$\nY = A$ + B$ = C$ + D$\nZ = (A$ + B$ = C$ + D$) + (A$ + C$ = B$ + D$)\n");
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  std::string d = Declarations(t.c);
  EXPECT_EQ(CountLines(d, "char _tmp2_[MAXSTRLEN+1];"), 1) << d;
  EXPECT_EQ(CountLines(d, "char _tmp3_[MAXSTRLEN+1];"), 1) << d;
  EXPECT_EQ(CountLines(d, "char _tmp4_[MAXSTRLEN+1];"), 1) << d;
  EXPECT_TRUE(HasLinesInOrder(MainBody(t.c), {"  Z = (strcmp(_tmp1_,_tmp2_)==0)+(strcmp(_tmp3_,_tmp4_)==0);"}));
}

// The library entries an expression asks for: LEN for every string result
// and for a concatenation inside a numeric one; idiv for "\" and MOD.
struct LibCase {
  std::string basic;
  // Entry ids whose marker must occur exactly once in the C file.
  std::vector<int> copied;
  // Entry ids whose marker must not occur at all. An id in neither list is left unchecked.
  std::vector<int> absent;
};
void PrintTo(const LibCase& c, std::ostream* os) { *os << c.basic; }

class ExprLibrary : public ::testing::TestWithParam<LibCase> {};

TEST_P(ExprLibrary, Requests) {
  const LibCase& c = GetParam();
  Translation t = Xlate(c.basic);
  ASSERT_EQ(t.run.status, 0) << "input: " << c.basic << t.run.err;
  for (int id : c.copied)
    EXPECT_EQ(CountLines(t.c, "/* lib entry " + std::to_string(id) + " */"), 1) << "input: " << c.basic << " id " << id;
  for (int id : c.absent)
    EXPECT_EQ(CountLines(t.c, "/* lib entry " + std::to_string(id) + " */"), 0) << "input: " << c.basic << " id " << id;
}

INSTANTIATE_TEST_SUITE_P(
    ExprLibrary, ExprLibrary,
    ::testing::Values(LibCase{"X = 1 + A\n", {}, {20}}, LibCase{"A$ = B$\n", {20}, {}},
                      LibCase{"X = VAL(A$ + B$)\n", {20, 21, 30}, {}}, LibCase{"X = A$ + B$ = C$\n", {20}, {}},
                      LibCase{"X = A$ = C$\n", {}, {20}}, LibCase{"X = A \\ 2 + B MOD 3\n", {24}, {}},
                      LibCase{"X = A ^ 2\n", {25, 4, 6}, {}}, LibCase{"X = 0 ^ 2 + 0 \\ A\n", {}, {24, 25}},
                      LibCase{"X = LEFT$(A$, 1) = LEFT$(B$, 2)\n", {15}, {20}}));

// ---------------------------------------------------------------------------
// Errors: {input, error number, line, shown text}, the first report.
struct ErrCase {
  // A whole program. Input that needs declarations puts them on earlier lines, which moves the
  // expected line number.
  std::string basic;
  int error;
  // Line the message must name, counted from 1.
  unsigned line;
  // Text put in place of the message's %s, or empty when the message has none.
  std::string shown;
};
// The limit cases run to hundreds of characters, so the printed form is cut to the first 60.
void PrintTo(const ErrCase& c, std::ostream* os) { *os << c.basic.substr(0, 60); }

class ExprErrors : public ::testing::TestWithParam<ErrCase> {};

TEST_P(ExprErrors, Reports) {
  const ErrCase& c = GetParam();
  Translation t = Xlate(c.basic);
  // A failed translation must return 1 and also leave no C file behind.
  EXPECT_EQ(t.run.status, 1) << "input: " << c.basic;
  EXPECT_FALSE(t.c_exists) << "input: " << c.basic;
  auto d = Diagnostics(t.run.err);
  // The next check indexes the first entry, so an empty list has to end the test here.
  ASSERT_FALSE(d.empty()) << "input: " << c.basic;
  EXPECT_EQ(d[0], Diag(c.line, c.error, c.shown)) << "input: " << c.basic;
}

// Shown in a message when the token at hand is the end of the line. Evaluation starts after the
// expression has been read to its end, so many type errors show this instead of the operand at
// fault.
const std::string kEol = "<END-OF-LINE>";

// Parentheses are checked for order as well as number: A ) + ( B has one of each and still gives
// 238. A sign is accepted at the start of an expression or right after an opening parenthesis, so
// A * -X fails where A * (-B) in ExprPrecedence passes. The case with an empty first line checks
// that line numbers are counted and not fixed at 1.
INSTANTIATE_TEST_SUITE_P(
    ExprSyntax, ExprErrors,
    ::testing::Values(ErrCase{"X = A ) + ( B\n", 238, 1, ""}, ErrCase{"X = (A\n", 238, 1, ""},
                      ErrCase{"X = ((A)\n", 238, 1, ""}, ErrCase{"\nX = A +\n", 232, 2, ""},
                      ErrCase{"X = A B\n", 250, 1, ""}, ErrCase{"X = , 1\n", 250, 1, ""}, ErrCase{"X = A +, 1\n", 250, 1, ""},
                      ErrCase{"X = A * -X\n", 250, 1, ""}, ErrCase{"X = A = -1\n", 250, 1, ""},
                      ErrCase{"X = TIMER()\n", 250, 1, ""}, ErrCase{"X = ()\n", 250, 1, ""},
                      ErrCase{"X = 1 - B$\n", 250, 1, ""}, ErrCase{"X = NOT A$\n", 250, 1, ""},
                      ErrCase{"X = \"A\" * 2\n", 250, 1, ""}, ErrCase{"X = Y(1)\n", 250, 1, ""},
                      ErrCase{"X = \"A\" - B$\n", 239, 1, ""}, ErrCase{"X = A$ - B$\n", 239, 1, ""},
                      ErrCase{"X = A$ NOT B$\n", 239, 1, ""}, ErrCase{"X = (1, 2)\n", 250, 1, ""},
                      ErrCase{"X = LEFT$(A$, (1, 2))\n", 250, 1, ""}, ErrCase{"X = (ABS)\n", 250, 1, ""},
                      ErrCase{"X = (1, ABS)\n", 250, 1, ""}, ErrCase{"X = A NOT B\n", 250, 1, ""},
                      ErrCase{"X = 1 + \"abc\n", 253, 1, ""}));

// These inputs are well formed and fail when an operator is applied. The token shown is the one
// that ended the expression, hence THEN in one case. The zero checks see folded values too: in 1 /
// (X * 0) the parenthesis has already become 0, so it is reported like 1 / 0.
INSTANTIATE_TEST_SUITE_P(
    ExprEvaluation, ExprErrors,
    ::testing::Values(ErrCase{"X = A$ + 1\n", 13, 1, kEol}, ErrCase{"X = 1 + A$\n", 13, 1, kEol},
                      ErrCase{"X = A$ > 1 THEN\n", 13, 1, "THEN"}, ErrCase{"X = A$ * 2\n", 13, 1, kEol},
                      ErrCase{"X = A$ \\ 2\n", 13, 1, kEol}, ErrCase{"X = A$ ^ 2\n", 13, 1, kEol},
                      ErrCase{"X = A$ MOD 2\n", 13, 1, kEol}, ErrCase{"X = A$ / 2\n", 13, 1, kEol},
                      ErrCase{"X = A$ AND 1\n", 13, 1, kEol}, ErrCase{"X = A$ OR 1\n", 13, 1, kEol}, ErrCase{"X = 1 OR A$\n", 250, 1, ""},
                      ErrCase{"X = NOT (A$)\n", 13, 1, kEol}, ErrCase{"X = 1 / 0\n", 228, 1, ""},
                      ErrCase{"X = 1 \\ 0.0\n", 228, 1, ""}, ErrCase{"X = 1 MOD 00\n", 228, 1, ""},
                      ErrCase{"X = 1 / (X * 0)\n", 228, 1, ""}, ErrCase{"X = 0 ^ 0\n", 227, 1, ""},
                      ErrCase{"X = 0 ^ 0.0\n", 227, 1, ""}));

// A wrong argument count gives 217 with the routine's name, a wrong subscript count gives 209 with
// the array's name, and a wrong type gives 13. The name is the C one for routines such as CHR_ and
// eof, but the BASIC one for LEFT$ or MID$. Inner calls are evaluated first: A(B(1, 2)) reports B
// although A lacks a subscript as well. When count and type are both wrong the routine decides
// which is reported, as ABS(A$, 1) and DOW(A$, 2) show.
INSTANTIATE_TEST_SUITE_P(
    ExprCalls, ExprErrors,
    ::testing::Values(ErrCase{"X = ABS(1, 2)\n", 217, 1, "ABS"}, ErrCase{"A$ = CHR$(1, 2)\n", 217, 1, "CHR_"},
                      ErrCase{"X = EOF(1, 2)\n", 217, 1, "eof"}, ErrCase{"A$ = ENVIRON$(A$, B$)\n", 217, 1, "EnvS_"},
                      ErrCase{"A$ = LEFT$(A$)\n", 217, 1, "LEFT$"}, ErrCase{"A$ = RIGHT$(A$, 1, 2)\n", 217, 1, "RIGHT$"},
                      ErrCase{"A$ = MID$(A$)\n", 217, 1, "MID$"}, ErrCase{"A$ = MID$(A$, 1, 2, 3)\n", 217, 1, "MID$"},
                      ErrCase{"A$ = STRING$(1)\n", 217, 1, "STRING$"}, ErrCase{"X = INSTR(A$)\n", 217, 1, "INSTR"},
                      ErrCase{"X = DOW(1, 2)\n", 217, 1, "DOW"}, ErrCase{"X = DOW(1, 2, 3, 4)\n", 217, 1, "DOW"},
                      ErrCase{"X = LEN(5)\n", 13, 1, kEol}, ErrCase{"X = SIN(A$)\n", 13, 1, kEol},
                      ErrCase{"X = ABS(A$, 1)\n", 217, 1, "ABS"}, ErrCase{"X = ABS(1, A$)\n", 13, 1, kEol},
                      ErrCase{"X = INSTR(1, A$)\n", 13, 1, "1"}, ErrCase{"X = INSTR(A$, 1)\n", 13, 1, "1"},
                      ErrCase{"X = INSTR(A$, B$, C$)\n", 13, 1, "A_"}, ErrCase{"A$ = LEFT$(1, 2)\n", 13, 1, "1"},
                      ErrCase{"A$ = LEFT$(A$, B$)\n", 13, 1, "B_"}, ErrCase{"A$ = STRING$(A$, 2)\n", 13, 1, "A_"},
                      ErrCase{"A$ = MID$(A$, B$)\n", 13, 1, "B_"}, ErrCase{"A$ = MID$(1, 2)\n", 13, 1, "1"},
                      ErrCase{"A$ = MID$(A$, B$, 1)\n", 13, 1, "B_"}, ErrCase{"X = DOW(A$, 2)\n", 13, 1, "A_"},
                      ErrCase{"X = DOW(1, \"x\", 3)\n", 13, 1, "x"},
                      ErrCase{"A$ = LEFT$(A$, LEN(A$, B$))\n", 217, 1, "LEN"},
                      ErrCase{"A$ = LEFT$(A$, LEN(A$, 1))\n", 13, 1, kEol},
                      ErrCase{"A$ = MID$(X$, INSTR(X$), 1)\n", 217, 1, "INSTR"},
                      ErrCase{"A$ = MID$(X$, INSTR(X$, \"A\"), 1, 2)\n", 217, 1, "MID$"},
                      ErrCase{"DIM A(5)\nX = A(1, 2)\n", 209, 2, "A"},
                      ErrCase{"DIM B(5, 5)\nX = B(1)\n", 209, 2, "B"},
                      ErrCase{"DIM A(5, 5), B(5)\nX = A(B(1, 2))\n", 209, 2, "B"},
                      ErrCase{"DIM A(5, 5), B(5)\nX = A(B(1))\n", 209, 2, "A"},
                      ErrCase{"DIM A(5, 5), B(5)\nX = A(1, B(1), 2)\n", 209, 2, "A"},
                      ErrCase{"DIM A(5)\nX = A(\"s\")\n", 13, 2, "s"}, ErrCase{"DIM A(5)\nX = A(B$)\n", 13, 2, "B_"},
                      ErrCase{"DEF FNA(P) = P\nX = FNA(1, 2)\n", 217, 2, "FNA"},
                      ErrCase{"DEF FNB(P, Q) = P\nX = FNB(1)\n", 217, 2, "FNB"},
                      ErrCase{"DEF FNA(P) = P\nDEF FNB(P, Q) = P\nX = FNB(FNA(1, 2), 3)\n", 217, 3, "FNA"},
                      ErrCase{"DEF FNA(P) = P\nDEF FNB(P, Q) = P\nX = FNB(FNA(1), 3, 4)\n", 217, 3, "FNB"},
                      ErrCase{"DEF FNA(P) = P\nX = FNA(\"A\")\n", 13, 2, kEol}));

// For the text limit, A + A is 3 characters and each further +A adds 4, two of them parentheses.
// With 52 repeats that makes 3 + 51 * 4 = 207, which is too long, while 51 repeats give 203 and
// pass. Wrapping counts too: the subscript with 49 repeats is 195 characters, and A[(int)(0.5+
// with )] adds 14, which makes 209.
INSTANTIATE_TEST_SUITE_P(
    ExprLimits, ExprErrors,
    ::testing::Values(
        // 257 entries: 256 tokens and the line end.
        ErrCase{"X = " + Repeat("0*", 128) + "\n", 230, 1, ""},
        ErrCase{"X = " + Repeat("0*", 128) + "0\n", 230, 1, ""},
        // makearg and un2binop insert into a full list.
        ErrCase{"X = " + Repeat("0*", 126) + "RND\n", 230, 1, kEol},
        ErrCase{"X = -" + Repeat("0*", 125) + "(-0)\n", 230, 1, ""},
        // 65 names or NOTs and their "(" on the stack at once.
        ErrCase{"X = " + Repeat("ABS(", 65) + "X" + Repeat(")", 65) + "\n", 230, 1, ""},
        ErrCase{"X = " + Repeat("NOT (", 65) + "0" + Repeat(")", 65) + "\n", 230, 1, ""},
        // texts longer than 205 characters, also from two operands at the limit.
        ErrCase{"X = A" + Repeat("+A", 52) + "\n", 230, 1, kEol},
        ErrCase{"X = (A" + Repeat("+A", 51) + ") * (A" + Repeat("+A", 51) + ")\n", 230, 1, kEol},
        ErrCase{"X = (A" + Repeat("+A", 51) + ") = (A" + Repeat("+A", 51) + ")\n", 230, 1, kEol},
        ErrCase{"X = A$ = \"" + std::string(200, 'x') + "\"\n", 230, 1, kEol},
        ErrCase{"X = LEN(\"" + std::string(202, 'x') + "\")\n", 230, 1, kEol},
        ErrCase{"DIM A(5)\nX = A(B" + Repeat("+B", 49) + ")\n", 230, 2, kEol}));

// What the caller finds: the ending token is consumed and left in word.
TEST(ExprEnd, EmptyExpressionReportsNothingItself) {
  // The whole list is compared, so the statement's own message must be the single one; the
  // expression translator adds none for an empty expression.
  Translation t = Xlate("X =\n");
  EXPECT_EQ(Diagnostics(t.run.err), std::vector<std::string>({Diag(1, 252, kEol)}));
}

TEST(ExprEnd, StopsAtTopLevelCommaAndKeyword) {
  // The commas inside MID$( ) separate arguments, while the one after the closing parenthesis ends
  // the expression. The statement then rejects it, so the message shows the comma.
  EXPECT_EQ(Diagnostics(Xlate("A$ = MID$(A$, 2, 3), 1\n").run.err)[0], Diag(1, 251, ","));
  EXPECT_EQ(Diagnostics(Xlate("X = A + 1 THEN\n").run.err)[0], Diag(1, 251, "THEN"));
  // A colon and a comment end an expression as well, but the statement accepts them and
  // translation goes on with Y.
  Translation t = Xlate("X = A + B: Y = 2 ' done\n");
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  EXPECT_TRUE(HasBlock(MainBody(t.c), {"  X = A+B;", "  Y = 2;"}));
}

TEST(ExprLimits, FullListAndLongOperandsStillTranslate) {
  // Each statement sits exactly at or just under a limit that ExprLimits exceeds. X has 255 tokens
  // and the line end, 256 entries in all. Y has 254 tokens and the line end, and the 0 inserted
  // before its leading minus fills the last place. Z nests 64 NOTs where 65 fail, and W is 203
  // characters long.
  Translation t = Xlate("X = " + Repeat("0*", 127) + "0\nY = -" + Repeat("0*", 126) + "0\nZ = " +
                      Repeat("NOT (", 64) + "0" + Repeat(")", 64) + "\nW = A" + Repeat("+A", 51) + "\n");
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  std::string z = "!0";
  // Starts at 1 because the innermost NOT is already in z. A lone 0 needs no parentheses, so they
  // begin with the second NOT.
  for (int i = 1; i < 64; ++i) z = "!(" + z + ")";
  std::string w = "A";
  // The first round has a single character and adds no parentheses, giving A+A; later rounds wrap
  // what is there, giving (A+A)+A and so on.
  for (int i = 0; i < 51; ++i) w = (w.size() > 1 ? "(" + w + ")" : w) + "+A";
  EXPECT_TRUE(HasLinesInOrder(MainBody(t.c), {"  X = 0;", "  Y = 0;", "  Z = " + z + ";", "  W = " + w + ";"}));
}

// ---------------------------------------------------------------------------
// Pieces called directly.
TEST(ExprStr2num, Values) {
  // Leading blanks, tabs and a sign are accepted. There is no exponent form, so 3E2 stops at the E
  // and gives 3. A leading zero does not mean octal, and 9999999999 shows that the value is not
  // held in a 32-bit int. The values here are exact in double, so plain equality is enough.
  EXPECT_EQ(str2num(" -12.50"), -12.5);
  EXPECT_EQ(str2num("7"), 7.0);
  EXPECT_EQ(str2num("3E2"), 3.0);
  EXPECT_EQ(str2num("\t+.25"), 0.25);
  EXPECT_EQ(str2num("."), 0.0);
  EXPECT_EQ(str2num("010"), 10.0);
  EXPECT_EQ(str2num("9999999999"), 9999999999.0);
}

TEST(ExprPrecedenceTable, LevelsAndUnknownOperator) {
  // The tables are global and shared with the other tests in this process, so the state is cleared
  // before init() fills it. No dialect is selected here; the levels are those in force after
  // init().
  ResetState();
  init();
  EXPECT_EQ(precedence(")"), 1);
  EXPECT_EQ(precedence("("), 2);
  EXPECT_LT(precedence("OR"), precedence("AND"));
  EXPECT_LT(precedence("AND"), precedence("NOT"));
  EXPECT_LT(precedence("NOT"), precedence("="));
  EXPECT_EQ(precedence("="), precedence("!="));
  EXPECT_LT(precedence("!="), precedence("<"));
  EXPECT_LT(precedence(">="), precedence("+"));
  EXPECT_EQ(precedence("MOD"), precedence("\\"));
  EXPECT_LT(precedence("/"), precedence("^"));
  // A routine name has a level above the operators, so it is applied to its argument before any
  // operator around it.
  EXPECT_EQ(precedence("LEFT$"), 11);
  ::testing::internal::CaptureStderr();
  // A reported error ends in a FatalExit exception, which lets the test continue. Capturing has to
  // begin before the call, because the message is written before the exception leaves it.
  EXPECT_THROW(precedence("@"), FatalExit);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nLine-1:Error:Illegal operator in expression");
  // Clears what the forced error left behind, so that later tests do not start from it.
  ResetState();
}

// Each dialect's operator rows: one row per operator and per token, loosest
// first, every operator word in the symbol table as the token of its row.
TEST(ExprOperatorRows, OneRowEachAndTheWordsInstalled) {
  for (const Dialect* d : {&kStructured, &kClassic}) {
    SCOPED_TRACE(d->name);
    // The order matters: clear and rebuild the base tables, choose the dialect, then install its
    // words. Each dialect starts from cleared tables, so words of the first cannot satisfy the
    // checks for the second.
    ResetState();
    init();
    UseDialect(*d);
    d->install();
    const ExprRules& rules = *d->expr;
    for (size_t i = 0; i < rules.noperators; ++i) {
      const OperatorRow& r = rules.operators[i];
      SCOPED_TRACE(r.text);
      // Compares each row with all later ones. An operator may not appear twice, and two rows may
      // share a text only if their token class differs. Levels may be equal but must not fall,
      // which keeps the table in order from loosest to tightest.
      for (size_t j = i + 1; j < rules.noperators; ++j) {
        EXPECT_NE(r.op, rules.operators[j].op);
        EXPECT_FALSE(r.cls == rules.operators[j].cls && std::string(r.text) == rules.operators[j].text);
        EXPECT_LE(r.level, rules.operators[j].level);
      }
      // Names must bind tighter than any operator, otherwise an operator could be applied before a
      // call has its result.
      EXPECT_LT(r.level, rules.name_level);
      EXPECT_EQ(precedence(r.text), r.level);
      // Operators spelled as words, such as MOD, are found through the symbol table and need an
      // entry there. Signs such as + are skipped.
      if (r.text[0] >= 'A' && r.text[0] <= 'Z') {
        int slot = lookup(r.text);
        // A negative slot means the word is not installed. The test must stop here, since the next
        // line uses the slot as an index.
        ASSERT_GE(slot, 0);
        EXPECT_EQ(symtab[slot].type, r.cls);
      }
    }
  }
  ResetState();
}

TEST(ExprPrecedenceTable, ClassicLevels) {
  ResetState();
  init();
  UseDialect(kClassic);
  kClassic.install();
  EXPECT_EQ(precedence(")"), 1);
  EXPECT_EQ(precedence("("), 2);
  EXPECT_LT(precedence("IMP"), precedence("EQV"));
  EXPECT_LT(precedence("EQV"), precedence("XOR"));
  EXPECT_LT(precedence("XOR"), precedence("OR"));
  EXPECT_LT(precedence("NOT"), precedence("="));
  // Equality and ordering share one level here, while in ExprPrecedenceTable above = is looser
  // than <.
  EXPECT_EQ(precedence("="), precedence("<"));
  EXPECT_LT(precedence("-"), precedence("MOD"));
  EXPECT_LT(precedence("MOD"), precedence("\\"));
  EXPECT_LT(precedence("\\"), precedence("*"));
  EXPECT_LT(precedence("/"), precedence("^"));
  // The level of names is 15 instead of 11, so it depends on the dialect and must not be assumed
  // as a constant.
  EXPECT_EQ(precedence("LEFT$"), 15);
  ResetState();
}

}  // namespace
