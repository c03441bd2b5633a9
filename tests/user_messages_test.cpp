// What a user meets around the reports: source files as DOS and editors
// save them (a UTF-8 byte-order mark, a final Ctrl-Z, a tokenised GW-BASIC
// file), reports in the form editors read (--diagnostics=gnu), the hints
// of --explain for a misspelt keyword, a block left open, a GW-BASIC program
// translated without --classic and a library without the entry, and on a terminal reports whose
// last line is ended and a banner that comes before them.
#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"

namespace {

struct FileCase {
  const char* what;
  std::string bytes;
  bool classic;
  int status;
  const char* err;  // a part of the standard error ("" for none at all)
};

const FileCase kFiles[] = {
    {"byte-order mark", "\xEF\xBB\xBFPRINT 1\n", false, 0, ""},
    {"byte-order mark, classic", "\xEF\xBB\xBF" "10 PRINT 1\n", true, 0, ""},
    {"final Ctrl-Z", "PRINT 1\r\n\x1a", false, 0, ""},
    {"final Ctrl-Z, classic", "10 PRINT 1\r\n20 END\r\n\x1a", true, 0, ""},
    {"Ctrl-Z run and blanks", "PRINT 1\n\x1a\x1a\r\n \x1a", false, 0, ""},
    {"Ctrl-Z inside a string stays a character", "PRINT \"a\x1a" "b\"\n", false, 0, ""},
    {"Ctrl-Z before more text is a character", "PRINT 1\n\x1aPRINT 2\n", false, 1, "Statement Expected"},
    {"tokenised GW-BASIC file", std::string("\xFF\x12\x34\x0a\x00\x91", 6), true, 1,
     "prog.bas is a tokenised GW-BASIC file, not text: in GW-BASIC, LOAD it and save it as text with SAVE \"name\",A"},
};

TEST(UserMessages, SourceFilesAsTheyAreSaved) {
  for (const FileCase& c : kFiles) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"-x"};
    if (c.classic) args.push_back("--classic");
    Translation t = Translate(c.bytes, args);
    EXPECT_EQ(t.run.status, c.status) << t.run.err;
    if (*c.err)
      EXPECT_NE(t.run.err.find(c.err), std::string::npos) << t.run.err;
    else
      EXPECT_EQ(t.run.err, "");
    EXPECT_EQ(t.c_exists, c.status == 0);
  }
}

// The mark and the Ctrl-Z change nothing else: the C is that of the plain text.
TEST(UserMessages, MarkAndCtrlZLeaveTheTranslationAsItIs) {
  Translation plain = Translate("PRINT 1\r\n", {"-x"});
  Translation saved = Translate("\xEF\xBB\xBFPRINT 1\r\n\x1a", {"-x"});
  EXPECT_EQ(saved.c, plain.c);
  EXPECT_EQ(saved.run.out, plain.run.out);
}

TEST(UserMessages, GnuDiagnosticsNameFileLineAndColumn) {
  Translation t = Translate("X = 1\nPRINT 1 +\n10 Y = 2\n", {"--diagnostics=gnu"});
  EXPECT_EQ(t.run.status, 1);
  EXPECT_EQ(t.run.err,
            "prog.bas:2:10: error: Expression incomplete\n"
            "prog.bas:2:10: error: End of statement expected near <END-OF-LINE>\n");
  Translation w = Translate("10 X = 1\n", {"--diagnostics=gnu"});
  EXPECT_EQ(w.run.status, 0);
  EXPECT_EQ(w.run.err, "prog.bas:1:1: warning: Label Not Used -> 10\n");
  Translation designed = Translate("10 X = 1\n", {"--diagnostics=novik"});
  EXPECT_EQ(designed.run.err, "\nLine-1:Warning : Label Not Used -> 10");
  Translation bad = Translate("X = 1\n", {"--diagnostics=msvc"});
  EXPECT_EQ(bad.run.status, 1);
  EXPECT_NE(bad.run.err.find("the forms are gnu and novik"), std::string::npos);
}

struct HintCase {
  const char* basic;
  std::vector<std::string> args;
  const char* hint;
};

const HintCase kHints[] = {
    {"PRNT \"HELLO\"\n", {"--explain"}, "    hint: did you mean PRINT?"},
    {"X = 1\nGOSUB 10\nEND\n10 RETRUN\n", {"--explain"}, "    hint: did you mean RETURN?"},
    {"FOR I = 1 TO 3\nPRINT I\nWHILE 1\nX = 1\n", {"--explain"}, "    hint: the FOR of line 1 has no NEXT"},
    {"FOR I = 1 TO 3\nPRINT I\nWHILE 1\nX = 1\n", {"--explain"}, "    hint: the WHILE of line 3 has no WEND"},
    {"X = 1\nIF X THEN\nX = 2\n", {"--explain"}, "    hint: the IF of line 2 has no END IF"},
    {"X = 1\nDO WHILE X\nX = 1\n", {"--explain"}, "    hint: the DO of line 2 has no LOOP"},
    {"10 PRINT TAB(5); \"X\"\n20 GOTO 10\n", {"--explain"},
     "    hint: every line starts with a line number: if this is a GW-BASIC program, try --classic"},
};

TEST(UserMessages, ExplainHints) {
  for (const HintCase& c : kHints) {
    SCOPED_TRACE(c.basic);
    Translation t = Translate(c.basic, c.args);
    EXPECT_EQ(t.run.status, 1);
    std::vector<std::string> lines = Lines(t.run.err);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.hint), lines.end()) << t.run.err;
  }
  // Classic mode gives no hint of what only the structured dialect lacks.
  Translation exponent = Translate("10 X = 1E5 *\n", {"--explain", "--classic"});
  EXPECT_EQ(exponent.run.err.find("hint:"), std::string::npos) << exponent.run.err;
  Translation typo = Translate("10 PRNT \"A\"\n", {"--explain", "--classic"});
  EXPECT_NE(typo.run.err.find("hint: did you mean PRINT?"), std::string::npos) << typo.run.err;
  // No hint of the dialect in classic mode, nor for a program with unnumbered lines.
  Translation classic = Translate("10 PRINT 1 +\n", {"--explain", "--classic"});
  EXPECT_EQ(classic.run.err.find("try --classic"), std::string::npos) << classic.run.err;
  Translation mixed = Translate("10 PRINT 1 +\nPRINT 2\n", {"--explain"});
  EXPECT_EQ(mixed.run.err.find("try --classic"), std::string::npos) << mixed.run.err;
}

// A library without the entry: the report names the file that was read.
TEST(UserMessages, ExplainNamesTheLibraryFile) {
  TempDir dir;
  dir.write("LIB.DAT", "\xff" "2\xff" "double ATN(double x) { return x; }\n");
  Translation t = TranslateIn(dir, "PRINT LEFT$(\"ab\", 1)\n", {"--explain"});
  EXPECT_EQ(t.run.status, 1);
  size_t report = t.run.err.find("This builtin is yet to be implemented");
  ASSERT_NE(report, std::string::npos) << t.run.err;
  EXPECT_NE(t.run.err.find("\n    hint: the library file read was LIB.DAT", report), std::string::npos) << t.run.err;
}

// Under a terminal (where `script` can give the translator one): the banner
// comes first, the last report's line is ended before the summary.
TEST(UserMessages, TerminalReportsEndTheirLine) {
  TempDir dir;
  if (RunIn(dir.path(), "command -v script >/dev/null 2>&1").status != 0) GTEST_SKIP() << "no script";
  dir.write("prog.bas", "PRINT 1 +\n");
  RunIn(dir.path(), "cp " + ShellQuote(NOVIK_LIBDAT) + " LIB.DAT");
  RunResult r = RunIn(dir.path(), "script -qec " + ShellQuote(ShellQuote(NOVIK_BIN) + " prog.bas") + " /dev/null");
  size_t stars = r.out.rfind("*****"), report = r.out.find("Line-1:Error"), summary = r.out.find("line(s) processed");
  ASSERT_NE(report, std::string::npos) << r.out;
  EXPECT_LT(stars, report) << r.out;
  ASSERT_NE(summary, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("^\r\n\r\n1 line(s) processed"), std::string::npos) << r.out;
}

}  // namespace
