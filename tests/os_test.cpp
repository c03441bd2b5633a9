// KILL, SHELL, NAME, CHDIR, RMDIR and CHAIN as C text: the service calls with
// their ERR codes or stop messages, the headers they ask for, where the
// source comment lands, and every error (with the double reports of KILL,
// SHELL and NAME after an expression error).
#include <algorithm>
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

// Translates short BASIC programs and inspects the resulting C text or the diagnostics, without
// compiling or running the C. Three parameterized suites each feed a table of cases to one test
// body: the code in main(), the included headers, and the reports for faulty input. These pass -x
// to keep source-line comments out of the output, while the single placement test leaves it off
// because those comments are what it looks for. A change to the emitted C, even in its spacing,
// has to be matched in the expected lines.
struct CodeCase {
  std::string basic;
  std::vector<std::string> block;  // consecutive lines of main()
};

class OsCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(OsCode, Emits) {
  const CodeCase& c = GetParam();
  Translation t = Translate(c.basic, {"-x"});
  // A failed translation stops the test here and shows the translator's own message, rather than a
  // puzzling missing block below.
  ASSERT_EQ(t.run.status, 0) << "input: " << c.basic << "\n" << t.run.err;
  EXPECT_TRUE(HasBlock(MainBody(t.c), c.block)) << "input: " << c.basic;
}

// Operands are computed into _tmp_, so a statement with two must save the first. NAME copies it to
// oldname: for NAME A$ AS B$, oldname holds A_ before _tmp_ takes B_. CHAIN keeps the program name
// in progname and puts it back into _tmp1_ after the argument is computed: for "p", "x" that
// leaves "p" in _tmp1_ and "x" in _tmp_. Without an argument _tmp_ has just been emptied, so
// arg[1] is an empty string. The zero in arg[2] ends the list for execv, and fflush comes first
// because execv discards buffered output.
INSTANTIATE_TEST_SUITE_P(
    Os, OsCode,
    ::testing::Values(
        CodeCase{"KILL \"f.txt\"\n",
                 {"  strcpy(_tmp_,\"f.txt\");", "  if(remove(_tmp_) != 0)", "      ERR = 1;", "  strcpy(_tmp_,\"\");"}},
        CodeCase{"KILL F$: PRINT 1\n",
                 {"  strcpy(_tmp_,F_);", "  if(remove(_tmp_) != 0)", "      ERR = 1;", "  strcpy(_tmp_,\"\");",
                  "  if(fprintf(stdout,\" %f \",(double)(1))==EOF){"}},
        CodeCase{"SHELL \"ls\" ' list\n",
                 {"  strcpy(_tmp_,\"ls\");", "  fflush(NULL);", "  if(system(_tmp_) != 0)", "      ERR = 2;", "  strcpy(_tmp_,\"\");"}},
        CodeCase{"NAME A$ AS B$\n",
                 {"  strcpy(_tmp_,A_);", "  {", "      char oldname[MAXSTRLEN+1];", "      strcpy(oldname,_tmp_);",
                  "      strcpy(_tmp_,\"\");", "  strcpy(_tmp_,B_);", "    if(rename(oldname,_tmp_) != 0)",
                  "      ERR = 3;", "    strcpy(_tmp_,\"\");", "  }"}},
        CodeCase{"name \"a\" as \"b\"\n", {"  strcpy(_tmp_,\"b\");", "    if(rename(oldname,_tmp_) != 0)"}},
        CodeCase{"CHDIR \"d\"\n",
                 {"  strcpy(_tmp_,\"d\");", "  if(chdir(_tmp_) == -1) {",
                  "     fprintf(stderr, \"\\nUnable to chdir in Line-1\");", "     exit(1);}",
                  "  strcpy(_tmp_,\"\");"}},
        CodeCase{"RMDIR D$: PRINT\n",
                 {"  strcpy(_tmp_,D_);", "  if(rmdir(_tmp_) == -1) {",
                  "     fprintf(stderr, \"\\nUnable to rmdir in Line-1\");", "     exit(1);}",
                  "  strcpy(_tmp_,\"\");"}},
        CodeCase{"CHAIN \"p\"\n",
                 {"  strcpy(_tmp_,\"p\");", "  {", "    char *arg[3];", "    char progname[MAXSTRLEN+1];",
                  "    strcpy(_tmp1_, _tmp_);", "    strcpy(_tmp_,\"\");", "    strcpy(progname, _tmp1_);",
                  "    strcpy(_tmp1_, progname);", "    fflush(NULL);", "    arg[0] = _tmp1_;", "    arg[1] = strdup(_tmp_);",
                  "    arg[2] = 0;", "    if(execv(_tmp1_, arg) < 0){",
                  "      fprintf(stderr,\"\\nCHAIN failed in Line-1\");", "      exit(1);}", "    strcpy(_tmp_,\"\");",
                  "    strcpy(_tmp1_,\"\");", "  }"}},
        CodeCase{"CHAIN \"p\", \"x\"\n",
                 {"    strcpy(progname, _tmp1_);", "  strcpy(_tmp_,\"x\");", "    strcpy(_tmp1_, progname);",
                  "    fflush(NULL);", "    arg[0] = _tmp1_;", "    arg[1] = strdup(_tmp_);"}}));

// Headers: CHDIR and RMDIR ask for dir.h, CHAIN for process.h, KILL, SHELL
// and NAME for nothing extra.
struct HeaderCase {
  std::string basic;
  // False means that the header must be absent, not that it doesn't matter.
  bool dir, process;
};

class OsHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(OsHeaders, Included) {
  const HeaderCase& c = GetParam();
  Translation t = Translate(c.basic, {"-x"});
  ASSERT_EQ(t.run.status, 0) << "input: " << c.basic << "\n" << t.run.err;
  std::vector<std::string> lines = Lines(t.c);
  // Compares whole lines, so an include with different spacing or trailing text isn't found.
  auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_EQ(has("#include <dir.h>"), c.dir) << "input: " << c.basic;
  EXPECT_EQ(has("#include <process.h>"), c.process) << "input: " << c.basic;
}

// The first case puts three statements in one program, so a header requested by any of them fails
// it. The last one needs both headers from a single translation.
INSTANTIATE_TEST_SUITE_P(Os, OsHeaders,
                         ::testing::Values(HeaderCase{"KILL \"a\"\nSHELL \"b\"\nNAME \"c\" AS \"d\"\n", false, false},
                                           HeaderCase{"CHDIR \"a\"\n", true, false},
                                           HeaderCase{"RMDIR \"a\"\n", true, false},
                                           HeaderCase{"CHAIN \"a\"\n", false, true},
                                           HeaderCase{"CHAIN \"a\", \"b\"\nCHDIR \"c\"\n", true, true}));

// KILL writes its source comment first; CHDIR, RMDIR and CHAIN after the
// code that computes their operand.
TEST(OsSourceComment, Placement) {
  Translation t = Translate("KILL \"k\"\nCHDIR \"d\"\nCHAIN \"p\"\n");
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  std::string body = MainBody(t.c);
  EXPECT_TRUE(HasBlock(body, {"/************** Line = 1 ************/", "  strcpy(_tmp_,\"k\");"})) << body;
  // The comment has to sit between the operand's strcpy and the chdir call; a block matches
  // consecutive lines, so a comment placed before the strcpy would fail here.
  EXPECT_TRUE(HasBlock(body, {"  strcpy(_tmp_,\"d\");", "/************** Line = 2 ************/",
                              "  if(chdir(_tmp_) == -1) {"}))
      << body;
  EXPECT_TRUE(HasBlock(body, {"  strcpy(_tmp_,\"p\");", "/************** Line = 3 ************/", "  {"})) << body;
}

struct ErrCase {
  std::string basic;
  // The complete list in the order reported: a missing, extra or swapped report fails the case.
  std::vector<std::string> diags;
};

class OsErrors : public ::testing::TestWithParam<ErrCase> {};

TEST_P(OsErrors, Reports) {
  const ErrCase& c = GetParam();
  Translation t = Translate(c.basic, {"-x"});
  EXPECT_EQ(t.run.status, 1) << "input: " << c.basic;
  // A program with errors must leave no C file behind, besides giving status 1.
  EXPECT_FALSE(t.c_exists) << "input: " << c.basic;
  EXPECT_EQ(Diagnostics(t.run.err), c.diags) << "input: " << c.basic;
}

// Shown as the token when a report points at the end of the line rather than at a word or sign.
const char* kEol = "<END-OF-LINE>";

// Similar mistakes differ by statement. A second string after the operand gives 250 and then 252
// for KILL, but 250 alone for CHDIR and CHAIN. CHDIR and RMDIR name themselves in lower case when
// the operand is missing, and RMDIR 1 shows "rmdir" too, whereas CHAIN 1 shows the end of the
// line. For NAME the separator matters: A$ B$ gives the pair 250 and 252, while A$, B$ gives only
// 240 near the comma. CHAIN takes at most one argument, so the semicolon after "a" in the last
// case is reported as 251.
INSTANTIATE_TEST_SUITE_P(
    Os, OsErrors,
    ::testing::Values(
        ErrCase{"KILL\n", {Diag(1, 252, kEol)}},
        ErrCase{"KILL 5\n", {Diag(1, 13, kEol)}},
        ErrCase{"KILL \"a\" \"b\"\n", {Diag(1, 250), Diag(1, 252, kEol)}},
        ErrCase{"KILL \"a\" THEN\n", {Diag(1, 251, "THEN")}},
        ErrCase{"SHELL\n", {Diag(1, 252, kEol)}},
        ErrCase{"SHELL 1 + 2\n", {Diag(1, 13, kEol)}},
        ErrCase{"SHELL \"a\", \"b\"\n", {Diag(1, 251, ",")}},
        ErrCase{"NAME A$ B$\n", {Diag(1, 250), Diag(1, 252, kEol)}},
        ErrCase{"NAME A$, B$\n", {Diag(1, 240, ",")}},
        ErrCase{"NAME \"a\"\n", {Diag(1, 240, kEol)}},
        ErrCase{"NAME AS \"b\"\n", {Diag(1, 252, "AS")}},
        ErrCase{"NAME 1 AS \"b\"\n", {Diag(1, 13, "AS")}},
        ErrCase{"NAME \"a\" AS\n", {Diag(1, 252, kEol)}},
        ErrCase{"NAME \"a\" AS 5\n", {Diag(1, 13, kEol)}},
        ErrCase{"NAME \"a\" AS \"b\" THEN\n", {Diag(1, 251, "THEN")}},
        ErrCase{"CHDIR\n", {Diag(1, 252, "chdir")}},
        ErrCase{"RMDIR\n", {Diag(1, 252, "rmdir")}},
        ErrCase{"RMDIR 1\n", {Diag(1, 13, "rmdir")}},
        ErrCase{"CHDIR \"a\" \"b\"\n", {Diag(1, 250)}},
        ErrCase{"CHDIR \"a\" THEN\n", {Diag(1, 251, "THEN")}},
        ErrCase{"CHAIN\n", {Diag(1, 252, "CHAIN")}},
        ErrCase{"CHAIN 1\n", {Diag(1, 13, kEol)}},
        ErrCase{"CHAIN \"a\" \"b\"\n", {Diag(1, 250)}},
        ErrCase{"CHAIN \"p\", 3\n", {Diag(1, 13, kEol)}},
        ErrCase{"CHAIN \"p\",\n", {Diag(1, 252, kEol)}},
        ErrCase{"CHAIN \"p\" THEN\n", {Diag(1, 251, "THEN")}},
        ErrCase{"CHAIN \"p\", \"a\"; 1\n", {Diag(1, 251, ";")}}));

}  // namespace
