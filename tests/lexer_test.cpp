// The lexer, symbol table, keyword table, diagnostics and indentation,
// exercised in-process: token classes and texts for source snippets, hash
// slots and probing, the installed vocabulary, and the report formats.
#include <cstdint>
#include <cstring>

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

// A fresh translator state reading `text` as its source.
class Lexing : public ::testing::Test {
 protected:
  // Starts from an empty state on each call, so a test may call it in a loop. init() puts the
  // vocabulary back after the reset. lexer fields and symbols a test sets by hand must come after
  // this call, or they are wiped. With at_line_start at 0 a leading number is a plain number;
  // nonzero makes it a label definition. A failed ASSERT here leaves only this helper, not the
  // calling test.
  void Source(const std::string& text, unsigned at_line_start = 0) {
    ResetState();
    init();
    dir_.write("src.bas", text);
    ASSERT_TRUE(lexer.fin.open(dir_.file("src.bas").c_str()));
    lexer.linestart = at_line_start;
  }
  // Closes the source before the fixture, and dir_ with it, is destroyed.
  void TearDown() override { lexer.fin.close(); }
  TempDir dir_;
};

// One result of lex(): a TOK_ class or, for a single-character token, its character code; 0 is the
// end of the input and -1 an error.
struct Tok {
  int cls;
  std::string text;
};

// Collects tokens up to and including the first 0 or -1. The text is copied each time because the
// next lex() writes over lexer.word.
std::vector<Tok> AllTokens() {
  std::vector<Tok> out;
  // The bound keeps a lexer that never reports the end from hanging the test; the size check in
  // the caller then fails.
  for (int i = 0; i < 50; ++i) {
    int t = lex();
    out.push_back({t, lexer.word});
    if (t <= 0) break;
  }
  return out;
}

struct LexCase {
  std::string input;
  std::vector<Tok> tokens;  // up to and including the final 0 or -1
};

class LexTable : public Lexing, public ::testing::WithParamInterface<LexCase> {};

// Error cases write a report while lexing; it is captured and dropped here, since
// LimitErrorsNameTheirNumber checks the wording. The sizes are asserted first so that the loop can
// index both lists.
TEST_P(LexTable, Tokens) {
  const LexCase& c = GetParam();
  Source(c.input);
  ::testing::internal::CaptureStderr();
  auto got = AllTokens();
  ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(got.size(), c.tokens.size()) << "input: [" << c.input << "]";
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].cls, c.tokens[i].cls) << "input: [" << c.input << "] token " << i;
    // The text left in lexer.word after the end or an error is not part of the contract, so it is
    // not compared.
    if (c.tokens[i].cls > 0) {
      EXPECT_EQ(got[i].text, c.tokens[i].text) << "input: [" << c.input << "] token " << i;
    }
  }
}

// The longest string the lexer accepts. The table adds one more character, 255 in all, and expects
// -1.
const std::string k254(254, 'x');

// Names and numbers may have ten characters, a name's $ included: ABCDEFGHI$ passes and
// ABCDEFGHIJ$ fails. REM takes the letters joined to it, yet the limit still counts them, so
// REMABCDEFGH is an error. Bytes above 127 come back as positive codes: 0xff must be 255, not -1,
// which would read as an error. Names are folded to upper case, so getstr in a source is an
// ordinary variable and never meets the builtin stored in lower case.
INSTANTIATE_TEST_SUITE_P(
    Lexer, LexTable,
    ::testing::Values(
        LexCase{"ABCDEFGHIJ", {{TOK_NUMVAR, "ABCDEFGHIJ"}, {0, ""}}},
        LexCase{"ABCDEFGHI$", {{TOK_STRVAR, "ABCDEFGHI$"}, {0, ""}}},
        LexCase{"ABCDEFGHIJK", {{-1, ""}}},
        LexCase{"ABCDEFGHIJ$", {{-1, ""}}},
        LexCase{"A$B", {{TOK_STRVAR, "A$"}, {TOK_NUMVAR, "B"}, {0, ""}}},
        LexCase{"A_B", {{TOK_NUMVAR, "A"}, {'_', "_"}, {TOK_NUMVAR, "B"}, {0, ""}}},
        LexCase{"a.b", {{TOK_NUMVAR, "A"}, {TOK_NUMBER, "."}, {TOK_NUMVAR, "B"}, {0, ""}}},
        LexCase{"print x", {{TOK_STATEMENT, "PRINT"}, {TOK_NUMVAR, "X"}, {0, ""}}},
        LexCase{"REMARK", {{TOK_STATEMENT, "REM"}, {0, ""}}},
        LexCase{"REMABCDEFG", {{TOK_STATEMENT, "REM"}, {0, ""}}},
        LexCase{"REMABCDEFGH", {{-1, ""}}},
        LexCase{"1.2.3", {{TOK_NUMBER, "1.2"}, {TOK_NUMBER, ".3"}, {0, ""}}},
        LexCase{"5. .", {{TOK_NUMBER, "5."}, {TOK_NUMBER, "."}, {0, ""}}},
        LexCase{"1E5", {{TOK_NUMBER, "1"}, {TOK_NUMVAR, "E5"}, {0, ""}}},
        LexCase{"1234567890", {{TOK_NUMBER, "1234567890"}, {0, ""}}},
        LexCase{"12345678901", {{-1, ""}}},
        LexCase{"<>", {{TOK_NE, "!="}, {0, ""}}},
        LexCase{"!=", {{TOK_NE, "!="}, {0, ""}}},
        LexCase{"<>=", {{TOK_LE, "<="}, {0, ""}}},
        LexCase{"<= < >= > !", {{TOK_LE, "<="}, {TOK_LT, "<"}, {TOK_GE, ">="}, {TOK_GT, ">"}, {'!', "!"}, {0, ""}}},
        LexCase{"=<", {{'=', "="}, {TOK_LT, "<"}, {0, ""}}},
        LexCase{"+-*/\\^", {{TOK_ADDOP, "+"}, {TOK_ADDOP, "-"}, {TOK_MULOP, "*"}, {TOK_MULOP, "/"},
                            {TOK_MULOP, "\\"}, {TOK_MULOP, "^"}, {0, ""}}},
        LexCase{"a or b and not c mod d", {{TOK_NUMVAR, "A"}, {TOK_MULOP, "OR"}, {TOK_NUMVAR, "B"},
                                           {TOK_MULOP, "AND"}, {TOK_ADDOP, "NOT"}, {TOK_NUMVAR, "C"},
                                           {TOK_MULOP, "MOD"}, {TOK_NUMVAR, "D"}, {0, ""}}},
        LexCase{"\"a b\"\n", {{TOK_STRING, "a b"}, {'\n', "\n"}, {0, ""}}},
        LexCase{"\"" + k254 + "\"", {{TOK_STRING, k254}, {0, ""}}},
        LexCase{"\"" + k254 + "y\"", {{-1, ""}}},
        LexCase{"\"abc\nX", {{-1, ""}}},
        LexCase{"\"abc", {{-1, ""}}},
        LexCase{"\t \r:,;()#'", {{':', ":"}, {',', ","}, {';', ";"}, {'(', "("}, {')', ")"}, {'#', "#"},
                                 {'\'', "'"}, {0, ""}}},
        LexCase{"\xff\xc3", {{0xff, "\xff"}, {0xc3, "\xc3"}, {0, ""}}},
        LexCase{"THEN getstr GETSTR", {{TOK_KEYWORD, "THEN"}, {TOK_NUMVAR, "GETSTR"}, {TOK_NUMVAR, "GETSTR"},
                                       {0, ""}}}));

TEST_F(Lexing, NulByteInTheMiddleEndsTheInput) {
  // The explicit length is needed: without it the string would be built only up to the NUL and Y
  // would never be in the file.
  Source(std::string("X\0Y", 3));
  EXPECT_EQ(lex(), TOK_NUMVAR);
  EXPECT_EQ(lex(), 0);
}

TEST_F(Lexing, LimitErrorsNameTheirNumber) {
  struct Case {
    std::string input;
    std::string report;
  } cases[] = {
      {"ABCDEFGHIJK", "\nLine-1:Error:Token/Identifier Too Large"},
      {"123456789012", "\nLine-1:Error:Token/Identifier Too Large"},
      {"\"abc", "\nLine-1:Error:Missing string delimiter \""},
      {"\"" + std::string(255, 'q') + "\"", "\nLine-1:Error:String Too Long"},
  };
  for (const auto& c : cases) {
    Source(c.input);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(lex(), -1) << c.input;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.report) << c.input;
  }
}

// The error does not consume the line end, so a caller can still find the end of the broken
// statement and go on with the next line.
TEST_F(Lexing, UnterminatedStringLeavesTheLineEnd) {
  Source("\"abc\nX");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(lex(), -1);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lex(), '\n');
  EXPECT_EQ(lex(), TOK_NUMVAR);
}

TEST_F(Lexing, NumberFirstOnLineDefinesLabel) {
  Source("100 100", 1);
  // Set after Source(), which resets it. A label defined before any reference stores its line
  // negated, here -4.
  lexer.lincount = 4;
  EXPECT_EQ(lex(), TOK_LABEL);
  int slot = lookup("100");
  ASSERT_GE(slot, 0);
  EXPECT_EQ(symtab[slot].u.ival, -4);
  // The same digits are now a number: only linestart decides between the two classes.
  lexer.linestart = 0;
  EXPECT_EQ(lex(), TOK_NUMBER);
}

TEST_F(Lexing, BlanksBeforeALabelDoNotMatter) {
  for (const char* text : {" 100", "\t100", " \t \r100"}) {
    Source(text, 1);
    EXPECT_EQ(lex(), TOK_LABEL) << "input: [" << text << "]";
    EXPECT_STREQ(lexer.word, "100") << "input: [" << text << "]";
  }
}

TEST_F(Lexing, LabelDefinedTwiceIsError247) {
  Source("100\n100", 1);
  EXPECT_EQ(lex(), TOK_LABEL);
  EXPECT_EQ(lex(), '\n');
  lexer.linestart = 1;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(lex(), -1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nLine-1:Error:Duplicate Label");
}

TEST_F(Lexing, ForwardReferencedLabelIsCompletedByItsDefinition) {
  Source("010", 1);
  instal("010", TOK_GOSUBLABEL, 3);
  EXPECT_EQ(lex(), TOK_LABEL);
  int slot = lookup("010");
  EXPECT_EQ(symtab[slot].u.ival, 0);
  EXPECT_EQ(symtab[slot].type, TOK_GOSUBLABEL);  // a GOSUB target keeps its class
  EXPECT_LT(lookup("10"), 0);                     // labels compare as text
}

TEST_F(Lexing, VariableGetsItsLineAtTheSecondMeeting) {
  Source("Q\nQ");
  lexer.lincount = 3;
  EXPECT_EQ(lex(), TOK_NUMVAR);
  EXPECT_EQ(lexer.AlreadyDefined, 0);
  EXPECT_EQ(symtab[lookup("Q")].u.ival, 0);
  lex();
  lexer.lincount = 7;
  EXPECT_EQ(lex(), TOK_NUMVAR);
  EXPECT_EQ(lexer.AlreadyDefined, 1);
  EXPECT_EQ(symtab[lookup("Q")].u.ival, 7);
}

// A token handed back with unlex() is the next lex()'s, class and text as
// they were, and the source goes on after it.
TEST_F(Lexing, HandedBackTokenComesBackAsItWas) {
  // Each source ends in a 1, to show that reading resumes right after the returned token and that
  // nothing is skipped or read twice.
  const std::vector<std::pair<std::string, Tok>> cases = {
      {"\"A B\" 1", {TOK_STRING, "A B"}}, {"<= 1", {TOK_LE, "<="}}, {"12.5 1", {TOK_NUMBER, "12.5"}},
      {"PRINT 1", {TOK_STATEMENT, "PRINT"}}, {"X$ 1", {TOK_STRVAR, "X$"}}, {"\n1", {'\n', "\n"}},
  };
  for (const auto& c : cases) {
    Source(c.first);
    int tok = lex();
    ASSERT_EQ(tok, c.second.cls) << c.first;
    int slot = lexer.slot;
    unlex(tok);
    // Overwrites the shared buffer, so the text can come back only from what unlex() saved.
    std::strcpy(lexer.word, "other");
    EXPECT_EQ(lex(), c.second.cls) << c.first;
    EXPECT_EQ(std::string(lexer.word), c.second.text) << c.first;
    EXPECT_EQ(lexer.slot, slot) << c.first;
    EXPECT_EQ(lex(), TOK_NUMBER) << c.first;
    EXPECT_EQ(std::string(lexer.word), "1") << c.first;
  }
}

// A new variable handed back stays new (the statement that reads it
// declares it); one declared meanwhile, or one met before, comes back met.
TEST_F(Lexing, HandedBackNameComesBackMetOnceDeclared) {
  Source("A A B");
  EXPECT_EQ(lex(), TOK_NUMVAR);
  unlex(TOK_NUMVAR);
  // Spoils the flag, so the 0 expected below must be set by lex(). Coming back is not a second
  // meeting: the value stays 0 as well.
  lexer.AlreadyDefined = 1;
  EXPECT_EQ(lex(), TOK_NUMVAR);
  EXPECT_EQ(lexer.AlreadyDefined, 0);
  EXPECT_EQ(symtab[lookup("A")].u.ival, 0);
  EXPECT_EQ(lex(), TOK_NUMVAR);  // the second A
  unlex(TOK_NUMVAR);
  EXPECT_EQ(lex(), TOK_NUMVAR);
  EXPECT_EQ(lexer.AlreadyDefined, 1);
  EXPECT_EQ(lex(), TOK_NUMVAR);  // B, declared before it comes back
  unlex(TOK_NUMVAR);
  // A nonzero value is what marks a name as declared, so the returned B now reports
  // AlreadyDefined.
  symtab[lookup("B")].u.ival = 4;
  EXPECT_EQ(lex(), TOK_NUMVAR);
  EXPECT_EQ(lexer.AlreadyDefined, 1);
}

// A token filter sees every token lex() returns, a handed-back one too;
// what it made of a name comes back as it made it.
int NameAsColon(int tok) {
  // Other tokens pass unchanged. For a name both the text and the class are replaced, since
  // callers read the two together.
  if (tok != TOK_NUMVAR) return tok;
  std::strcpy(lexer.word, ":");
  return ':';
}

TEST_F(Lexing, TokenFilterSeesHandedBackTokens) {
  Source("A 1");
  EXPECT_EQ(lex(), TOK_NUMVAR);
  unlex(TOK_NUMVAR);
  // SetTokenFilter returns the filter it replaces, null when there was none. A was handed back
  // before the filter was set and is still filtered on its way out.
  EXPECT_EQ(SetTokenFilter(NameAsColon), nullptr);
  EXPECT_EQ(lex(), ':');
  EXPECT_EQ(std::string(lexer.word), ":");
  unlex(':');
  // With the filter gone the token is still a colon, so unlex() kept the changed token and not the
  // name it was made from.
  EXPECT_EQ(SetTokenFilter(nullptr), NameAsColon);
  EXPECT_EQ(lex(), ':');
  EXPECT_EQ(std::string(lexer.word), ":");
  EXPECT_EQ(lex(), TOK_NUMBER);
}

// ---------------------------------------------------------------------------
// Symbol table.

// An independent computation of the 16-bit folding hash.
int16_t Fold(const std::string& s) {
  uint32_t h = 0;
  // Works from the last character to the first, keeping 16 bits at each step. For AB: 66, then 66
  // * 257 + 65 = 17027.
  for (size_t i = s.size(); i > 0; --i) h = (h * 257u + static_cast<unsigned char>(s[i - 1])) & 0xFFFFu;
  // Values above 32767 turn negative: REM folds to 57316, which becomes -8220.
  return static_cast<int16_t>(h);
}

// The home slot is the size of the fold modulo 2411: AB gives 17027 % 2411 = 150, and REM gives
// 8220 % 2411 = 987, its sign dropped.
TEST(SymbolTable, HomeSlots) {
  EXPECT_EQ(transformid("A"), 65);
  EXPECT_EQ(transformid("AB"), 150);
  EXPECT_EQ(Fold("REM"), -8220);
  EXPECT_EQ(transformid("REM"), 987);
  EXPECT_EQ(transformid("PRINT"), 844);
}

// -32768 has no positive counterpart in 16 bits, so the sign must be dropped in a wider type:
// 32768 % 2411 = 1425. Negating in 16 bits would leave it negative and give an index below zero.
TEST(SymbolTable, MostNegativeFoldLandsIn1425) {
  std::string found;
  const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$";
  // Tries four-character names, 37^4 or about 1.9 million, against 65536 possible folds, and keeps
  // the first hit.
  for (char a : chars)
    for (char b : chars)
      for (char c : chars)
        for (char d : chars) {
          std::string s{a, b, c, d};
          if (found.empty() && Fold(s) == -32768) found = s;
        }
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(transformid(found.c_str()), 1425) << found;
}

// Names that share one home slot.
std::vector<std::string> Colliding(int count) {
  // Groups names by home slot until one group has `count` names. There are 26 * 26 * 10 = 6760
  // candidates for 2411 slots, so some slot gets at least three. If no group is large enough the
  // result is empty, which the caller must check.
  std::map<int, std::vector<std::string>> by_slot;
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char b = 'A'; b <= 'Z'; ++b)
      for (char c = '0'; c <= '9'; ++c) {
        std::string s{'Q', a, b, c};
        auto& v = by_slot[transformid(s.c_str())];
        v.push_back(s);
        if (static_cast<int>(v.size()) == count) return v;
      }
  return {};
}

TEST(SymbolTable, QuadraticProbingRevisitsHomeFirst) {
  // No init() here: keywords in the table could occupy the slots the test predicts.
  ResetState();
  auto names = Colliding(3);
  ASSERT_EQ(names.size(), 3u);
  int home = transformid(names[0].c_str());
  // The n-th probe lies n * n past the home slot, wrapping at the table's end: offsets 0, 1 and 4
  // for three names that collide.
  EXPECT_EQ(instal(names[0].c_str(), TOK_NUMVAR, 0), home);
  EXPECT_EQ(instal(names[1].c_str(), TOK_NUMVAR, 0), (home + 1) % SYMTAB_SIZE);
  EXPECT_EQ(instal(names[2].c_str(), TOK_NUMVAR, 0), (home + 4) % SYMTAB_SIZE);
  for (const auto& n : names) EXPECT_GE(lookup(n.c_str()), 0) << n;
  // The square does not fit in 16 bits: 2410 + 1449616 = 1452026, and modulo 2411 that is slot
  // 604.
  EXPECT_EQ(generatenewindex(2410, 1204), static_cast<int>((2410L + 1204L * 1204L) % 2411));
}

TEST(SymbolTable, InstallingAgainKeepsClassAndText) {
  ResetState();
  init();
  int slot = lookup("PRINT");
  ASSERT_GE(slot, 0);
  // Kept to compare addresses below: installing a known name must not replace its stored text,
  // only its value.
  char* text = symtab[slot].name;
  EXPECT_EQ(instal("PRINT", TOK_NUMVAR, 99), slot);
  EXPECT_EQ(symtab[slot].type, TOK_STATEMENT);
  EXPECT_EQ(symtab[slot].name, text);
  EXPECT_EQ(symtab[slot].u.ival, 99);
}

// The table compares names exactly; folding to upper case is the lexer's work, done before a
// lookup.
TEST(SymbolTable, EmptyNameAndCaseSensitivity) {
  ResetState();
  EXPECT_EQ(lookup(""), -1);
  instal("A", TOK_NUMVAR, 0);
  EXPECT_GE(lookup("A"), 0);
  EXPECT_EQ(lookup("a"), -1);
}

TEST(SymbolTable, FullProbeSequenceGivesMinusOne) {
  ResetState();
  int home = transformid("A");
  // Occupy every slot that A's probe sequence can reach.
  for (int i = 0; i <= MAX_PROBE; ++i) {
    int slot = generatenewindex(home, i);
    // Different probe numbers can lead to the same slot, so one that is already filled is left as
    // it is.
    if (!symtab[slot].name) {
      symtab[slot].name = estrdup("#");
      symtab[slot].type = TOK_LABEL;
    }
  }
  // With no free slot and no match in reach, all three calls answer -1, so callers of instal()
  // must check its result before using it as an index.
  EXPECT_EQ(hash("A"), -1);
  EXPECT_EQ(instal("A", TOK_NUMVAR, 0), -1);
  EXPECT_EQ(lookup("A"), -1);
}

// ---------------------------------------------------------------------------
// Keyword and builtin table.

struct Word {
  const char* name;
  int type;
  // The expected u.ival: in the words below positive for statements, negative for builtins, and 0
  // for keywords and operators.
  int value;
};

TEST(KeywordTable, InstalledWordsHaveTheirClassAndValue) {
  ResetState();
  init();
  const Word words[] = {
      {"REM", TOK_STATEMENT, 1},   {"PRINT", TOK_STATEMENT, 13}, {"CHAIN", TOK_STATEMENT, 42},
      {"ENDIF", TOK_STATEMENT, 39}, {"USING", TOK_KEYWORD, 0},   {"UNTIL", TOK_KEYWORD, 0},
      {"ABS", TOK_BUILTIN, -1},    {"getstr", TOK_BUILTIN, -22}, {"FREEFILE", TOK_BUILTIN, -49},
      {"ENVIRON$", TOK_BUILTIN, -40}, {"OR", TOK_MULOP, 0},      {"NOT", TOK_ADDOP, 0},
      {"MOD", TOK_MULOP, 0},       {"ERR", TOK_NUMVAR, 1},       {"COMMAND$", TOK_STRVAR, 0},
  };
  for (const auto& w : words) {
    int slot = lookup(w.name);
    ASSERT_GE(slot, 0) << w.name;
    EXPECT_EQ(symtab[slot].type, w.type) << w.name;
    EXPECT_EQ(symtab[slot].u.ival, w.value) << w.name;
  }
  EXPECT_EQ(lookup("GETSTR"), -1);
  // Counts the occupied slots of the whole table, so adding or removing a word in init() means
  // changing the total here, even if the word is not listed above.
  int count = 0;
  for (const auto& s : SymbolSlots()) count += s.name != nullptr;
  EXPECT_EQ(count, 103);
}

// ---------------------------------------------------------------------------
// Diagnostics.

TEST(Diagnostics, ReportFormats) {
  ResetState();
  struct Case {
    int number;
    std::string token;
    std::string report;
  } cases[] = {
      {252, "\n", "\nLine-5:Error:Expression Expected near <END-OF-LINE>"},
      {251, "\r", "\nLine-5:Error:End of statement expected near <END-OF-LINE>"},
      {246, "THEN", "\nLine-5:Error:Statement Expected near THEN"},
      {246, "", "\nLine-5:Error:Statement Expected near "},
      {12, "USING clause - ; missing", "\nLine-5:Error:USING clause - ; missing"},
      {236, "X", "\nLine-5:Error: , Missing near X"},
      {2, "%s%n", "\nLine-5:Error:Invalid symbol(%s%n)"},
      {999, "X", "\nLine-5:Error:"},
  };
  lexer.lincount = 5;
  for (const auto& c : cases) {
    // The token goes in as an argument, never as the format, because one case is itself "%s%n";
    // error() has to print it literally too.
    std::snprintf(lexer.word, sizeof lexer.word, "%s", c.token.c_str());
    unsigned before = diag.errcount;
    ::testing::internal::CaptureStderr();
    error(c.number);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.report) << c.number;
    // The count rises for 999 as well, a number that has no message and prints only the line
    // header.
    EXPECT_EQ(diag.errcount, before + 1);
  }
  EXPECT_STREQ(lexer.word, "X");
}

// Warnings have their own counter, so a warning alone does not raise errcount.
TEST(Diagnostics, WarningShowsWordUnchanged) {
  ResetState();
  lexer.lincount = 40;
  std::strcpy(lexer.word, "100");
  ::testing::internal::CaptureStderr();
  warning("Label Not Used");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nLine-40:Warning : Label Not Used -> 100");
  EXPECT_EQ(diag.wrncount, 1u);
  EXPECT_EQ(diag.errcount, 0u);
}

TEST(Diagnostics, EveryNumberOfTheTableHasAMessage) {
  const int numbers[] = {2,   12,  13,  24,  201, 202, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213,
                         214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 230,
                         231, 232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246,
                         247, 248, 249, 250, 251, 252, 253, 254, 255};
  for (int n : numbers) EXPECT_NE(ErrorText(n), nullptr) << n;
  // 203 and 229 are gaps in the numbering, and ErrorText() answers null for them, so its result
  // needs a check before use.
  EXPECT_EQ(ErrorText(203), nullptr);
  EXPECT_EQ(ErrorText(229), nullptr);
}

// ---------------------------------------------------------------------------
// Indentation and C literals.

TEST(Emission, IndentStopsAt255) {
  ResetState();
  // Each level adds two blanks, so 127 levels give 254. The next call has room for only one blank
  // and later ones add nothing. DeIndent() always takes two, so from 255 it goes to 253, and at 0
  // it stays there.
  for (int i = 0; i < 127; ++i) SetIndent();
  EXPECT_EQ(std::strlen(out.indent), 254u);
  SetIndent();
  EXPECT_EQ(std::strlen(out.indent), 255u);
  SetIndent();
  EXPECT_EQ(std::strlen(out.indent), 255u);
  DeIndent();
  EXPECT_EQ(std::strlen(out.indent), 253u);
  for (int i = 0; i < 200; ++i) DeIndent();
  EXPECT_EQ(std::strlen(out.indent), 0u);
  EXPECT_EQ(std::string(out.indent).find_first_not_of(' '), std::string::npos);
}

// A question mark that follows another is escaped, so that C cannot read the pair as the start of
// a trigraph. Control characters become three-digit octal escapes, the longest C accepts, so a
// digit after one is not drawn into it. Percent signs stay single.
TEST(Emission, LiteralsKeepTheirValue) {
  EXPECT_EQ(CLiteral("C:\\WORK"), "C:\\\\WORK");
  EXPECT_EQ(CLiteral("say \"hi\""), "say \\\"hi\\\"");
  EXPECT_EQ(CLiteral("what?\?/"), "what?\\?/");
  EXPECT_EQ(CLiteral("?\?\?="), "?\\?\\?=");
  EXPECT_EQ(CLiteral("a\tb\rc"), "a\\011b\\015c");
  EXPECT_EQ(CLiteral("%d 100%"), "%d 100%");
}

// Leading zeros are dropped because C would read 010 as octal 8 and reject 08. Whole numbers above
// 2147483647, the largest 32-bit int, get .0 and so become double constants; a number that has a
// point already needs no suffix.
TEST(Emission, NumbersInDecimalForm) {
  EXPECT_EQ(CNumber("010"), "10");
  EXPECT_EQ(CNumber("08"), "8");
  EXPECT_EQ(CNumber("0"), "0");
  EXPECT_EQ(CNumber("000"), "0");
  EXPECT_EQ(CNumber("00.5"), "0.5");
  EXPECT_EQ(CNumber("."), "0");
  EXPECT_EQ(CNumber("5."), "5.");
  EXPECT_EQ(CNumber(".25"), ".25");
  EXPECT_EQ(CNumber("2147483647"), "2147483647");
  EXPECT_EQ(CNumber("2147483648"), "2147483648.0");
  EXPECT_EQ(CNumber("9999999999"), "9999999999.0");
}

}  // namespace
