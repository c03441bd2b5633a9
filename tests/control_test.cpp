// Translation tables for the control-flow statements: IF/ELSEIF/ELSE/END IF,
// labels, GOTO, GOSUB, RETURN, ON, FOR/NEXT, WHILE/WEND, DO/LOOP and EXIT.
// Each case gives BASIC and the exact body of main() it becomes (with -x),
// or the diagnostic that stops it.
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

// ---------------------------------------------------------------------------
// IF, ELSEIF, ELSE, END IF

TEST(ControlIf, BlockForms) {
  // The line break after THEN picks the block form, and a comment in between does not change that.
  // Two spaces of indent are added for each open block, so in the nested row the inner if stands
  // at four spaces and Y = 1 at six. ENDIF closes the block before the rest of its line is
  // translated: in the last row Y = 1 is back at two spaces.
  ExpectBodies({
      {"IF X THEN\nY = 1\nEND IF\n",
       "  if(X) {\n"
       "    Y = 1;\n"
       "  }\n"},
      {"IF X THEN\nY = 1\nENDIF\n",
       "  if(X) {\n"
       "    Y = 1;\n"
       "  }\n"},
      {"IF X THEN ' a comment after THEN still opens a block\nY = 1\nENDIF\n",
       "  if(X) {\n"
       "    Y = 1;\n"
       "  }\n"},
      {"IF X THEN\nY = 1\nELSEIF Z THEN\nY = 2\nELSE\nY = 3\nEND IF\nY = 4\n",
       "  if(X) {\n"
       "    Y = 1;\n"
       "  }\n"
       "  else if(Z) {\n"
       "    Y = 2;\n"
       "  }\n"
       "  else {\n"
       "    Y = 3;\n"
       "  }\n"
       "  Y = 4;\n"},
      // ELSE and ELSEIF leave the rest of their line to the new branch.
      {"IF X THEN\nELSEIF Z THEN Y = 2\nELSE Y = 3\nENDIF\n",
       "  if(X) {\n"
       "  }\n"
       "  else if(Z) {\n"
       "    Y = 2;\n"
       "  }\n"
       "  else {\n"
       "    Y = 3;\n"
       "  }\n"},
      {"IF X THEN\nIF Z THEN\nY = 1\nENDIF\nENDIF\n",
       "  if(X) {\n"
       "    if(Z) {\n"
       "      Y = 1;\n"
       "    }\n"
       "  }\n"},
      {"IF X THEN\nENDIF: Y = 1\n",
       "  if(X) {\n"
       "  }\n"
       "  Y = 1;\n"},
  });
}

TEST(ControlIf, SingleLineForms) {
  ExpectBodies({
      {"IF X THEN Y = 1\nZ = 2\n",
       "  if(X) {\n"
       "    Y = 1;\n"
       "  }\n"
       "  Z = 2;\n"},
      {"IF X THEN Y = 1: Z = 2\n",
       "  if(X) {\n"
       "    Y = 1;\n"
       "    Z = 2;\n"
       "  }\n"},
      {"IF A THEN IF B THEN Y = 1\nZ = 2\n",
       "  if(A) {\n"
       "    if(B) {\n"
       "      Y = 1;\n"
       "    }\n"
       "  }\n"
       "  Z = 2;\n"},
      {"IF A THEN Y = 1: IF B THEN Z = 2: W = 3\nV = 4\n",
       "  if(A) {\n"
       "    Y = 1;\n"
       "    if(B) {\n"
       "      Z = 2;\n"
       "      W = 3;\n"
       "    }\n"
       "  }\n"
       "  V = 4;\n"},
      {"IF X THEN Y = 1 ' the comment ends the list\nZ = 2\n",
       "  if(X) {\n"
       "    Y = 1;\n"
       "  }\n"
       "  Z = 2;\n"},
      // THEN label is an implicit GOTO; the jump stays on the line of the if.
      {"10 IF X THEN 10\n",
       "  _10:;\n"
       "  if(X) {    goto _10;\n"
       "  }\n"},
      {"10 IF X THEN GOTO 10\n",
       "  _10:;\n"
       "  if(X) {    goto _10;\n"
       "  }\n"},
      // THEN at the very end of the input: nothing follows, the if is empty.
      {"IF X THEN",
       "  if(X) {\n"
       "  }\n"},
      {"IF X THEN Y = 1",  // last line without its newline
       "  if(X) {\n"
       "    Y = 1;\n"
       "  }\n"},
      // A single-line IF inside a block IF is closed at its own line's end.
      {"IF X THEN\nIF Z THEN Y = 1\nY = 2\nENDIF\n",
       "  if(X) {\n"
       "    if(Z) {\n"
       "      Y = 1;\n"
       "    }\n"
       "    Y = 2;\n"
       "  }\n"},
  });
}

// The empty option list replaces the -x of the other tables, so the line comments appear. A
// single-line IF gets one for itself and another, with the same number, for the assignment after
// THEN. For ELSE and ENDIF the comment comes before the closing brace, because that brace is
// written while their own line is translated.
TEST(ControlIf, SourceComments) {
  ExpectBodies({{"IF X THEN Y = 1\n",
                 "/************** Line = 1 ************/\n"
                 "  if(X) {\n"
                 "/************** Line = 1 ************/\n"
                 "    Y = 1;\n"
                 "  }\n"},
                {"IF X THEN\nELSE\nENDIF\n",
                 "/************** Line = 1 ************/\n"
                 "  if(X) {\n"
                 "/************** Line = 2 ************/\n"
                 "  }\n"
                 "  else {\n"
                 "/************** Line = 3 ************/\n"
                 "  }\n"}},
               {});
}

// A variable first met right after THEN is declared once, by its assignment.
TEST(ControlIf, VariableAfterThenIsDeclared) {
  Translation t = Translate("IF X THEN Y = 1\nIF X THEN A$ = \"Q\"\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  // The newline in front ties the match to the start of a line, so the indented assignment in
  // main() is not counted. A count of 1 rules out both a missing and a repeated declaration. The
  // string variable A$ appears in C as A_.
  EXPECT_EQ(Count(t.c, "\ndouble Y = 0.0 ;"), 1u) << t.c;
  EXPECT_EQ(Count(t.c, "\nchar A_[MAXSTRLEN + 1] = \"\";"), 1u) << t.c;
}

// The single-line IF keeps no brace open past its line.
TEST(ControlIf, LineCountAfterSingleLineIf) {
  Translation t = Translate("IF X THEN Y = 1\nIF X THEN Y = 2\nZ = 3\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_NE(t.run.out.find("4 line(s) processed"), std::string::npos) << t.run.out;
}

// Each row gives the program, the error number, the line and the token named in the message. A
// string condition is reported on THEN, since the expression has been read by the time its type is
// checked. Block IF, ELSE, ELSEIF and END IF must come first on their line, and even a label in
// front gives 205, although 10 IF X THEN 10 is accepted as a single-line IF. ELSE looks at the
// innermost open block, so an open WHILE inside the IF makes it 206.
TEST(ControlIf, Errors) {
  ExpectLastErrors({
      // Loops must open and close within the statements of a single-line IF.
      {"IF X THEN FOR I = 1 TO 3\nNEXT I\n", 235, 1, ""},
      {"IF X THEN WHILE Y\nWEND\n", 225, 1, ""},
      {"IF X THEN DO\nLOOP\n", 220, 1, ""},
      {"FOR I = 1 TO 3\nIF I = 2 THEN NEXT I\n", 234, 2, ""},
      {"WHILE Y\nIF X THEN WEND\n", 224, 2, ""},
      {"DO\nIF X THEN LOOP\n", 221, 2, ""},
      {"IF THEN Y = 1\n", 252, 1, "THEN"},
      {"IF X\nY = 1\n", 240, 1, "<END-OF-LINE>"},
      {"IF X GOTO 10\n10 Y = 1\n", 240, 1, "GOTO"},
      {"IF A$ THEN Y = 1\n", 13, 1, "THEN"},
      {"10 IF X THEN\nEND IF\n", 205, 1, "IF"},
      {"Y = 1: IF X THEN\nEND IF\n", 205, 1, "IF"},
      {"IF X THEN \"A\"\n", 246, 1, "A"},
      {"IF X THEN Y = 1: \"A\"\n", 246, 1, "A"},
      {"IF X THEN TO\n", 246, 1, "TO"},
      {"ELSE\n", 206, 1, ""},
      {"ELSEIF X THEN\n", 206, 1, ""},
      {"IF X THEN Y = 1: ELSE Y = 2\n", 206, 1, ""},
      // The single-line form has no ELSE part: the assignment must end first.
      {"IF X THEN Y = 1 ELSE Y = 2\n", 251, 1, "ELSE"},
      {"IF X THEN\nWHILE Z\nELSE\n", 206, 3, ""},
      // After its ELSE a block IF takes no other branch.
      {"IF X THEN\nELSE\nELSE\nEND IF\n", 206, 3, ""},
      {"IF X THEN\nELSE\nELSEIF Z THEN\nEND IF\n", 206, 3, ""},
      {"IF X THEN\nELSE\nIF Z THEN\nELSE\nEND IF\nELSE\nEND IF\n", 206, 6, ""},
      {"IF X THEN\nY = 1: ELSE\nEND IF\n", 205, 2, "ELSE"},
      {"IF X THEN\n10 ELSE\nEND IF\n", 205, 2, "ELSE"},
      {"IF X THEN\n10 ELSEIF Z THEN\nEND IF\n", 205, 2, "ELSEIF"},
      {"IF X THEN\n10 END IF\n", 205, 2, "END IF"},
      {"IF X THEN\n10 ENDIF\n", 205, 2, "END IF"},
      {"IF X THEN\nY = 1: ELSEIF Z THEN\nEND IF\n", 205, 2, "ELSEIF"},
      {"IF X THEN\nY = 1: ENDIF\n", 205, 2, "END IF"},
      {"IF X THEN\nELSEIF THEN\nEND IF\n", 252, 2, "THEN"},
      {"IF X THEN\nELSEIF Z\nEND IF\n", 240, 2, "<END-OF-LINE>"},
      {"IF X THEN\nELSEIF A$ THEN\nEND IF\n", 13, 2, "THEN"},
      // An ELSEIF condition that needs statements of its own would have them
      // written at the end of the branch before it.
      {"IF X THEN\nELSEIF A$ + B$ = C$ THEN\nEND IF\n", 230, 2, ""},
      {"ENDIF\n", 204, 1, ""},
      {"WHILE X\nENDIF\n", 204, 2, ""},
      {"IF X THEN\nENDIF 5\n", 251, 2, "5"},
      {"IF X THEN\nY = 1\n", 202, 3, ""},
      // Block keywords inside a single-line IF would pair their braces with
      // the single-line IF's own: they are not first on their line.
      {"IF A THEN IF B THEN\nENDIF\n", 205, 1, "IF"},
      {"IF A THEN\nIF B THEN ELSE\nENDIF\n", 205, 2, "ELSE"},
      {"IF A THEN\nIF B THEN ELSEIF C THEN\nENDIF\n", 205, 2, "ELSEIF"},
      {"IF A THEN\nIF B THEN ENDIF\n", 205, 2, "END IF"},
  });
}

// Single-line IFs nested thousands deep on one line stop with an error
// instead of exhausting the translator's stack.
TEST(ControlIf, DeepSingleLineNesting) {
  std::string basic = Repeat("IF X THEN ", 10000) + "Y = 1\n";
  Translation t = Translate(basic, {"-x"});
  EXPECT_EQ(t.run.status, 1);
  EXPECT_FALSE(t.c_exists);
  EXPECT_EQ(LastError(t.run.err), "Line-1:Error:Loop nested too deeply") << t.run.err;
}

// Tests both sides of the limit, with the constant taken from the headers so that the test follows
// a change to it. Counting the if heads in main() shows that each of the nested IFs was translated
// and none was dropped on the way.
TEST(ControlIf, NestingUpToTheBound) {
  std::string basic = Repeat("IF X THEN ", MAX_SIL_IF_DEPTH) + "Y = 1\n";
  Translation t = Translate(basic, {"-x"});
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  ASSERT_TRUE(t.c_exists);
  EXPECT_EQ(Count(MainBody(t.c), "if(X) {"), static_cast<size_t>(MAX_SIL_IF_DEPTH));

  // One more IF than the limit must fail on the same kind of input, which shows that the bound is
  // exact and not just somewhere below the 10000 levels of the test above.
  basic = Repeat("IF X THEN ", MAX_SIL_IF_DEPTH + 1) + "Y = 1\n";
  t = Translate(basic, {"-x"});
  EXPECT_EQ(t.run.status, 1);
  EXPECT_FALSE(t.c_exists);
}

// ---------------------------------------------------------------------------
// Labels, GOTO, GOSUB, RETURN, ON

TEST(ControlLabels, Translations) {
  // A label is written with an empty statement, as in _10:;, so it is valid C whatever follows,
  // and the dot of 10.5 becomes an underscore. GOSUB relies on setjmp returning 0 when first
  // called, which takes the goto. The longjmp of RETURN makes the same setjmp return 1, so the
  // goto is skipped and control goes on after the if. That if has no braces and governs one
  // statement only, so a GOTO written behind it on the same line is not part of the GOSUB.
  ExpectBodies({
      {"10 X = 1\nGOTO 10\n",
       "  _10:;\n"
       "  X = 1;  goto _10;\n"},
      // The jump goes on the line written last, here the head of main().
      {"GOTO 20\n20 X = 1\n",
       "  getDataQ();  goto _20;\n"
       "  _20:;\n"
       "  X = 1;\n"},
      {"10.5 X = 1\nGOTO 10.5\n",
       "  _10_5:;\n"
       "  X = 1;  goto _10_5;\n"},
      {"X = 1: GOTO 10\n10 X = 2\n",
       "  X = 1;  goto _10;\n"
       "  _10:;\n"
       "  X = 2;\n"},
      {"GOSUB 100\n100 RETURN\n",
       "  if(setjmp(rtnstack[pushret()]) == 0)\n"
       "    goto _100;\n"
       "  _100:;\n"
       "  longjmp(rtnstack[popret()],1);\n"},
      // A GOTO may follow a GOSUB to the same label.
      {"GOSUB 100\nGOTO 100\n100 RETURN\n",
       "  if(setjmp(rtnstack[pushret()]) == 0)\n"
       "    goto _100;  goto _100;\n"
       "  _100:;\n"
       "  longjmp(rtnstack[popret()],1);\n"},
      {"100 RETURN\nGOSUB 100\n",
       "  _100:;\n"
       "  longjmp(rtnstack[popret()],1);\n"
       "  if(setjmp(rtnstack[pushret()]) == 0)\n"
       "    goto _100;\n"},
      {"ON X GOTO 10, 20\n10 X = 1\n20 X = 2\n",
       "  if((X) < 0) {\n"
       "    fprintf(stderr, \"\\nOut of bounds in ON ... GOTO statement in line-1\");\n"
       "    exit(1);\n"
       "  }\n"
       "  switch((int) X) {\n"
       "    case 1 :    goto _10;\n"
       "    case 2 :    goto _20;\n"
       "    default : break;\n"
       "  }\n"
       "  _10:;\n"
       "  X = 1;\n"
       "  _20:;\n"
       "  X = 2;\n"},
      {"X = 1\nON X GOSUB 10, 20\n10 RETURN\n20 RETURN\n",
       "  X = 1;\n"
       "  if((X) < 0) {\n"
       "    fprintf(stderr, \"\\nOut of bounds in ON ... GOSUB statement in line-2\");\n"
       "    exit(1);\n"
       "  }\n"
       "  switch((int) X) {\n"
       "    case 1 :\n"
       "    if(setjmp(rtnstack[pushret()]) == 0)\n"
       "      goto _10;\n"
       "         break;\n"
       "    case 2 :\n"
       "    if(setjmp(rtnstack[pushret()]) == 0)\n"
       "      goto _20;\n"
       "         break;\n"
       "    default : break;\n"
       "  }\n"
       "  _10:;\n"
       "  longjmp(rtnstack[popret()],1);\n"
       "  _20:;\n"
       "  longjmp(rtnstack[popret()],1);\n"},
  });
}

// A label is written before the comment of its line, and the goto is then appended to the line
// written last, which here is the comment itself. That is why the goto shares a line with the
// comment instead of following a statement as it does with -x. ON gets a single comment for the
// whole switch, with none for the separate targets.
TEST(ControlLabels, SourceComments) {
  ExpectBodies({{"10 GOTO 10\n",
                 "  _10:;\n"
                 "/************** Line = 1 ************/  goto _10;\n"},
                {"X = 1: GOTO 10\n10 X = 2\n",
                 "/************** Line = 1 ************/\n"
                 "  X = 1;\n"
                 "/************** Line = 1 ************/  goto _10;\n"
                 "  _10:;\n"
                 "/************** Line = 2 ************/\n"
                 "  X = 2;\n"},
                {"ON X GOTO 10\n10 RETURN\n",
                 "/************** Line = 1 ************/\n"
                 "  if((X) < 0) {\n"
                 "    fprintf(stderr, \"\\nOut of bounds in ON ... GOTO statement in line-1\");\n"
                 "    exit(1);\n"
                 "  }\n"
                 "  switch((int) X) {\n"
                 "    case 1 :    goto _10;\n"
                 "    default : break;\n"
                 "  }\n"
                 "  _10:;\n"
                 "/************** Line = 2 ************/\n"
                 "  longjmp(rtnstack[popret()],1);\n"}},
               {});
}

// The return stack is written whenever GOSUB or RETURN occurs, even for a
// RETURN with no GOSUB at all; it is left out otherwise.
TEST(ControlLabels, ReturnStack) {
  Translation t = Translate("RETURN\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_TRUE(HasLinesInOrder(t.c, {"#include  <setjmp.h>", "jmp_buf   rtnstack[MAXSTACK];"}));
  EXPECT_NE(t.c.find("\npushret()"), std::string::npos);
  EXPECT_NE(t.c.find("\npopret()"), std::string::npos);

  // A program with a label and a GOTO but no GOSUB must not pull in the return stack. Searching
  // for setjmp covers the include as well as the calls, and pushret covers the helper functions.
  t = Translate("10 GOTO 10\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_EQ(t.c.find("setjmp"), std::string::npos);
  EXPECT_EQ(t.c.find("pushret"), std::string::npos);
}

// A label defined and never used is a warning; the C file is written.
TEST(ControlLabels, UnusedLabelWarns) {
  Translation t = Translate("X = 1\n10 X = 2\n", {"-x"});
  EXPECT_EQ(t.run.status, 0);
  EXPECT_TRUE(t.c_exists);
  EXPECT_EQ(Diagnostics(t.run.err), std::vector<std::string>{"Line-2:Warning : Label Not Used -> 10"});
}

TEST(ControlLabels, Errors) {
  ExpectLastErrors({
      {"GOTO\n", 245, 1, ""},
      {"GOTO X\n", 245, 1, ""},
      {"10 GOTO 10 20\n", 251, 1, "20"},
      {"10 GOTO 10: GOSUB\n", 245, 1, ""},
      {"GOSUB \"A\"\n", 245, 1, ""},
      {"10 GOSUB 10 X\n", 251, 1, "X"},
      {"GOTO 10\nGOSUB 10\n10 RETURN\n", 231, 2, ""},
      {"10 X = 1\nGOTO 10\nGOSUB 10\n", 231, 3, ""},
      {"RETURN 10\n", 251, 1, "10"},
      {"X = 1\nGOTO 100\n", 244, 2, "100"},
      {"GOTO 0100\n100 X = 1\n", 244, 1, "0100"},
      {"10 X = 1\n10 Y = 2\n", 247, 2, ""},
      {"ON X GOTO 10 20\n10 RETURN\n20 RETURN\n", 241, 1, ""},
      {"ON X GOTO\n", 245, 1, ""},
      {"ON X GOSUB 10,\n10 RETURN\n", 245, 1, ""},
      {"ON GOTO 10\n10 RETURN\n", 252, 1, "GOTO"},
      {"ON A$ GOTO 10\n10 RETURN\n", 13, 1, "GOTO"},
      {"ON X THEN 10\n10 RETURN\n", 240, 1, "THEN"},
      {"10 ON X GOSUB 10\nGOTO 10\n20 ON X GOTO 20\nGOSUB 20\n", 231, 4, ""},
  });
}

// ---------------------------------------------------------------------------
// FOR ... NEXT

TEST(ControlFor, Translations) {
  // Without STEP the end test sits in the for head, and the bound is copied there as text, so N is
  // read again on each pass. With STEP the sign may not be known until the program runs, so two
  // tests at the top of the body cover a positive and a negative step. For 1 TO 10 STEP 2 the
  // index takes 1, 3, 5, 7 and 9, and at 11 the first test breaks. The number in the closing
  // comment counts open FOR loops only: inside a WHILE the first FOR is still FOR-1.
  ExpectBodies({
      {"FOR I = 1 TO 10\nX = I\nNEXT\n",
       "  for(I = 1;I <= 10;I++){\n"
       "    X = I;\n"
       "  } /*End of FOR-1 */\n"},
      {"FOR I = 1 TO 10 STEP 2\nNEXT I\n",
       "  for(I = 1;/*Loop condition tested inside loop*/;I += (2)){\n"
       "    /* Loop condition */\n"
       "    if((2) > 0.0 && (I) > (10)) break;\n"
       "    if((2) < 0.0 && (I) < (10)) break;\n"
       "  } /*End of FOR-1 */\n"},
      {"FOR I = 1 TO N: X = I: NEXT I: Y = 1\n",
       "  for(I = 1;I <= N;I++){\n"
       "    X = I;\n"
       "  } /*End of FOR-1 */\n"
       "  Y = 1;\n"},
      {"FOR I = 1 TO 2\nFOR J = 1 TO 3\nNEXT J\nNEXT I\n",
       "  for(I = 1;I <= 2;I++){\n"
       "    for(J = 1;J <= 3;J++){\n"
       "    } /*End of FOR-2 */\n"
       "  } /*End of FOR-1 */\n"},
      {"FOR I = 1 TO 2\nFOR J = 1 TO 3\nNEXT J, I\n",
       "  for(I = 1;I <= 2;I++){\n"
       "    for(J = 1;J <= 3;J++){\n"
       "    } /*End of FOR-2 */\n"
       "  } /*End of FOR-1 */\n"},
      // Sibling loops carry the same depth; an index is free again after NEXT.
      {"FOR I = 1 TO 2\nNEXT I\nFOR I = 3 TO 4\nNEXT I\n",
       "  for(I = 1;I <= 2;I++){\n"
       "  } /*End of FOR-1 */\n"
       "  for(I = 3;I <= 4;I++){\n"
       "  } /*End of FOR-1 */\n"},
      // NEXT J, I leaves the WHILE that was open before the two loops.
      {"WHILE X\nFOR I = 1 TO 2\nFOR J = 1 TO 2\nNEXT J, I\nWEND\n",
       "  while(X) {\n"
       "    for(I = 1;I <= 2;I++){\n"
       "      for(J = 1;J <= 2;J++){\n"
       "      } /*End of FOR-2 */\n"
       "    } /*End of FOR-1 */\n"
       "  } /*End of WHILE-1 */\n"},
      {"DO\nFOR I = 1 TO 2\nFOR J = 1 TO 2\nNEXT J, I\nLOOP\n",
       "  do{ /* DO - 1 */\n"
       "    for(I = 1;I <= 2;I++){\n"
       "      for(J = 1;J <= 2;J++){\n"
       "      } /*End of FOR-2 */\n"
       "    } /*End of FOR-1 */\n"
       "  }while(1 == 1); /*End - DO-1 */\n"},
      {"IF X THEN\nFOR I = 1 TO 2\nFOR J = 1 TO 2\nNEXT J, I\nEND IF\n",
       "  if(X) {\n"
       "    for(I = 1;I <= 2;I++){\n"
       "      for(J = 1;J <= 2;J++){\n"
       "      } /*End of FOR-2 */\n"
       "    } /*End of FOR-1 */\n"
       "  }\n"},
  });
}

TEST(ControlFor, SourceComments) {
  ExpectBodies({{"FOR I = 1 TO 2\nNEXT I\n",
                 "/************** Line = 1 ************/\n"
                 "  for(I = 1;I <= 2;I++){\n"
                 "/************** Line = 2 ************/\n"
                 "  } /*End of FOR-1 */\n"}},
               {});
}

TEST(ControlFor, IndexIsDeclaredBeforeTheLoop) {
  Translation t = Translate("FOR I = 1 TO 3\nNEXT I\nFOR I = 1 TO 3\nNEXT I\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_EQ(Count(t.c, "\ndouble I = 0.0 ;"), 1u) << t.c;
  EXPECT_LT(t.c.find("\ndouble I = 0.0 ;"), t.c.find("for(I = 1;"));
}

TEST(ControlFor, Errors) {
  ExpectLastErrors({
      {"FOR A$ = 1 TO 2\n", 242, 1, "A$"},
      {"FOR 1 = 1 TO 2\n", 242, 1, "1"},
      {"DIM A(2)\nFOR A(1) = 1 TO 2\n", 242, 2, "A"},
      {"FOR I = 1 TO 2\nFOR I = 1 TO 3\n", 233, 2, ""},
      {"FOR I 1 TO 2\n", 243, 1, "1"},
      {"FOR I = TO 2\n", 252, 1, "TO"},
      {"FOR I = A$ TO 2\n", 13, 1, "TO"},
      {"FOR I = 1, 2\n", 240, 1, ","},
      {"FOR I = 1 TO\n", 252, 1, "<END-OF-LINE>"},
      {"FOR I = 1 TO A$\n", 13, 1, "<END-OF-LINE>"},
      {"FOR I = 1 TO 10 THEN\n", 240, 1, "THEN"},
      {"FOR I = 1 TO 10 STEP\n", 252, 1, "<END-OF-LINE>"},
      {"FOR I = 1 TO 10 STEP A$\n", 13, 1, "<END-OF-LINE>"},
      {"FOR I = 1 TO 10 STEP 2 THEN\n", 251, 1, "THEN"},
      // A bound that needs statements of its own cannot sit in the for head.
      {"FOR I = 1 TO LEN(A$ + B$)\n", 230, 1, ""},
      {"FOR I = LEN(A$ + B$) TO 3\n", 230, 1, ""},
      {"FOR I = 1 TO 3 STEP LEN(A$ + B$)\n", 230, 1, ""},
      {"NEXT\n", 234, 1, ""},
      {"NEXT I\n", 234, 1, ""},
      {"FOR I = 1 TO 2\nWHILE X\nNEXT I\n", 234, 3, ""},
      {"FOR I = 1 TO 2\nNEXT K\n", 234, 2, ""},
      {"FOR I = 1 TO 2\nFOR J = 1 TO 2\nNEXT I, J\n", 234, 3, ""},
      {"FOR I = 1 TO 2\nNEXT I, J\n", 234, 2, ""},
      {"WHILE X\nFOR I = 1 TO 2\nNEXT I, X\n", 234, 3, ""},
      {"FOR I = 1 TO 2\nNEXT 5\n", 242, 2, "5"},
      {"FOR I = 1 TO 2\nFOR J = 1 TO 2\nNEXT J I\n", 2, 3, "I"},
      {"FOR I = 1 TO 2\nFOR J = 1 TO 2\nNEXT J,\n", 242, 3, "<END-OF-LINE>"},
      {"FOR I = 1 TO 2\n", 235, 2, ""},
  });
}

// ---------------------------------------------------------------------------
// WHILE ... WEND, DO ... LOOP, EXIT

TEST(ControlLoops, Translations) {
  // UNTIL is turned into a C while by negating the condition, with parentheses around it because !
  // binds tighter than a comparison: !(I == 3) is the wanted test, !I == 3 is not. A bare LOOP
  // uses 1 == 1 and ends only through a jump. EXIT becomes break, which passes through an
  // enclosing if and leaves the nearest C loop. The DO numbers show depth, so a second DO after
  // the first has closed is DO-1 again.
  ExpectBodies({
      {"WHILE X\nY = 1\nWEND\n",
       "  while(X) {\n"
       "    Y = 1;\n"
       "  } /*End of WHILE-1 */\n"},
      {"WHILE X\nWHILE Y\nWEND\nWEND\n",
       "  while(X) {\n"
       "    while(Y) {\n"
       "    } /*End of WHILE-2 */\n"
       "  } /*End of WHILE-1 */\n"},
      {"DO\nY = 1\nLOOP\n",
       "  do{ /* DO - 1 */\n"
       "    Y = 1;\n"
       "  }while(1 == 1); /*End - DO-1 */\n"},
      {"DO WHILE X\nLOOP\n",
       "  while(X) {/* DO-1 */\n"
       "  } /*End - DO-1 */\n"},
      {"DO UNTIL X\nLOOP\n",
       "  while(!(X)) {/* DO-1 */\n"
       "  } /*End - DO-1 */\n"},
      {"DO\nLOOP WHILE X\n",
       "  do{ /* DO - 1 */\n"
       "  } while(X);/* DO-1 */\n"},
      {"DO\nLOOP UNTIL X\n",
       "  do{ /* DO - 1 */\n"
       "  } while(!(X));/* DO-1 */\n"},
      {"DO\nDO WHILE X\nLOOP\nLOOP UNTIL Y\nDO\nLOOP\n",
       "  do{ /* DO - 1 */\n"
       "    while(X) {/* DO-2 */\n"
       "    } /*End - DO-2 */\n"
       "  } while(!(Y));/* DO-1 */\n"
       "  do{ /* DO - 1 */\n"
       "  }while(1 == 1); /*End - DO-1 */\n"},
      {"DO: Y = 1: LOOP: Z = 2\n",
       "  do{ /* DO - 1 */\n"
       "    Y = 1;\n"
       "  }while(1 == 1); /*End - DO-1 */\n"
       "  Z = 2;\n"},
      {"DO\nIF X THEN\nEXIT DO\nEND IF\nLOOP\n",
       "  do{ /* DO - 1 */\n"
       "    if(X) {\n"
       "      break;\n"
       "    }\n"
       "  }while(1 == 1); /*End - DO-1 */\n"},
      {"DO WHILE X\nIF Y THEN EXIT DO\nLOOP\n",
       "  while(X) {/* DO-1 */\n"
       "    if(Y) {\n"
       "      break;\n"
       "    }\n"
       "  } /*End - DO-1 */\n"},
      {"FOR I = 1 TO 3\nIF I THEN\nEXIT FOR\nEND IF\nNEXT I\n",
       "  for(I = 1;I <= 3;I++){\n"
       "    if(I) {\n"
       "      break;\n"
       "    }\n"
       "  } /*End of FOR-1 */\n"},
      // Accepted with a FOR open further out; the break leaves the WHILE.
      {"FOR I = 1 TO 3\nWHILE X\nEXIT FOR\nWEND\nNEXT I\n",
       "  for(I = 1;I <= 3;I++){\n"
       "    while(X) {\n"
       "      break;\n"
       "    } /*End of WHILE-1 */\n"
       "  } /*End of FOR-1 */\n"},
  });
}

// EXIT DO is a statement like the others and gets its own comment inside the body, while the
// comment for LOOP comes before the closing brace.
TEST(ControlLoops, SourceComments) {
  ExpectBodies({{"DO\nEXIT DO\nLOOP\n",
                 "/************** Line = 1 ************/\n"
                 "  do{ /* DO - 1 */\n"
                 "/************** Line = 2 ************/\n"
                 "    break;\n"
                 "/************** Line = 3 ************/\n"
                 "  }while(1 == 1); /*End - DO-1 */\n"}},
               {});
}

// Forty open loops and block IFs are accepted; the 41st is refused.
TEST(ControlLoops, StackDepth) {
  // The kinds are mixed on purpose: 20 WHILE, 10 IF, 5 DO and 5 FOR make 40 on one shared stack,
  // where a separate limit for each kind would not show. The FOR loops need five different index
  // names, since using an open index again is error 233. The closing lines follow in exact reverse
  // order, because each closer accepts only its own kind on top.
  std::string opens = Repeat("WHILE X\n", 20) + Repeat("IF X THEN\n", 10) + Repeat("DO\n", 5);
  for (int i = 0; i < 5; i++) opens += "FOR I" + std::to_string(i) + " = 1 TO 2\n";
  std::string closes;
  for (int i = 4; i >= 0; i--) closes += "NEXT I" + std::to_string(i) + "\n";
  closes += Repeat("LOOP\n", 5) + Repeat("END IF\n", 10) + Repeat("WEND\n", 20);
  Translation t = Translate(opens + closes, {"-x"});
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  EXPECT_TRUE(t.c_exists);

  ExpectLastErrors({
      {(Repeat("WHILE X\n", 40) + "DO\n").c_str(), 223, 41, ""},
      {(Repeat("IF X THEN\n", 40) + "FOR I = 1 TO 2\n").c_str(), 223, 41, ""},
      {(Repeat("DO\n", 40) + "IF X THEN\n").c_str(), 223, 41, ""},
  });
}

// A DO loop takes its condition at one end only, so LOOP UNTIL after DO WHILE is refused with 221,
// the same as a LOOP with no DO open. A missing condition names the keyword before it, as in WHILE
// or UNTIL, and not the end of the line. EXIT needs an open loop of its own kind, so EXIT DO
// within nothing but a WHILE is 219.
TEST(ControlLoops, Errors) {
  ExpectLastErrors({
      {"WHILE\n", 252, 1, "WHILE"},
      {"WHILE A$\n", 13, 1, "<END-OF-LINE>"},
      {"WHILE X THEN\n", 251, 1, "THEN"},
      {"WEND\n", 224, 1, ""},
      {"WHILE X\nFOR I = 1 TO 2\nWEND\n", 224, 3, ""},
      {"WHILE X\nWEND 5\n", 251, 2, "5"},
      {"WHILE X\n", 225, 2, ""},
      {"DO FOREVER\n", 240, 1, "DO"},
      {"DO WHILE\n", 252, 1, "WHILE"},
      {"DO UNTIL\n", 252, 1, "UNTIL"},
      {"DO WHILE A$\n", 13, 1, "<END-OF-LINE>"},
      {"DO UNTIL X THEN\n", 251, 1, "THEN"},
      // A head condition that needs statements of its own would have them run
      // once, before the loop, not before each test.
      {"WHILE A$ + B$ <> C$\n", 230, 1, ""},
      {"DO WHILE LEN(A$ + B$) < 3\n", 230, 1, ""},
      {"DO UNTIL A$ + B$ = C$\n", 230, 1, ""},
      {"DO\n", 220, 2, ""},
      {"LOOP\n", 221, 1, ""},
      {"WHILE X\nLOOP\n", 221, 2, ""},
      {"DO WHILE X\nLOOP UNTIL Y\n", 221, 2, ""},
      {"DO UNTIL X\nLOOP WHILE Y\n", 221, 2, ""},
      {"DO\nLOOP X\n", 240, 2, "LOOP"},
      {"DO\nLOOP UNTIL\n", 252, 2, "UNTIL"},
      {"DO\nLOOP WHILE\n", 252, 2, "WHILE"},
      {"DO\nLOOP WHILE A$\n", 13, 2, "<END-OF-LINE>"},
      {"DO\nLOOP WHILE X THEN\n", 251, 2, "THEN"},
      {"EXIT DO\n", 219, 1, ""},
      {"WHILE X\nEXIT DO\n", 219, 2, ""},
      {"EXIT FOR\n", 218, 1, ""},
      {"DO\nEXIT FOR\nLOOP\n", 218, 2, ""},
      {"DO\nEXIT WHILE\nLOOP\n", 240, 2, "EXIT"},
      {"DO\nEXIT\nLOOP\n", 240, 2, "EXIT"},
      {"DO\nEXIT DO 5\nLOOP\n", 251, 2, "5"},
  });
}

}  // namespace
