// OPEN, CLOSE and file numbers as C text: the OPEN block, the file-number
// block with its range check, the guarded close, the single InitFiles() call,
// the declaration of a new variable used as a file number, and every error.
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

// Expected C text is built here from fragments that mirror the order in which an emitted OPEN
// runs: mode, file number, free-slot check, then name. The fragments leave braces open for later
// ones to close, so they match only when joined in that order. Each test translates a short BASIC
// program and then looks for such a run of lines in main(), counts certain lines in the output, or
// compares the diagnostics of a program that must be refused.
const std::vector<std::string> kOpenHead = {
    "  {", "     char c;", "     int  f;", "     char altmode[2];", "     altmode[1] = '\\0';"};

// The mode letter is mapped when the generated program runs, so "O" and "o" both give 'w', while
// an r or w already in lower case passes unchanged. The letter is saved in altmode and _tmp_ is
// emptied because the file name goes through _tmp_ next.
const std::vector<std::string> kOpenMode = {
    "     c = *(_tmp_);",
    "     c = (c == 'I' || c == 'i') ? 'r' : c ;",
    "     c = (c == 'O' || c == 'o') ? 'w' : c ;",
    "     c = (c == 'A' || c == 'a') ? 'a' : c ;",
    "     if(!(c == 'r' || c == 'w' || c == 'a')) {",
    "       fprintf(stderr,\"\\nBad File Mode in Line-1\");",
    "       exit(1);}",
    "     altmode[0] = c;",
    "     strcpy(_tmp_,\"\");"};

// The block that holds file number `n` (C text) at main() level.
std::vector<std::string> NumBlock(const std::string& n) {
  // Adding 0.5 before the cast rounds to the nearest whole number: 1.5 becomes 2, and 0.4 becomes
  // 0 and is refused. The outer brace stays open so that the caller's lines can still use n. The
  // fixed "Line-1" means only statements on the first BASIC line can match.
  return {"    {",
          "      int n;",
          "      n = (int)(0.5+" + n + ");",
          "      if(n < 1 || n > 255){",
          "        fprintf(stderr,\"\\nBad File Number(%d) in Line-1\",n);",
          "        exit(1);}"};
}

// Relies on the n declared by NumBlock; file number 1 is slot 0. A slot already in use ends the
// program, so an open file is never overwritten.
const std::vector<std::string> kOpenFree = {
    "     f = n-1;", "     if(fdList[f] != 0){", "       fprintf(stderr,\"\\nBad File Number(%d) in Line-1\",n);",
    "       exit(1);}"};

// The last two braces close the number block and then the block begun in kOpenHead.
const std::vector<std::string> kOpenName = {
    "     fdList[f] = fopen(_tmp_,altmode);", "     if(fdList[f] == NULL){",
    "       fprintf(stderr,\"\\nCan't open-%s\",_tmp_);", "       exit(1);}", "     strcpy(_tmp_,\"\");", "    }",
    "  }"};

std::vector<std::string> CloseOne(const std::string& n) {
  // The test for 0 makes closing an unopened number harmless, and the slot is cleared whether or
  // not fclose succeeds. The block closes itself, so a list such as CLOSE #1, 2 can declare n once
  // per file.
  return Cat({NumBlock(n),
              {"      if(fdList[n-1] != 0 && fclose(fdList[n-1]) != 0){", "         fdList[n-1] = 0;",
               "         fprintf(stderr,\"\\nPRINT failed in Line-1\");", "         exit(1);}",
               "      fdList[n-1] = 0;", "    }"}});
}

// CLOSE without a list: every file closed, a failure stops the program.
const std::vector<std::string> kCloseAll = {"  if(fcloseall() < 0){", "     fprintf(stderr,\"\\nPRINT failed in Line-1\");",
                                            "     exit(1);}", "  InitFiles();"};

struct CodeCase {
  std::string basic;
  std::vector<std::string> block;  // consecutive lines of main()
};

class FilesCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(FilesCode, Emits) {
  const CodeCase& c = GetParam();
  Translation t = Translate(c.basic, {"-x"});
  // Stops here on a failed translation, since there would be no C text worth searching.
  ASSERT_EQ(t.run.status, 0) << "input: " << c.basic << "\n" << t.run.err;
  EXPECT_TRUE(HasBlock(MainBody(t.c), c.block)) << "input: " << c.basic;
}

// The cases with and without # expect identical text. The number 1.5 must reach the C text
// unrounded, because rounding is left to the generated code.
INSTANTIATE_TEST_SUITE_P(
    Files, FilesCode,
    ::testing::Values(
        CodeCase{"OPEN \"O\", #1, \"f.txt\"\n",
                 Cat({kOpenHead, {"  strcpy(_tmp_,\"O\");"}, kOpenMode, NumBlock("1"), kOpenFree,
                      {"  strcpy(_tmp_,\"f.txt\");"}, kOpenName})},
        CodeCase{"OPEN \"o\", 1, F$\n",
                 Cat({kOpenMode, NumBlock("1"), kOpenFree, {"  strcpy(_tmp_,F_);"}, kOpenName})},
        CodeCase{"OPEN M$, 1.5, F$: PRINT 1\n", Cat({NumBlock("1.5"), kOpenFree})},
        CodeCase{"CLOSE\n", kCloseAll},
        CodeCase{"CLOSE ' all\n", kCloseAll},
        CodeCase{"CLOSE #1, 2\n", Cat({CloseOne("1"), CloseOne("2")})},
        CodeCase{"CLOSE 1, #2: PRINT\n", Cat({CloseOne("1"), CloseOne("2")})},
        CodeCase{"CLOSE K\n", CloseOne("K")}));

// The file table is a global, empty when main() starts: no file statement
// clears it (one that did would forget files opened before it ran); only
// CLOSE alone calls InitFiles(), after closing every file.
TEST(FilesInit, NoCallButAfterCloseAll) {
  Translation t = Translate("PRINT 1\nOPEN \"O\", 1, \"a\"\nOPEN \"A\", 2, \"b\"\nPRINT #1, 1\nWRITE #2, 2\nCLOSE 1\n",
                            {"-x"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  std::string body = MainBody(t.c);
  int calls = 0;
  // Only main() is searched, and with the semicolon, so the definition "void InitFiles(void)" is
  // not counted.
  for (const auto& l : Lines(body))
    if (l.find("InitFiles();") != std::string::npos) ++calls;
  EXPECT_EQ(calls, 0) << body;
  EXPECT_TRUE(HasLinesInOrder(t.c, {"FILE *fdList[MAXFILENUM];", "void InitFiles(void)"}));
}

TEST(FilesInit, NoFileTableWithoutFileStatements) {
  Translation t = Translate("PRINT 1\nWRITE 2\n", {"-x"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  // Searches the whole C text, not just main(), so an unused table or function would also fail.
  EXPECT_EQ(t.c.find("fdList"), std::string::npos);
  EXPECT_EQ(t.c.find("InitFiles"), std::string::npos);
}

// A variable met first as the file number of OPEN or CLOSE is declared once.
TEST(FilesDeclare, NewVariableAsFileNumber) {
  Translation t = Translate("OPEN \"O\", N, F$\nCLOSE M\nCLOSE N, M\n", {"-x"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  int n = 0, m = 0;
  for (const auto& l : Lines(t.c)) {
    // rfind with position 0 matches only at the start of a line, and the space after the name
    // keeps longer names from counting. Zero would mean a missing declaration, two a repeated one.
    if (l.rfind("double N ", 0) == 0) ++n;
    if (l.rfind("double M ", 0) == 0) ++m;
  }
  EXPECT_EQ(n, 1) << t.c;
  EXPECT_EQ(m, 1) << t.c;
}

struct ErrCase {
  std::string basic;
  // The complete expected list: an extra follow-on message fails the case just as a missing one
  // does.
  std::vector<std::string> diags;
};

class FilesErrors : public ::testing::TestWithParam<ErrCase> {};

TEST_P(FilesErrors, Reports) {
  const ErrCase& c = GetParam();
  Translation t = Translate(c.basic, {"-x"});
  EXPECT_EQ(t.run.status, 1) << "input: " << c.basic;
  // A refused program must leave no C file behind.
  EXPECT_FALSE(t.c_exists) << "input: " << c.basic;
  EXPECT_EQ(Diagnostics(t.run.err), c.diags) << "input: " << c.basic;
}

// Reported in place of a token when the line ends right after a # or a comma.
const char* kListStart = "# or , or file-list start";

// One case puts its error on the second line to show that the reported line number follows the
// source. The spelling of a string variable differs by path: CLOSE #A$ reports A_, CLOSE B$
// reports B$.
INSTANTIATE_TEST_SUITE_P(
    Files, FilesErrors,
    ::testing::Values(
        ErrCase{"OPEN\n", {Diag(1, 252, "OPEN")}},
        ErrCase{"OPEN 5, 1, \"f\"\n", {Diag(1, 13, "OPEN")}},
        ErrCase{"OPEN \"O\" THEN 1\n", {Diag(1, 236, "THEN")}},
        ErrCase{"OPEN \"O\", \"x\", \"f\"\n", {Diag(1, 13, "x")}},
        ErrCase{"OPEN \"O\", A$, \"f\"\n", {Diag(1, 13, "A$")}},
        ErrCase{"OPEN \"O\", #\n", {Diag(1, 252, kListStart)}},
        ErrCase{"OPEN \"O\", 1; \"f\"\n", {Diag(1, 236, ";")}},
        ErrCase{"OPEN \"O\", 1,\n", {Diag(1, 252, kListStart)}},
        ErrCase{"OPEN \"O\", #1, 5\n", {Diag(1, 13, "5")}},
        ErrCase{"OPEN \"O\", 1, \"f\" THEN\n", {Diag(1, 2, "THEN")}},
        ErrCase{"PRINT\nOPEN \"O\", 1, \"f\"; 2\n", {Diag(2, 2, ";")}},
        ErrCase{"CLOSE \"x\"\n", {Diag(1, 13, "x")}},
        ErrCase{"CLOSE #A$\n", {Diag(1, 13, "A_")}},
        ErrCase{"CLOSE B$\n", {Diag(1, 13, "B$")}},
        ErrCase{"CLOSE #1,\n", {Diag(1, 252, kListStart)}},
        ErrCase{"CLOSE #\n", {Diag(1, 252, kListStart)}},
        ErrCase{"CLOSE 1 THEN\n", {Diag(1, 2, "THEN")}},
        ErrCase{"CLOSE 1; 2\n", {Diag(1, 2, ";")}}));

}  // namespace
