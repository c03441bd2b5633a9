// Translation tables for INPUT and LINE INPUT, console and # forms: the exact
// body of main() of the console forms (with -x), the reads inside the
// file-number block, the declarations, and every diagnostic.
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

// One source with what its translation must hold. The block has to appear as consecutive lines,
// while each absent text is searched as a plain substring of the whole body, so a short one such
// as "ok" also forbids longer words that contain it.
struct BlockCase {
  const char* basic;
  std::vector<std::string> block;  // consecutive lines of main()'s body
  std::vector<std::string> absent = {};
};

// Looks only for a part of main(), for forms whose surrounding code is not under test here. The
// BASIC text is traced, so a failing row can be told from its neighbours.
void ExpectBlocks(const std::vector<BlockCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("BASIC:\n") + c.basic);
    Translation t = Translate(c.basic, {"-x"});
    EXPECT_EQ(t.run.status, 0) << t.run.err;
    // The assertion returns from this helper, so a row without a C file also ends the rows after
    // it.
    ASSERT_TRUE(t.c_exists) << t.run.err;
    std::string body = MainBody(t.c);
    EXPECT_TRUE(HasBlock(body, c.block));
    for (const auto& l : c.absent) EXPECT_EQ(body.find(l), std::string::npos) << l << " in\n" << body;
  }
}

// The prompt is given as it stands inside the generated C literal, already escaped and with its
// question mark if one is due; nothing is added here.
std::string ConsoleHead(const std::string& prompt) {
  return "  { int ok;\n"
         "    do{\n"
         "       ok = 1;\n"
         "       _err = 0;\n"
         "       printf(\"\\n%s \",\"" +
         prompt + "\");\n";
}

// A read runs only while ok is still 1, so after a bad item the rest of the list is skipped and
// control falls through to kRetry. The target is a finished C expression, such as A[(int)(0.5+1)].
std::string NumberRead(const std::string& target) {
  return "       if(ok == 1) {\n"
         "         " +
         target +
         " = getnum(stdin);\n"
         "         ok = (_err==1)?0:1;}\n";
}

// Same guard as NumberRead, but the target is passed to getstr as an argument, and success is
// judged by _err alone.
std::string StringRead(const std::string& target) {
  return "       if(ok == 1) {\n"
         "         getstr(stdin," +
         target +
         ");\n"
         "         ok = (_err==1)?0:1;}\n";
}

// Closes the loop that ConsoleHead opens. An _err of 2 leaves ok at 1 after the read, hence the
// separate test and the explicit ok = 0. The rest of the input line is discarded first, so that
// the next round, which prompts again and reads the list from its first variable, does not meet
// the old text.
const char* const kRetry =
    "       if(ok == 0 || _err == 2) {\n"
    "         int c;\n"
    "         printf(\"\\nInvalid entry. Redo from start\\n\");\n"
    "         while((c=getc(stdin)) != EOF && c!='\\n' && c!='\\r')\n"
    "          /*Flush rest of input line */;\n"
    "         ok = 0;\n"
    "       }\n"
    "    }while(ok == 0);\n"
    "  }\n";

TEST(InputConsole, Translations) {
  // A semicolon after the prompt adds a question mark, a comma adds nothing, and no prompt gives
  // the question mark alone. Two question marks in a row come out as ?\? so that C sees no
  // trigraph. Subscripts are rounded by adding 0.5 before the cast: 1 becomes 1.5 and then 1.
  ExpectBodies({
      {"INPUT A\n", ConsoleHead("?") + NumberRead("A") + kRetry},
      {"INPUT \"Name\"; N$\n", ConsoleHead("Name?") + StringRead("N_") + kRetry},
      {"INPUT \"Name\", N$\n", ConsoleHead("Name") + StringRead("N_") + kRetry},
      {"INPUT A, B$\n", ConsoleHead("?") + NumberRead("A") + StringRead("B_") + kRetry},
      {"INPUT \"\"; A\n", ConsoleHead("?") + NumberRead("A") + kRetry},
      // The prompt reaches the program with exactly its text.
      {"INPUT \"C:\\\"; A\n", ConsoleHead("C:\\\\?") + NumberRead("A") + kRetry},
      {"INPUT \"say %d\", A\n", ConsoleHead("say %d") + NumberRead("A") + kRetry},
      {"INPUT A ' comment\n", ConsoleHead("?") + NumberRead("A") + kRetry},
      {"INPUT A: STOP\n", ConsoleHead("?") + NumberRead("A") + kRetry + "  exit(0);\n"},
      {"INPUT A", ConsoleHead("?") + NumberRead("A") + kRetry},
      {"DIM A(3), B$(2, 2)\nINPUT A(1), B$(I, 2)\n",
       ConsoleHead("?") + NumberRead("A[(int)(0.5+1)]") + StringRead("B_[(int)(0.5+I)][(int)(0.5+2)]") + kRetry},
      {"DIM A(3)\nINPUT \"?\"; A(J)\n", ConsoleHead("?\\?") + NumberRead("A[(int)(0.5+J)]") + kRetry},
  });
}

TEST(InputConsole, DeclaresNewVariablesOnce) {
  Translation t = Translate("INPUT A, B$\nINPUT \"again\"; A, B$\nINPUT C\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  // The order check would still pass if a declaration were repeated, so the counts below are
  // needed as well.
  EXPECT_TRUE(HasLinesInOrder(t.c, {"double A = 0.0 ;", "char B_[MAXSTRLEN + 1] = \"\";", "double C = 0.0 ;"}));
  auto lines = Lines(t.c);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "double A = 0.0 ;"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "char B_[MAXSTRLEN + 1] = \"\";"), 1);
}

// The reading routines are copied into the program at their first use only.
TEST(InputConsole, ReadingRoutinesCopiedOnce) {
  // Numbers and strings are read in both the console and the # form, so the two forms must share
  // one copy of getnum and one of getstr.
  Translation t = Translate("INPUT A\nINPUT \"x\"; B, C$\nINPUT #1, D, E$\nINPUT F$\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  auto lines = Lines(t.c);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "double getnum(FILE *f)"), 1) << t.c;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "int getstr(FILE *f, char *s)"), 1) << t.c;
  // The declaration is a line apart from the definition counted above and has to be unique too.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "double getnum();"), 1) << t.c;
}

TEST(InputFile, Translations) {
  // The file form has neither prompt nor retry loop. The space in " printf(" keeps the pattern
  // from matching fprintf(. The lone closing brace ends the block that supplies n, and the reads
  // use entry n-1 of fdList.
  ExpectBlocks({
      {"INPUT #1, A, B$\n",
       {"         A = getnum(fdList[n-1]);", "         getstr(fdList[n-1],B_);", "    }"},
       {"ok", "Invalid entry", " printf("}},
      {"DIM A(2)\nINPUT #F, A(1)\n", {"         A[(int)(0.5+1)] = getnum(fdList[n-1]);", "    }"}, {"ok"}},
      {"INPUT #1, A: STOP\n", {"         A = getnum(fdList[n-1]);", "    }", "  exit(0);"}},
  });
}

TEST(LineInput, Translations) {
  // Unlike INPUT, no question mark is added after either separator. A semicolon directly after
  // LINE INPUT drops the newline that is otherwise written once the line has been read.
  ExpectBodies({
      {"LINE INPUT \"Name\"; N$\n",
       "  printf(\"%s\",\"Name\");\n"
       "     getline(stdin,N_);\n"
       "     fprintf(stdout,\"\\n\");\n"},
      {"LINE INPUT \"Name\", N$\n",
       "  printf(\"%s\",\"Name\");\n"
       "     getline(stdin,N_);\n"
       "     fprintf(stdout,\"\\n\");\n"},
      {"LINE INPUT N$\n",
       "     getline(stdin,N_);\n"
       "     fprintf(stdout,\"\\n\");\n"},
      {"LINE INPUT; N$\n", "     getline(stdin,N_);\n"},
      {"LINE INPUT; \"a\\b\"; N$\n",
       "  printf(\"%s\",\"a\\\\b\");\n"
       "     getline(stdin,N_);\n"},
      {"DIM L$(4)\nLINE INPUT L$(2) ' comment\n",
       "     getline(stdin,L_[(int)(0.5+2)]);\n"
       "     fprintf(stdout,\"\\n\");\n"},
      {"LINE INPUT N$: STOP\n",
       "     getline(stdin,N_);\n"
       "     fprintf(stdout,\"\\n\");\n"
       "  exit(0);\n"},
  });
  // Reading from a file must not write that newline to the screen.
  ExpectBlocks({{"LINE INPUT #2, L$\n", {"     getline(fdList[n-1],L_);", "    }"}, {"fprintf(stdout"}}});
}

TEST(LineInput, DeclaresTheTarget) {
  Translation t = Translate("LINE INPUT N$\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  // The buffer has to stand before the header of main(), at file level.
  EXPECT_TRUE(HasLinesInOrder(t.c, {"char N_[MAXSTRLEN + 1] = \"\";", "main(int  argc, char  **argv)"}));
}

TEST(InputStatements, Errors) {
  ExpectFirstErrors({
      {"INPUT\n", 250, 1, ""},
      {"INPUT 5\n", 250, 1, ""},
      {"INPUT ; A\n", 250, 1, ""},
      {"INPUT \"Name\" N$\n", 2, 1, "N$"},
      {"INPUT \"Name\"\n", 2, 1, "<END-OF-LINE>"},
      {"INPUT A; B\n", 241, 1, ""},
      {"INPUT A B\n", 241, 1, ""},
      {"INPUT A,\n", 242, 1, "<END-OF-LINE>"},
      {"INPUT A, 5\n", 242, 1, "5"},
      {"INPUT \"x\"; \"y\"\n", 242, 1, "y"},
      {"INPUT #1; A\n", 236, 1, ";"},
      {"INPUT #1, 5\n", 242, 1, "5"},
      {"DIM A(3)\nINPUT A(1, 2)\n", 209, 2, "A"},
      {"DIM A(3)\nINPUT A\n", 208, 2, "<END-OF-LINE>"},
      {"LINE X$\n", 240, 1, "LINE"},
      {"LINE\n", 240, 1, "LINE"},
      {"LINE INPUT A\n", 13, 1, "A"},
      {"DIM A(2)\nLINE INPUT A(1)\n", 13, 2, "A"},
      {"LINE INPUT 5\n", 242, 1, "5"},
      {"LINE INPUT\n", 242, 1, "<END-OF-LINE>"},
      {"LINE INPUT \"P\" N$\n", 241, 1, ""},
      {"LINE INPUT N$ X\n", 251, 1, "X"},
      {"LINE INPUT N$, M$\n", 251, 1, ","},
      {"LINE INPUT #1; L$\n", 236, 1, ";"},
      {"LINE INPUT #1, A\n", 13, 1, "A"},
      {"DIM L$(2)\nLINE INPUT L$(1, 1)\n", 209, 2, "L$"},
  });
}

}  // namespace
