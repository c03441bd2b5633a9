// Translation tables for DIM (array declarations and array-element targets)
// and DEF (user functions): the declarations and functions each case writes,
// the errors that stop it, and the symbol table after a definition.
#include <unistd.h>

#include <fstream>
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

int IsInteger(double d);  // defined with DIM

namespace {

struct LinesCase {
  const char* basic;
  std::vector<std::string> lines;  // whole lines of prog.c, in this order
  std::vector<std::string> absent = {};  // lines that must not occur
};

void ExpectLines(const std::vector<LinesCase>& cases, const std::vector<std::string>& args = {"-x"}) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("BASIC:\n") + c.basic);
    Translation t = Translate(c.basic, args);
    EXPECT_EQ(t.run.status, 0) << t.run.err;
    ASSERT_TRUE(t.c_exists) << t.run.err;
    EXPECT_TRUE(HasLinesInOrder(t.c, c.lines));
    for (const auto& l : c.absent) EXPECT_TRUE(LacksLine(t.c, l));
  }
}

// ---------------------------------------------------------------------------
// DIM

TEST(DimDeclarations, Translations) {
  ExpectLines({
      {"DIM A(10)\n", {"double A[11];"}},
      {"DIM A(10), B$(5, 3)\n", {"double A[11];", "char B_[6][4][MAXSTRLEN+1];"}},
      {"DIM A(+10)\n", {"double A[11];"}},
      {"DIM A(10.0)\n", {"double A[11];"}},
      {"DIM A(1, +2)\n", {"double A[2][3];"}},
      {"DIM A(99998)\n", {"double A[99999];"}},
      // From a dimension of 100000 on, the bound's text plus one.
      {"DIM A(99999)\n", {"double A[99999+1];"}},
      {"DIM C(100000)\n", {"double C[100000+1];"}},
      {"DIM C(5, 123456)\n", {"double C[6][123456+1];"}},
      // The text is the bound's integer digits: C reads 0100000 as octal and
      // rejects 100000.0 as an array size.
      {"DIM C(0100000)\n", {"double C[100000+1];"}},
      {"DIM C(100000.0)\n", {"double C[100000+1];"}},
      {"DIM C(100000.)\n", {"double C[100000+1];"}},
      {"DIM C(007)\n", {"double C[8];"}},
      // Large bounds are written as the bound and +1.
      {"DIM C(100000)\n", {"double C[100000+1];"}},
      {"DIM C(134217727)\n", {"double C[134217727+1];"}},  // 1 GiB: the most
      {"DIM A(1): DIM B(2)\n", {"double A[2];", "double B[3];"}},
      {"DIM ABCDEFGHI$(2)\n", {"char ABCDEFGHI_[3][MAXSTRLEN+1];"}},
      {"DIM A(1) ' comment\n", {"double A[2];"}},
      {"DIM A(1)", {"double A[2];"}},
  });
}

TEST(DimDeclarations, WriteNothingIntoMain) {
  Translation t = Translate("DIM A(10), B$(5, 3)\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_EQ(MainBody(t.c), "");
}

TEST(DimDeclarations, SourceCommentsGoToTheDeclarations) {
  Translation t = Translate("REM\nDIM A(1), B(2)\n");
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_TRUE(HasBlock(t.c, {"/************** Line = 2 ************/", "double A[2];", "double B[3];",
                             "/********End of Line = 2 ************/"}));
  EXPECT_EQ(MainBody(t.c), "");
  Translation x = Translate("REM\nDIM A(1), B(2)\n", {"-x"});
  EXPECT_TRUE(LacksLine(x.c, "/************** Line = 2 ************/"));
  EXPECT_TRUE(LacksLine(x.c, "/********End of Line = 2 ************/"));
}

TEST(DimDeclarations, Errors) {
  ExpectFirstErrors({
      {"X = 1\nDIM X(5)\n", 215, 2, "X"},
      {"DIM A(5)\nDIM A(3)\n", 215, 2, "A"},
      {"DIM PRINT(5)\n", 215, 1, "PRINT"},
      {"DIM 5\n", 242, 1, "5"},
      {"DIM \"A\"(5)\n", 242, 1, "A"},
      {"DIM\n", 242, 1, "<END-OF-LINE>"},
      {"DIM A 5\n", 2, 1, "5"},
      {"DIM A\n", 2, 1, "<END-OF-LINE>"},
      {"DIM A(1, 2, 3)\n", 210, 1, ""},
      {"DIM A(1; 2)\n", 207, 1, ";"},
      {"DIM A(1\n", 207, 1, "<END-OF-LINE>"},
      {"DIM A(5) B(5)\n", 236, 1, "B"},
      {"DIM A(5); B(5)\n", 236, 1, ";"},
      {"DIM A(N)\n", 216, 1, ""},
      {"DIM A(2.5)\n", 212, 1, ""},
      {"DIM A(0)\n", 211, 1, ""},
      // Arrays that no C object can hold: 1 GiB for all of a program's arrays.
      {"DIM C(2147483648)\n", 211, 1, ""},
      {"DIM C(9999999999)\n", 211, 1, ""},
      {"DIM C(134217728)\n", 211, 1, ""},
      {"DIM B$(99999, 99999)\n", 211, 1, ""},
      {"DIM A(100000000): DIM B(100000000)\n", 211, 1, ""},
      {"DIM A(.)\n", 211, 1, ""},
      {"DIM A(-1)\n", 2, 1, "-"},
      {"DIM A(+-1)\n", 2, 1, "-"},
      {"DIM A()\n", 2, 1, ")"},
      {"DIM A(\"X\")\n", 13, 1, "X"},
      {"DIM A(X$)\n", 13, 1, "X$"},
  });
}

TEST(DimIsInteger, WholeValuesWithoutOverflow) {
  EXPECT_EQ(IsInteger(10.0), 1);
  EXPECT_EQ(IsInteger(-3.0), 1);
  EXPECT_EQ(IsInteger(2.5), 0);
  EXPECT_EQ(IsInteger(2147483647.0), 1);
  EXPECT_EQ(IsInteger(-2147483648.0), 1);
  EXPECT_EQ(IsInteger(2147483648.0), 1);
  EXPECT_EQ(IsInteger(1e300), 1);
  EXPECT_EQ(IsInteger(-1e300), 1);
  EXPECT_EQ(IsInteger(1e10 + 0.5), 0);
  EXPECT_EQ(IsInteger(1.0 / 0.0), 0);
}

// ---------------------------------------------------------------------------
// Array elements as targets (READ reads into them; assignment uses the same
// element text)

TEST(DimTargets, ElementTexts) {
  ExpectLines({
      {"DIM A(5)\nREAD A(2)\nDATA 1\n", {"   A[(int)(0.5+2)] = str2num(dbptr->datastr);"}},
      {"DIM A(10)\nREAD A(010)\nDATA 1\n", {"   A[(int)(0.5+10)] = str2num(dbptr->datastr);"}},
      {"DIM A(5)\nREAD A(2.6)\nDATA 1\n", {"   A[(int)(0.5+2.6)] = str2num(dbptr->datastr);"}},
      {"DIM B$(3, 4)\nJ = 1\nREAD B$(J, 2)\nDATA x\n",
       {"char B_[4][5][MAXSTRLEN+1];", "   strcpy(B_[(int)(0.5+J)][(int)(0.5+2)],dbptr->datastr);"}},
      {"DIM A$(5)\nA$(3) = \"X\"\n", {"char A_[6][MAXSTRLEN+1];", "  strcpy(A_[(int)(0.5+3)],_tmp_);"}},
      // A subscript variable met here first is declared here, once.
      {"DIM A(5)\nREAD A(K)\nREAD A(K)\nDATA 1, 2\n",
       {"double A[6];", "double K = 0.0 ;", "   A[(int)(0.5+K)] = str2num(dbptr->datastr);"}},
  });
}

TEST(DimTargets, NewSubscriptVariableIsDeclaredOnce) {
  Translation t = Translate("DIM A(5)\nREAD A(K)\nREAD A(K)\nDATA 1, 2\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_EQ(Count(t.c, "double K"), 1u) << t.c;
}

TEST(DimTargets, Errors) {
  ExpectFirstErrors({
      {"DIM A(5)\nREAD A\nDATA 1\n", 208, 2, "<END-OF-LINE>"},
      {"DIM A(5)\nREAD A 1\nDATA 1\n", 208, 2, "1"},
      {"DIM A(5)\nREAD A(1, 2)\nDATA 1\n", 209, 2, "A"},
      {"DIM A(5, 5)\nREAD A(1)\nDATA 1\n", 209, 2, "A"},
      {"DIM A$(5, 5)\nREAD A$(1)\nDATA 1\n", 209, 2, "A$"},
      {"DIM A(5, 5)\nREAD A(1, 2, 3)\nDATA 1\n", 209, 2, "A"},
      {"DIM A(5)\nREAD A(I + 1)\nDATA 1\n", 207, 2, "+"},
      {"DIM A(5)\nREAD A(1\nDATA 1\n", 207, 2, "<END-OF-LINE>"},
      {"DIM A(5)\nREAD A(\"X\")\nDATA 1\n", 13, 2, "X"},
      {"DIM A(5)\nREAD A(X$)\nDATA 1\n", 13, 2, "X$"},
      {"DIM A(5)\nREAD A(-1)\nDATA 1\n", 242, 2, "-"},
      {"DIM A(5)\nREAD A()\nDATA 1\n", 242, 2, ")"},
      // A literal subscript past a literal bound always writes outside the array.
      {"DIM A(5)\nREAD A(6)\nDATA 1\n", 12, 2, "Subscript out of range near A"},
      {"DIM A(5)\nA(5.5) = 1\n", 12, 2, "Subscript out of range near A"},
      {"DIM B(2, 3)\nB(2, 4) = 1\n", 12, 2, "Subscript out of range near B"},
      {"DIM B(2, 3)\nPRINT B(3, 0)\n", 12, 2, "Subscript out of range near B"},
      {"DIM S$(2)\nX$ = S$(9) + \"a\"\n", 12, 2, "Subscript out of range near S$"},
      // The same target rules for an assignment.
      {"DIM X(5)\nX = 1\n", 208, 2, "="},
      {"DIM A(5)\nA(I + 1) = 5\n", 207, 2, "+"},
      {"DIM A(5, 5)\nA(1) = 5\n", 209, 2, "A"},
  });
}

// ---------------------------------------------------------------------------
// DEF

TEST(DefFunctions, Translations) {
  ExpectLines({
      {"DEF FNA(X) = X\n",
       {"double FNA();", "double FNA(double X)", "{", "  return(X);", "}"},
       {"double X = 0.0 ;", "double X = 0.0;"}},
      {"DEF FNA(X, Y) = Y\n", {"double FNA();", "double FNA(double X,double Y)", "{", "  return(Y);", "}"}},
      {"DEF F(A, B, C, D, E, G, H, I, J, K) = K\n",
       {"double F();", "double F(double A,double B,double C,double D,double E,double G,double H,double I,"
                       "double J,double K)"}},
      {"DEF F(X) = 1 ' comment\n", {"double F();", "double F(double X)", "  return(1);"}},
      {"DEF F(X) = 1: DEF G(Y) = 2\n", {"double F();", "double G();", "double F(double X)", "double G(double Y)"}},
      {"DEF F(X) = 1", {"double F();", "  return(1);"}},
  });
}

TEST(DefFunctions, WriteNothingIntoMain) {
  Translation t = Translate("DEF FNA(X) = X\n");
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_EQ(MainBody(t.c), "");
}

// The parameter leaves no entry: a later X is a new global variable.
TEST(DefFunctions, ParameterLeavesNoGlobal) {
  Translation t = Translate("DEF FNA(X) = X\nREAD X\nDATA 3\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_EQ(Count(t.c, "double X = 0.0"), 1u) << t.c;
  EXPECT_TRUE(HasLinesInOrder(t.c, {"double FNA();", "double X = 0.0 ;"}));
}

// A parameter named like a global keeps the global's entry and declaration.
TEST(DefFunctions, ParameterHidesAGlobal) {
  Translation t = Translate("READ X\nDEF FNA(X) = X\nREAD X\nDATA 3, 4\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_EQ(Count(t.c, "double X = 0.0"), 1u) << t.c;
  EXPECT_TRUE(HasLinesInOrder(t.c, {"double FNA(double X)", "  return(X);"}));
}

TEST(DefFunctions, Errors) {
  const char* strings = "Strings illegal in User Defined Functions";
  ExpectFirstErrors({
      {"DEF FNA$(X) = 1\n", 12, 1, strings},
      {"DEF FNA(X$) = 1\n", 12, 1, strings},
      {"DEF FNA(X, Y$) = 1\n", 12, 1, strings},
      {"DEF 5\n", 242, 1, "5"},
      {"DEF\n", 242, 1, "<END-OF-LINE>"},
      {"DEF F(X) = X\nDEF F(X) = X\n", 242, 2, "F"},
      {"DEF F() = 1\n", 242, 1, ")"},
      {"DEF F(X,) = 1\n", 242, 1, ")"},
      {"DEF F(1) = 1\n", 242, 1, "1"},
      {"X = 1\nDEF X(Y) = Y\n", 215, 2, "X"},
      {"DEF F(X, X) = X\n", 215, 1, "X"},
      {"DEF FNA = X\n", 2, 1, "="},
      {"DEF F(A, B, C, D, E, G, H, I, J, K, L) = 1\n", 214, 1, ""},
      {"DEF F(X Y) = 1\n", 207, 1, "Y"},
      {"DEF F(X\n", 207, 1, "<END-OF-LINE>"},
      {"DEF F(X) 1\n", 243, 1, "1"},
      {"DEF F(X)\n", 243, 1, "<END-OF-LINE>"},
      {"DEF F(X) =\n", 252, 1, "="},
      {"DEF F(X) = \"A\"\n", 13, 1, "<END-OF-LINE>"},
      {"DEF F(X) = X THEN\n", 251, 1, "THEN"},
      // Statements a concatenation needs would run in main(), not in F.
      {"DEF F(X) = LEN(A$ + B$) + X\n", 230, 1, "<END-OF-LINE>"},
      // A call of the function itself would never return.
      {"DEF FNA(X) = FNA(X + 1)\n", 12, 1, "FNA calls itself: a DEF function cannot be recursive"},
      {"DEF G(X) = X\nDEF F(N) = G(N) + SQR(F(N - 1))\n", 12, 2, "F calls itself: a DEF function cannot be recursive"},
      {"DEF F(N) = N > 0 AND F(N - 1)\n", 12, 1, "F calls itself: a DEF function cannot be recursive"},
  });
}

TEST(DefFunctions, FunSearchFindsTheRecord) {
  Function g{};
  g.name = const_cast<char*>("G");
  Function f{};
  f.name = const_cast<char*>("F");
  f.next = &g;
  Function* saved = names.FunList;
  names.FunList = &f;
  EXPECT_EQ(FunSearch("F"), &f);
  EXPECT_EQ(FunSearch("G"), &g);
  EXPECT_EQ(FunSearch("H"), nullptr);
  EXPECT_EQ(FunSearch("f"), nullptr);
  names.FunList = saved;
}

// ---------------------------------------------------------------------------
// The symbol table after a definition: the parameters are gone and every
// other name is still found, also names whose probe sequences pass through a
// parameter's slot.

// Names that, installed after `first`, land on a later slot of a probe
// sequence through first's slot, so that freeing first's slot alone would hide
// them from lookup.
std::vector<std::string> NamesBehind(const std::string& first, size_t how_many) {
  ResetState();
  init();
  std::vector<std::string> found;
  int home = instal(first.c_str(), TOK_NUMVAR, 0);
  const char* letters = "ABCDEFGHIJKLMNOPQSTUVWXYZ";  // no R: REM...
  for (const char* a = letters; *a && found.size() < how_many; ++a) {
    for (const char* b = letters; *b && found.size() < how_many; ++b) {
      for (const char* c = letters; *c && found.size() < how_many; ++c) {
        std::string name = {*a, *b, *c};
        if (name == first || lookup(name.c_str()) >= 0 || transformid(name.c_str()) != transformid(first.c_str()))
          continue;
        instal(name.c_str(), TOK_NUMVAR, 0);
        found.push_back(name);
      }
    }
  }
  char* saved = symtab[home].name;
  symtab[home].name = nullptr;
  for (const auto& n : found) EXPECT_LT(lookup(n.c_str()), 0) << n << " should be hidden by a plain removal";
  symtab[home].name = saved;
  return found;
}

// Runs the translator in this process, so that its symbol table can be read
// afterwards.
int TranslateHere(const TempDir& dir, const std::string& basic) {
  dir.write("prog.bas", basic);
  std::ifstream lib(NOVIK_LIBDAT, std::ios::binary);
  dir.write("LIB.DAT", std::string(std::istreambuf_iterator<char>(lib), {}));
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd) || chdir(dir.path().c_str()) != 0) return -1;
  char prog[] = "novik", file[] = "prog.bas", opt[] = "-x";
  char* argv[] = {prog, file, opt, nullptr};
  int status = novik_main(3, argv);
  if (chdir(cwd) != 0) return -1;
  return status;
}

TEST(DefSymbolTable, ParametersAreRemovedAndEveryOtherNameFound) {
  std::vector<std::string> behind = NamesBehind("P", 2);
  ASSERT_EQ(behind.size(), 2u);
  const std::string& q1 = behind[0];
  const std::string& q2 = behind[1];
  TempDir dir;
  // Q1 and Q2 are new variables of the body, installed after the parameter P
  // on P's probe sequence.
  std::string basic =
      "DEF F(P) = P + " + q1 + " + " + q2 + "\n" + q1 + " = 1\n" + q2 + " = 2\nPRINT F(10)\n";
  ASSERT_EQ(TranslateHere(dir, basic), 0) << basic;
  EXPECT_LT(lookup("P"), 0);
  EXPECT_GE(lookup("F"), 0);
  EXPECT_GE(lookup(q1.c_str()), 0) << q1;
  EXPECT_GE(lookup(q2.c_str()), 0) << q2;
  EXPECT_GE(lookup("PRINT"), 0);
  std::string c = dir.read("prog.c");
  EXPECT_EQ(Count(c, "double " + q1 + " "), 1u) << c;
  EXPECT_EQ(Count(c, "double " + q2 + " "), 1u) << c;
  RunResult run = RunIn(dir.path(), CompileCommand("cc") + " && ./prog");
  EXPECT_EQ(run.out, " 13.000000 \n") << run.err;
}

TEST(DefSymbolTable, LaterParametersOnTheSameSequence) {
  std::vector<std::string> behind = NamesBehind("P", 2);
  ASSERT_EQ(behind.size(), 2u);
  TempDir dir;
  // The second parameter lies behind the first; the global Z read in the
  // body lies behind both.
  const std::string& q = behind[0];
  const std::string& z = behind[1];
  std::string basic = "DEF F(P, " + q + ") = P + " + q + " + " + z + "\n" + z + " = 1\nP = 2\n";
  ASSERT_EQ(TranslateHere(dir, basic), 0) << basic;
  EXPECT_GE(lookup("P"), 0);  // declared again by the later assignment
  EXPECT_LT(lookup(q.c_str()), 0) << q;
  EXPECT_GE(lookup(z.c_str()), 0) << z;
  std::string c = dir.read("prog.c");
  EXPECT_EQ(Count(c, "double " + z + " "), 1u) << c;
  EXPECT_EQ(Count(c, "double P = 0.0 ;"), 1u) << c;
}

}  // namespace
