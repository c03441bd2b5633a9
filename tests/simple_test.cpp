// Translation tables for REM and comments, END, STOP, CLS, BEEP, RANDOMIZE,
// ENVIRON and SLEEP: the exact body of main() each case becomes (with -x),
// and the diagnostic that stops each faulty case.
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

// Translates short BASIC programs and compares the result as text with literal C, so a changed
// blank or line break in the generated code fails a test. Rows of source and expected body go to
// ExpectBodies, faulty sources to ExpectFirstErrors. Where something outside main() matters, such
// as a library function or an include, a test calls Translate and searches the whole C text
// itself. The tests share no state except kCls, whose loop runs i from 25 down to 1 and so prints
// 25 newlines.
const char* const kCls =
    "  {int  i;\n"
    "   for(i = 25; i > 0; i--)\n"
    "  \tputchar('\\n');\n"
    "  }\n";

// A colon inside a comment does not start a new statement: STOP: REM STOP followed by END gives
// two exits, one for the first STOP and one for END. Statements after an exit are still written
// out. The NUL row is joined from pieces because a plain literal would be cut at the NUL before
// reaching the translator.
TEST(SimpleStatements, CommentsAndStops) {
  ExpectBodies({
      {"REM hello, world: STOP\n", ""},
      {"REMARK anything\nSTOP\n", "  exit(0);\n"},
      {"rem lower case\n", ""},
      {"' apostrophe\n", ""},
      {"STOP ' the rest is a comment\n", "  exit(0);\n"},
      {"STOP: REM STOP\nEND\n", "  exit(0);\n  exit(0);\n"},
      {"STOP\nREM last line without newline", "  exit(0);\n"},
      {"STOP\n'", "  exit(0);\n"},
      // A NUL byte ends the input, also inside a comment.
      {std::string("REM a") + '\0' + "b\nSTOP\n", ""},
      {"END\n", "  exit(0);\n"},
      {"END: STOP\n", "  exit(0);\n  exit(0);\n"},
      {"END ' done\n", "  exit(0);\n"},
      {"END", "  exit(0);\n"},
      {"CLS\n", kCls},
      {"CLS: CLS\n", std::string(kCls) + kCls},
      {"BEEP\n", "  printf(\"\\007\");\n\n"},
      {"BEEP ' with a comment\n", "  printf(\"\\007\");\n\n"},
      // A comment ends the statement list of a single-line IF.
      {"IF X THEN STOP: REM : STOP\nSTOP\n", "  if(X) {\n    exit(0);\n  }\n  exit(0);\n"},
      {"IF X THEN STOP: REMARK: STOP\nSTOP\n", "  if(X) {\n    exit(0);\n  }\n  exit(0);\n"},
      {"IF X THEN STOP ' : STOP\nSTOP\n", "  if(X) {\n    exit(0);\n  }\n  exit(0);\n"},
  });
}

TEST(SimpleStatements, SourceComments) {
  ExpectBodies({{"REM\nSTOP\n", "/************** Line = 2 ************/\n  exit(0);\n"},
                {"STOP: END\n",
                 "/************** Line = 1 ************/\n  exit(0);\n"
                 "/************** Line = 1 ************/\n  exit(0);\n"},
                {"REM only a comment\n", ""},
                // Empty lines, a lone ":" and a lone comment write nothing
                // but are counted.
                {"\n:\n' only a comment\n\nSTOP\n", "/************** Line = 5 ************/\n  exit(0);\n"}},
               {});
}

// END followed by IF must give only the closing brace, not the exit(0) of a plain END.
TEST(SimpleStatements, EndIfClosesTheBlock) {
  ExpectBodies({{"IF X THEN\nEND IF\n", "  if(X) {\n  }\n"},
                // END IF is told by the text after END.
                {"IF X THEN\nEND \"IF\"\n", "  if(X) {\n  }\n"}});
}

TEST(SimpleStatements, Randomize) {
  ExpectBodies({
      {"RANDOMIZE 5\n", "  srand((unsigned int)(ABS(5)));\n"},
      {"RANDOMIZE X\n", "  srand((unsigned int)(ABS(X)));\n"},
      {"RANDOMIZE TIMER\n", "  srand((unsigned int)(ABS(TIMER((double)1))));\n"},
  });
  Translation t = Translate("RANDOMIZE 5\n", {"-x"});
  size_t main_at = t.c.find("main(int  argc, char  **argv)");
  ASSERT_NE(main_at, std::string::npos) << t.run.err;
  size_t abs_at = t.c.find("ABS(");
  // main() itself holds an ABS( call, so the first match must lie before it to prove the function
  // was copied in. With no match at all, find gives npos, the largest size_t, and the check fails
  // as well.
  EXPECT_LT(abs_at, main_at) << "ABS comes from the library, ahead of main()";
}

// putenv keeps the pointer it is given, so the generated C passes a strdup copy; reusing _tmp_
// would otherwise change the environment.
TEST(SimpleStatements, EnvironHandsPutenvACopyAndEmptiesTmp) {
  Translation t = Translate("ENVIRON \"TEMP=C:\\WORK\"\nSTOP\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  std::string body = MainBody(t.c);
  EXPECT_TRUE(HasBlock(body, {"  if(putenv(strdup(_tmp_)) < 0)",
                              "     fprintf(stderr,\"\\nENVIRON failed in line-1\");",
                              "  strcpy(_tmp_,\"\");", "  exit(0);"}));
  Translation later = Translate("REM\n\nENVIRON \"A=1\"\n", {"-x"});
  EXPECT_TRUE(HasLinesInOrder(MainBody(later.c), {"     fprintf(stderr,\"\\nENVIRON failed in line-3\");"}));
}

TEST(SimpleStatements, Sleep) {
  ExpectBodies({
      {"SLEEP\n", "  while(!getch()) ;\n"},
      {"SLEEP ' until a key\n", "  while(!getch()) ;\n"},
      {"SLEEP: STOP\n", "  while(!getch()) ;\n  exit(0);\n"},
      {"SLEEP 2\n",
       "  {\n"
       "    double zero = 0.0;\n"
       "    if((2) <= zero){\n"
       "       while(!getch()) ;\n"
       "    }\n"
       "    else\n"
       "    {\n"
       "       novik_waitkey((double) (2));\n"
       "      }\n"
       "  }\n"},
  });
  // The include stands outside main(), so the whole C text is searched here instead of the body.
  for (const char* basic : {"SLEEP\n", "SLEEP 2\n"}) {
    Translation t = Translate(basic, {"-x"});
    EXPECT_TRUE(HasLinesInOrder(t.c, {"#include <conio.h>", "main(int  argc, char  **argv)"})) << basic;
    EXPECT_EQ(t.c.find("TIMER"), std::string::npos) << "SLEEP does not measure with TIMER";
  }
}

// A missing or wrongly typed argument is reported against the statement's keyword, surplus text
// against the surplus word: SLEEP THEN names SLEEP, SLEEP 1 THEN names THEN.
TEST(SimpleStatements, Errors) {
  ExpectFirstErrors({
      {"END 5\n", 2, 1, "5"},
      {"END PRINT\n", 2, 1, "PRINT"},
      {"STOP 5\n", 246, 1, "5"},
      {"CLS 1\n", 251, 1, "1"},
      {"BEEP X\n", 251, 1, "X"},
      {"RANDOMIZE\n", 252, 1, "RANDOMIZE"},
      {"RANDOMIZE: STOP\n", 252, 1, "RANDOMIZE"},
      {"RANDOMIZE \"A\"\n", 13, 1, "RANDOMIZE"},
      {"RANDOMIZE 1 THEN\n", 251, 1, "THEN"},
      {"ENVIRON\n", 252, 1, "ENVIRON"},
      {"ENVIRON 5\n", 13, 1, "ENVIRON"},
      {"ENVIRON \"A=1\" THEN\n", 251, 1, "THEN"},
      {"SLEEP \"A\"\n", 13, 1, "SLEEP"},
      {"SLEEP 1 THEN\n", 251, 1, "THEN"},
      {"SLEEP THEN\n", 252, 1, "SLEEP"},
  });
}

}  // namespace
