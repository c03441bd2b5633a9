// PRINT, PRINT USING and WRITE as C text: the tested writes of items, tabs,
// separators and line feeds with their failure tails, the USING conversions
// (also FmtConv called directly), the file forms, and every error reported.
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

// "Line-<line>:Error:<message>" with the message's %s filled in.
// One tested write of `stmt` on line 1 at the indent `in`: the call, then the tail.
std::vector<std::string> Tested(const std::string& call, const std::string& stmt = "PRINT",
                                const std::string& in = "  ") {
  // The lines are compared as C source text, so "\\n" here stands for a backslash and an n in the
  // generated file. The line number is fixed at 1, which means that every statement checked
  // through this helper must stand on the first line of its BASIC program.
  return {in + "if(" + call + "==EOF){", in + "     fprintf(stderr,\"\\n" + stmt + " failed in Line-1\");",
          in + "     exit(1);}"};
}

// fmt is the format as spelled in the C source, with its escapes and doubled percent signs, and x
// is the C expression. The cast to double is part of the expected text.
std::vector<std::string> Num(const std::string& fmt, const std::string& x) {
  return Tested("fprintf(stdout,\"" + fmt + "\",(double)(" + x + "))");
}
// The string is printed from the buffer _tmp_, which is emptied after the write so that the next
// string starts from nothing. The strcpy that fills it is not included here, because it differs
// with the source of the string; each case that checks it adds it in front.
std::vector<std::string> Str(const std::string& fmt) {
  return Cat({Tested("fprintf(stdout,\"" + fmt + "\",_tmp_)"), {"  strcpy(_tmp_,\"\");"}});
}
const std::vector<std::string> kLineFeed = Tested("fprintf(stdout,\"\\n\")");
const std::vector<std::string> kTab = Tested("fprintf(stdout,\"\\t\")");

// The file-number block for the number `n` at main() level, with the open check.
std::vector<std::string> FileBlock(const std::string& n) {
  // The range check has to come before the fdList test, since n - 1 is the index: a number of 0
  // would read element -1. The block is left open on purpose; the cases append their writes, which
  // use fdList[n-1] and so need this n in scope, and then the closing "    }".
  return {"    {",
          "      int n;",
          "      n = (int)(0.5+" + n + ");",
          "      if(n < 1 || n > 255){",
          "        fprintf(stderr,\"\\nBad File Number(%d) in Line-1\",n);",
          "        exit(1);}",
          "     if(fdList[n-1] == 0){",
          "        fprintf(stderr,\"\\nBad File Number(%d) in Line-1\",n);",
          "        exit(1);}"};
}

struct CodeCase {
  std::string basic;
  std::vector<std::string> block;  // consecutive lines of main()
};

class PrintCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(PrintCode, Emits) {
  const CodeCase& c = GetParam();
  Translation t = Translate(c.basic, {"-x"});
  ASSERT_EQ(t.run.status, 0) << "input: " << c.basic << "\n" << t.run.err;
  // A block may be found anywhere in main(), so a case that leaves out the line feed says nothing
  // about whether one follows. PrintNoLineFeed checks its absence.
  EXPECT_TRUE(HasBlock(MainBody(t.c), c.block)) << "input: " << c.basic;
}

const std::string kNumF = " %f ";

// A field's width counts all its places with the point, so "##.##" gives %5.2f and "##." gives
// %3.0f. A string field between backslashes counts both of them: with two blanks inside it is
// %.4s. Plain text is escaped for C: % is doubled, a tab becomes \011, and the second of two
// question marks gets a backslash so that no trigraph forms in the generated source.
INSTANTIATE_TEST_SUITE_P(
    Print, PrintCode,
    ::testing::Values(
        CodeCase{"PRINT\n", kLineFeed},
        CodeCase{"PRINT A; B\n", Cat({Num(kNumF, "A"), Num(kNumF, "B"), kLineFeed})},
        CodeCase{"PRINT A, B\n", Cat({Num(kNumF, "A"), kTab, Num(kNumF, "B"), kLineFeed})},
        CodeCase{"PRINT \"X=\"; X\n",
                 Cat({{"  strcpy(_tmp_,\"X=\");"}, Str(" %s"), Num(kNumF, "X"), kLineFeed})},
        CodeCase{"PRINT \"USING\"\n", Cat({{"  strcpy(_tmp_,\"USING\");"}, Str(" %s"), kLineFeed})},
        CodeCase{"PRINT A$: PRINT 1\n", Cat({{"  strcpy(_tmp_,A_);"}, Str(" %s"), kLineFeed, Num(kNumF, "1")})},
        CodeCase{"PRINT A ' note\n", Cat({Num(kNumF, "A"), kLineFeed})},
        CodeCase{"PRINT A", Num(kNumF, "A")},  // ends at the end of input: no line feed
        CodeCase{"PRINT USING \"##.##\"; X\n", Cat({Num("%5.2f", "X"), kLineFeed})},
        CodeCase{"PRINT USING \"Total: ###\"; A; B\n",
                 Cat({Num("Total: %3.0f", "A"), Num("Total: %3.0f", "B"), kLineFeed})},
        CodeCase{"PRINT USING \"#.# ## ###\"; A; B; C; D\n",
                 Cat({Num("%3.1f ", "A"), Num("%2.0f ", "B"), Num("%3.0f", "C"), Num("%3.1f ", "D"), kLineFeed})},
        CodeCase{"PRINT USING \".##\"; X\n", Num("%3.2f", "X")},
        CodeCase{"PRINT USING \"##.\"; X\n", Num("%3.0f", "X")},
        CodeCase{"PRINT USING \"##\"; A, B\n", Cat({Num("%2.0f", "A"), Num("%2.0f", "B"), kLineFeed})},
        CodeCase{"PRINT USING \"[&]\"; A$\n", Cat({{"  strcpy(_tmp_,A_);"}, Str("[%s]"), kLineFeed})},
        CodeCase{"PRINT USING \"!\"; A$\n", Str("%.1s")},
        CodeCase{"PRINT USING \"\\  \\|\"; A$\n", Str("%.4s|")},
        CodeCase{"PRINT USING \"\\\\\"; A$\n", Str("%.2s")},
        CodeCase{"PRINT USING \"a\\b ##\"; X\n", Num("a\\\\b %2.0f", "X")},
        CodeCase{"PRINT USING \"_&_!##_#\"; X\n", Num("&!%2.0f#", "X")},
        CodeCase{"PRINT USING \"_\\##\"; X\n", Num("\\\\%2.0f", "X")},
        CodeCase{"PRINT USING \"##_\"; X\n", Num("%2.0f_", "X")},
        CodeCase{"PRINT USING \"##%\"; X\n", Num("%2.0f%%", "X")},
        CodeCase{"PRINT USING \"100% ##\"; X\n", Num("100%% %2.0f", "X")},
        CodeCase{"PRINT USING \"?\?=##\"; X\n", Num("?\\?=%2.0f", "X")},
        CodeCase{"PRINT USING \"a\t##\"; X\n", Num("a\\011%2.0f", "X")},
        CodeCase{"PRINT USING \"## & ##\"; A; B$; C\n",
                 Cat({Num("%2.0f ", "A"), {"  strcpy(_tmp_,B_);"}, Str("%s "), Num("%2.0f", "C")})},
        CodeCase{"PRINT #2, X\n",
                 Cat({FileBlock("2"),
                      Tested("fprintf(fdList[n-1],\" %f \",(double)(X))"),
                      Tested("fprintf(fdList[n-1],\"\\n\")"), {"    }"}})},
        CodeCase{"PRINT #1, USING \"##\"; X;\n",
                 Cat({FileBlock("1"), Tested("fprintf(fdList[n-1],\"%2.0f\",(double)(X))"), {"    }"}})},
        CodeCase{"PRINT #1,\n", Cat({FileBlock("1"), Tested("fprintf(fdList[n-1],\"\\n\")"), {"    }"}})}));

// PRINT alone writes the line feed and nothing else.
TEST(PrintAlone, OnlyTheLineFeed) {
  // The whole body of main() is compared here, not a block within it, so any extra statement makes
  // the test fail.
  Translation t = Translate("PRINT\n", {"-x"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  std::string expect;
  for (const auto& l : kLineFeed) expect += l + "\n";
  EXPECT_EQ(MainBody(t.c), expect);
}

// PRINT A; and PRINT A, leave the line open; a lone ';' prints nothing.
struct NoLineFeedCase {
  std::string basic;
  int writes;  // fprintf calls expected in main()
};

class PrintNoLineFeed : public ::testing::TestWithParam<NoLineFeedCase> {};

// The call of a tested write stands on one line that begins its if, so counting those lines counts
// the writes; the fprintf to stderr in the failure tail does not match. The second search looks
// for the end of a line feed write as spelled in the C source.
TEST_P(PrintNoLineFeed, LeavesLineOpen) {
  const NoLineFeedCase& c = GetParam();
  Translation t = Translate(c.basic, {"-x"});
  ASSERT_EQ(t.run.status, 0) << "input: " << c.basic << "\n" << t.run.err;
  std::string body = MainBody(t.c);
  int writes = 0;
  for (const auto& l : Lines(body))
    if (l.find("if(fprintf(stdout,") != std::string::npos) ++writes;
  EXPECT_EQ(writes, c.writes) << "input: " << c.basic << "\n" << body;
  EXPECT_EQ(body.find("\\n\")==EOF"), std::string::npos) << "input: " << c.basic << "\n" << body;
}

// "PRINT A," needs two writes, the number and the tab. With USING the same comma adds no tab, so
// only the number is written.
INSTANTIATE_TEST_SUITE_P(Print, PrintNoLineFeed,
                         ::testing::Values(NoLineFeedCase{"PRINT ;\n", 0}, NoLineFeedCase{"PRINT A;\n", 1},
                                           NoLineFeedCase{"PRINT A,\n", 2}, NoLineFeedCase{"PRINT A; B;\n", 2},
                                           NoLineFeedCase{"PRINT USING \"##\"; A,\n", 1}));

// WRITE: %f without blanks, strings between quotes, a comma for ',' and ';'.
const std::vector<std::string> kWriteLf = Tested("fprintf(stdout,\"\\n\")", "WRITE");
const std::vector<std::string> kWriteSep = Tested("fprintf(stdout,\",\")", "WRITE");
std::vector<std::string> WNum(const std::string& x) {
  return Tested("fprintf(stdout,\"%f\",(double)(" + x + "))", "WRITE");
}
// The two quotes and the text are three separate writes, each with its own failure tail, and _tmp_
// is emptied once after the last. The parameter out replaces stdout by fdList[n-1] for the file
// form.
std::vector<std::string> WStr(const std::string& out = "stdout") {
  return Cat({Tested("fprintf(" + out + ",\"\\\"\")", "WRITE"), Tested("fprintf(" + out + ",\"%s\",_tmp_)", "WRITE"),
              Tested("fprintf(" + out + ",\"\\\"\")", "WRITE"), {"  strcpy(_tmp_,\"\");"}});
}

// These cases run through the PrintCode fixture again; the different prefix, Write, keeps their
// test names apart from those of the Print instantiation.
INSTANTIATE_TEST_SUITE_P(
    Write, PrintCode,
    ::testing::Values(CodeCase{"WRITE\n", kWriteLf},
                      CodeCase{"WRITE A, B$\n", Cat({WNum("A"), kWriteSep, {"  strcpy(_tmp_,B_);"}, WStr(), kWriteLf})},
                      CodeCase{"WRITE A; B$\n", Cat({WNum("A"), kWriteSep, {"  strcpy(_tmp_,B_);"}, WStr(), kWriteLf})},
                      CodeCase{"WRITE \"q\"\n", Cat({{"  strcpy(_tmp_,\"q\");"}, WStr(), kWriteLf})},
                      CodeCase{"WRITE A", WNum("A")},
                      CodeCase{"WRITE #1, A\n",
                               Cat({FileBlock("1"),
                                    Tested("fprintf(fdList[n-1],\"%f\",(double)(A))", "WRITE"),
                                    Tested("fprintf(fdList[n-1],\"\\n\")", "WRITE"), {"    }"}})},
                      CodeCase{"WRITE #1, S$\n", Cat({{"  strcpy(_tmp_,S_);"}, WStr("fdList[n-1]")})}));

struct ErrCase {
  std::string basic;
  std::vector<std::string> diags;  // every report, in order
};

class PrintErrors : public ::testing::TestWithParam<ErrCase> {};

// A program with errors must leave no C file behind. The list of reports is compared as a whole,
// so an additional or repeated report fails the case just as a missing one does.
TEST_P(PrintErrors, Reports) {
  const ErrCase& c = GetParam();
  Translation t = Translate(c.basic, {"-x"});
  EXPECT_EQ(t.run.status, 1) << "input: " << c.basic;
  EXPECT_FALSE(t.c_exists) << "input: " << c.basic;
  EXPECT_EQ(Diagnostics(t.run.err), c.diags) << "input: " << c.basic;
}

const char* kNoFormat = "USING clause-Format String(a Constant) required";
const char* kNoSemicolon = "USING clause - ; missing";

// A value of the wrong type for its USING field is noticed after the expression has been read, so
// report 13 names the token that follows: for "&"; 5; 6 it is the second semicolon. For a file
// number, as in PRINT #"A", it names the value itself. The format "_#" gives 213 because the
// underscore turns its only # into plain text.
INSTANTIATE_TEST_SUITE_P(
    Print, PrintErrors,
    ::testing::Values(
        ErrCase{"PRINT USING X\n", {Diag(1, 12, kNoFormat)}},
        ErrCase{"PRINT\nPRINT USING\n", {Diag(2, 12, kNoFormat)}},
        ErrCase{"PRINT USING \"##\" X\n", {Diag(1, 12, kNoSemicolon)}},
        ErrCase{"PRINT USING \"##\", X\n", {Diag(1, 12, kNoSemicolon)}},
        ErrCase{"PRINT USING \"abc\"; X\n", {Diag(1, 213)}},
        ErrCase{"PRINT USING \"_#\"; X\n", {Diag(1, 213)}},
        ErrCase{"PRINT USING \"\"; X\n", {Diag(1, 213)}},
        ErrCase{"PRINT USING \"##\"; A$\n", {Diag(1, 13, "<END-OF-LINE>")}},
        ErrCase{"PRINT USING \"&\"; 5; 6\n", {Diag(1, 13, ";")}},
        ErrCase{"PRINT USING \"## &\"; 1; 2\n", {Diag(1, 13, "<END-OF-LINE>")}},
        ErrCase{"PRINT #1; X\n", {Diag(1, 236, ";")}},
        ErrCase{"PRINT #\"A\", X\n", {Diag(1, 13, "A")}},
        ErrCase{"PRINT #\n", {Diag(1, 252, "# or , or file-list start")}},
        ErrCase{"PRINT 1 THEN\n", {Diag(1, 251, "THEN")}},
        ErrCase{"PRINT A B\n", {Diag(1, 250), Diag(1, 251, "<END-OF-LINE>")}},
        ErrCase{"PRINT ,\n", {Diag(1, 250)}},
        ErrCase{"PRINT A,,B\n", {Diag(1, 250)}}));

// Unlike PRINT, WRITE can't end in a separator: after a comma or semicolon another item must
// follow, so the end of the line is reported as 252.
INSTANTIATE_TEST_SUITE_P(Write, PrintErrors,
                         ::testing::Values(ErrCase{"WRITE A,\n", {Diag(1, 252, "<END-OF-LINE>")}},
                                           ErrCase{"WRITE A;\n", {Diag(1, 252, "<END-OF-LINE>")}},
                                           ErrCase{"WRITE A, ,B\n", {Diag(1, 250), Diag(1, 252, ",")}},
                                           ErrCase{"WRITE 1 THEN\n", {Diag(1, 251, "THEN")}},
                                           ErrCase{"WRITE A B\n", {Diag(1, 250), Diag(1, 251, "<END-OF-LINE>")}},
                                           ErrCase{"WRITE #1; A\n", {Diag(1, 236, ";")}},
                                           ErrCase{"WRITE #A$, 1\n", {Diag(1, 13, "A_")}}));

// A token read and handed back is declared only when it is a new variable:
// a literal that spells a label or a declared name changes nothing.
TEST(PrintDeclares, OnlyNewVariables) {
  // The literal 10 spells the label of its own line and "X" spells a declared variable, while Y
  // and Z first appear as items of PRINT and WRITE.
  Translation t = Translate("10 PRINT 10\nX = 1: PRINT \"X\"\nPRINT Y\nWRITE Z\n", {"-x"});
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  int x = 0, y = 0, z = 0;
  for (const auto& l : Lines(t.c)) {
    // rfind with position 0 tests only the start of the line, and the blank after the name keeps
    // longer names from matching. A count of 0 would mean a missing declaration, 2 a duplicate
    // one.
    if (l.rfind("double X ", 0) == 0) ++x;
    if (l.rfind("double Y ", 0) == 0) ++y;
    if (l.rfind("double Z ", 0) == 0) ++z;
  }
  EXPECT_EQ(x, 1) << t.c;
  EXPECT_EQ(y, 1) << t.c;
  EXPECT_EQ(z, 1) << t.c;
}

// FmtConv directly: every item's C format and the position of the next field.
struct FmtStep {
  std::string conv;
  // In the table below, 258 goes with the # fields and 259 with the string fields &, ! and the
  // backslash pair.
  int type;
  int next;
};
struct FmtCase {
  std::string format;
  std::vector<FmtStep> steps;
};

class FmtConvTable : public ::testing::TestWithParam<FmtCase> {};

TEST_P(FmtConvTable, Converts) {
  const FmtCase& c = GetParam();
  ResetState();
  int ptr = 0;
  for (size_t i = 0; i < c.steps.size(); ++i) {
    std::string t;
    int type = 0;
    // The format is passed from the current field on, yet ptr comes back as an offset from the
    // start of the whole format. In "#.# ## ###" the call at offset 4 returns 7, not 3. After the
    // last field it returns 0, which starts the format over.
    ASSERT_EQ(FmtConv(c.format.c_str() + ptr, t, &type, &ptr), 0) << "format: " << c.format << " item " << i;
    EXPECT_EQ(t, c.steps[i].conv) << "format: " << c.format << " item " << i;
    EXPECT_EQ(type, c.steps[i].type) << "format: " << c.format << " item " << i;
    EXPECT_EQ(ptr, c.steps[i].next) << "format: " << c.format << " item " << i;
  }
}

// Text before the first field is joined to that field and text after a field to the field it
// follows. In "x&y!z" the first item therefore takes "x%sy" and moves to offset 3, and the second
// takes "%.1sz" and returns to 0.
INSTANTIATE_TEST_SUITE_P(
    Print, FmtConvTable,
    ::testing::Values(
        FmtCase{"##.##", {{"%5.2f", 258, 0}}},
        FmtCase{"#.# ## ###", {{"%3.1f ", 258, 4}, {"%2.0f ", 258, 7}, {"%3.0f", 258, 0}, {"%3.1f ", 258, 4}}},
        FmtCase{"Total: ###", {{"Total: %3.0f", 258, 0}, {"Total: %3.0f", 258, 0}}},
        FmtCase{"x&y!z", {{"x%sy", 259, 3}, {"%.1sz", 259, 0}}},
        FmtCase{"\\ \\\\\\", {{"%.3s", 259, 3}, {"%.2s", 259, 0}}},
        FmtCase{"(###) [.#]", {{"(%3.0f) [", 258, 7}, {"%2.1f]", 258, 0}}}));

TEST(PrintFmtConv, NoFieldIs213) {
  ResetState();
  ::testing::internal::CaptureStderr();
  int ptr = 0, type = 0;
  std::string t;
  // The underscore makes the # plain text, so the format holds no field at all. FmtConv returns -1
  // and reports the error itself, which is why stderr is captured around the call.
  EXPECT_EQ(FmtConv("just text_#", t, &type, &ptr), -1);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Diagnostics(err), std::vector<std::string>{Diag(1, 213)});
  EXPECT_EQ(diag.errcount, 1u);
}

// The longest format: 254 characters whose lone backslashes all double.
TEST(PrintFmtConv, LongestFormatDoublesEveryBackslash) {
  ResetState();
  std::string f = "##";
  std::string expect = "%2.0f";
  // Each pair adds two characters to the format but three to the expected text, so 254 characters
  // grow to 5 + 126 * 3 = 383. The converted text can thus be much longer than its source.
  for (int i = 0; i < 126; ++i) {
    f += "\\a";
    expect += "\\\\a";
  }
  ASSERT_EQ(f.size(), 254u);
  int ptr = 0, type = 0;
  std::string t;
  ASSERT_EQ(FmtConv(f.c_str(), t, &type, &ptr), 0);
  EXPECT_EQ(t, expect);
  EXPECT_EQ(ptr, 0);
}

}  // namespace
