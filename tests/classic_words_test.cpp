// GW-BASIC's reserved words in classic mode: each one works or is refused
// by name, as docs/LANGUAGE.md lists them, and none is read as a variable.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "classic/lex.h"
#include "harness.h"

namespace {

// The words of the "- Work:" or "- Refused:" line of the documentation.
std::set<std::string> DocumentedWords(const std::string& list) {
  std::ifstream in(std::string(NOVIK_SOURCE_DIR) + "/docs/LANGUAGE.md");
  std::ostringstream text;
  text << in.rdbuf();
  std::string doc = text.str();
  size_t at = doc.find("\n- " + list + ": ");
  EXPECT_NE(at, std::string::npos) << list;
  std::set<std::string> words;
  if (at == std::string::npos) return words;
  std::string line = doc.substr(at + 1, doc.find('\n', at + 1) - at - 1);
  static const std::regex word("`([A-Z$]+)`");
  for (std::sregex_iterator m(line.begin(), line.end(), word), end; m != end; ++m) words.insert((*m)[1]);
  return words;
}

std::string Refusal(const std::string& word) { return word + " is not supported in classic mode"; }

TEST(ClassicWords, TheDocumentationListsEveryReservedWordOnce) {
  std::set<std::string> works = DocumentedWords("Work"), refused = DocumentedWords("Refused");
  std::set<std::string> all;
  for (size_t i = 0; i < GwReservedWordCount(); ++i) all.insert(GwReservedWord(i));
  for (const std::string& w : all) EXPECT_NE(works.count(w) + refused.count(w), 0u) << w << " is not listed";
  for (const std::string& w : works) {
    EXPECT_EQ(refused.count(w), 0u) << w << " is listed twice";
    EXPECT_EQ(all.count(w), 1u) << w << " is no reserved word";
  }
  for (const std::string& w : refused) EXPECT_EQ(all.count(w), 1u) << w << " is no reserved word";
}

// Each word in the place of a statement: the refused ones are named, the
// others are not.
TEST(ClassicWords, EachWordIsRefusedOrNotAsDocumented) {
  std::set<std::string> refused = DocumentedWords("Refused");
  for (size_t i = 0; i < GwReservedWordCount(); ++i) {
    std::string w = GwReservedWord(i);
    Translation t = Translate("10 PRINT 1: " + w + "\n", {"-x", "--classic"});
    bool named = t.run.err.find(Refusal(w)) != std::string::npos;
    EXPECT_EQ(named, refused.count(w) == 1) << w << ": " << t.run.err;
  }
}

// A refused word is refused wherever it stands: as a function, an array,
// under a DEFtype letter, in lower case; never as a variable.
TEST(ClassicWords, RefusedWherever) {
  const struct {
    const char* basic;
    const char* word;
  } kCases[] = {
      {"10 A$ = INKEY$\n", "INKEY$"},
      {"10 PRINT POS(0); CSRLIN\n", "POS"},
      {"10 X = PEEK(1000)\n", "PEEK"},
      {"10 X = FRE(0)\n", "FRE"},
      {"10 DEFINT A-Z\n20 PRINT POS(0)\n", "POS"},
      {"10 locate 1, 1\n", "LOCATE"},
      {"10 A$ = MKS$(1)\n", "MKS$"},
      {"10 PRINT \"A\": COLOR 1, 2\n", "COLOR"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.basic);
    Translation t = Translate(c.basic, {"-x", "--classic"});
    EXPECT_EQ(t.run.status, 1);
    EXPECT_NE(t.run.err.find(Refusal(c.word)), std::string::npos) << t.run.err;
    EXPECT_FALSE(t.c_exists);
  }
}

// Names that only contain a reserved word, and the structured dialect, are
// not concerned.
TEST(ClassicWords, OnlyWholeWordsOfClassicMode) {
  Translation names = Translate("10 POSX = 1: KEYS = 2: PRINT POSX + KEYS\n", {"-x", "--classic"});
  EXPECT_EQ(names.run.status, 0) << names.run.err;
  Translation structured = Translate("POS = 1\nPRINT POS\n", {"-x"});
  EXPECT_EQ(structured.run.err.find("not supported"), std::string::npos) << structured.run.err;
}

}  // namespace
