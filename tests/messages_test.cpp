// Every diagnostic's text, written out literally: the other suites build
// their expected lines from the translator's own message table (Diag() in
// the harness), so this table is what catches a changed or lost message.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "diag/diag.h"
#include "harness.h"

namespace {

// Checks the error messages in both directions and then in use. The table below pairs message
// numbers with their literal text; one test looks each pair up through ErrorText(), the next walks
// a range of numbers to show that those outside the table have no text. The last test runs the
// translator on short faulty programs and compares the first diagnostic, so it also covers the
// line number and the token put in for %s. A new or reworded message needs its row here changed
// too.
struct MessageCase {
  int number;
  const char* text;  // %s stands for the shown token
};

// The tests look rows up by number, so their order has no effect. Gaps count as well: 203 and 229
// have no row, so ErrorText() must return null for them.
const MessageCase kMessages[] = {
    {2, "Invalid symbol(%s)"},
    {12, "%s"},
    {13, "Type Mismatch near %s"},
    {24, "This builtin is yet to be implemented"},
    {201, "READ/RESTORE without DATA"},
    {202, "Block IF without END IF"},
    {204, "END IF without IF"},
    {205, "%s should occur first in line"},
    {206, "ELSE without IF"},
    {207, "')' required near %s"},
    {208, "'(' required near %s"},
    {209, "%s - Wrong number of dimensions"},
    {210, "DIM statement - Max. dimensions exceeded"},
    {211, "Invalid subscript in DIM statement"},
    {212, "Fractions illegal in DIM statement"},
    {213, "Invalid Format String"},
    {214, "Too Many Arguments"},
    {215, "%s-Duplicate Definition"},
    {216, "VAR. illegal in DIM statement"},
    {217, "%s: Argument Count Mismatch"},
    {218, "EXIT FOR not within FOR ... NEXT"},
    {219, "EXIT DO not within DO ... LOOP"},
    {220, "DO without LOOP"},
    {221, "LOOP without DO"},
    {222, "Library File LIB.DAT corrupted"},
    {223, "Loop nested too deeply"},
    {224, "WEND without WHILE"},
    {225, "WHILE without WEND"},
    {226, "Illegal operator in expression"},
    {227, "Domain Error"},
    {228, "Division by zero"},
    {230, "Expression too complex"},
    {231, "Label of GOTO referred in GOSUB statement"},
    {232, "Expression incomplete"},
    {233, "Index variable already in use"},
    {234, "NEXT without FOR"},
    {235, "FOR without NEXT"},
    {236, " , Missing near %s"},
    {237, "Invalid Builtin Function"},
    {238, "Mismatch in ( and )"},
    {239, "Illegal operator in String Expression"},
    {240, "KEYWORD Missing near %s"},
    {241, "Expected proper SEPARATOR"},
    {242, "Expected VARIABLE near %s"},
    {243, "Expected assignment operator '=' near %s"},
    {244, "Label not defined -> %s"},
    {245, "Label Expected"},
    {246, "Statement Expected near %s"},
    {247, "Duplicate Label"},
    {248, "Symbol Table Full"},
    {249, "Out of memory"},
    {250, "Syntax Error"},
    {251, "End of statement expected near %s"},
    {252, "Expression Expected near %s"},
    {253, "Missing string delimiter \""},
    {254, "String Too Long"},
    {255, "Token/Identifier Too Large"},
};

TEST(Messages, EveryNumberHasItsText) {
  for (const MessageCase& m : kMessages) {
    const char* text = ErrorText(m.number);
    // A missing message ends the test here, before its text is compared; a wrong text below is
    // only recorded, and the loop goes on to the other rows.
    ASSERT_NE(text, nullptr) << m.number;
    EXPECT_STREQ(text, m.text) << m.number;
  }
}

TEST(Messages, NoOtherNumberHasOne) {
  std::set<int> known;
  for (const MessageCase& m : kMessages) known.insert(m.number);
  // The table runs from 2 to 255, so this range tries negative numbers, zero, the gaps between
  // rows and the numbers above the last one, up to 399.
  for (int n = -5; n < 400; ++n)
    if (!known.count(n)) {
      EXPECT_EQ(ErrorText(n), nullptr) << n;
    }
}

// A few reports as the user sees them, with the shown token filled in.
TEST(Messages, ReportsAsPrinted) {
  struct Report {
    const char* basic;
    const char* line;
  };
  // The blank first line in the IF case still counts, which is why its report says Line-2. That
  // text is message 205 with IF in place of %s.
  const Report reports[] = {
      {"X = \"A\"\n", "Line-1:Error:Type Mismatch near <END-OF-LINE>"},
      {"CLS 2\n", "Line-1:Error:End of statement expected near 2"},
      {"GOTO\n", "Line-1:Error:Label Expected"},
      {"DIM A(2.5)\n", "Line-1:Error:Fractions illegal in DIM statement"},
      {"DO X\n", "Line-1:Error:KEYWORD Missing near DO"},
      {"\n10 X = 1: IF X THEN\n", "Line-2:Error:IF should occur first in line"},
      {"PRINT \"abc\n", "Line-1:Error:Missing string delimiter \""},
      {"GOSUB 10\n", "Line-1:Error:Label not defined -> 10"},
  };
  for (const Report& r : reports) {
    Translation t = Translate(r.basic, {"-x"});
    std::vector<std::string> d = Diagnostics(t.run.err);
    // front() on an empty vector is undefined, so a program without any diagnostic has to stop the
    // test first.
    ASSERT_FALSE(d.empty()) << r.basic;
    // Only the first report is compared; further ones after it don't fail the test.
    EXPECT_EQ(d.front(), r.line) << r.basic;
  }
}

}  // namespace
