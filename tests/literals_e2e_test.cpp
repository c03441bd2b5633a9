// String literals made of every printable character, end to end in both
// dialects: as PRINT, PRINT USING and WRITE items, INPUT prompts, assigned and
// joined strings, DATA items and file names. A statement translator that
// hands a string token back to the lexer must give it back whole (a literal
// ending in "(" once lost that character), and the C literal must keep every
// byte (backslashes, "%", trigraph-like "??(").
#include <string>
#include <vector>

#include "harness.h"

namespace {

// The literals under test: every printable character but the quote alone, at
// the end, at the start, before "(", and after "??"; and a few shapes that
// read like BASIC punctuation or keywords.
std::vector<std::string> Literals() {
  std::vector<std::string> all;
  for (char c = ' '; c <= '~'; ++c) {
    if (c == '"') continue;
    std::string s(1, c);
    all.push_back(s);
    all.push_back("A" + s);
    all.push_back(s + "B");
    all.push_back(s + "(");
    all.push_back("??" + s);
  }
  for (const char* s : {"GCD(", "F(X)", "X(", "(", ")", "((", "A(1,2)", ", ", "; ", ": ", "' REM", "REM(",
                        "THEN(", "\\(", "%d(", "$(", "A$(", "1E(", "&H(", " ( ", "10 GOTO 20("})
    all.push_back(s);
  return all;
}

// One place a literal can stand. `basic` is one or more statements (one to a
// line) with `@` where the literal goes; the printed text of one such statement is `out` with the
// literal for `@`, in the structured and the classic dialect.
struct Place {
  const char* name;
  const char* basic;
  const char* structured;
  const char* classic;
  bool data = false;  // `basic` is a DATA item read by "READ A$: PRINT A$"
};

const Place kPlaces[] = {
    {"print", "PRINT \"@\"", " @\n", "@\n"},
    {"print-two", "PRINT \"@\"; \"@\"", " @ @\n", "@@\n"},
    {"print-if", "IF 1 THEN PRINT \"@\"", " @\n", "@\n"},
    {"assign", "A$ = \"@\"\nPRINT A$", " @\n", "@\n"},
    {"join", "A$ = \"@\" + \"@\"\nPRINT A$ + \"@\"", " @@@\n", "@@@\n"},
    {"using", "PRINT USING \"&\"; \"@\"", "@\n", "@\n"},
    {"write", "WRITE \"@\", \"@\"", "\"@\",\"@\"\n", "\"@\",\"@\"\n"},
    {"input", "INPUT \"@\"; B$\nPRINT B$", "\n@?  T\n", "@? \nT\n"},
    {"data", "DATA \"@\"", " @\n", "@\n", true},
};

std::string Fill(const std::string& pattern, const std::string& literal) {
  std::string out;
  for (char c : pattern) out += c == '@' ? literal : std::string(1, c);
  return out;
}

// Each entry's statements (one to a line) become a line of the program: a
// classic line is numbered and joins them with ":".
std::string ProgramText(const std::vector<std::string>& entries, bool classic) {
  std::string text;
  int number = 10;
  for (const std::string& e : entries) {
    if (!classic) {
      text += e + "\n";
      continue;
    }
    text += std::to_string(number) + " ";
    number += 10;
    for (char c : e) text += c == '\n' ? std::string(": ") : std::string(1, c);
    text += "\n";
  }
  return text;
}

// The first line where the run's output departs from the expected one.
::testing::AssertionResult SameLines(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  std::vector<std::string> g = Lines(got), w = Lines(want);
  size_t i = 0;
  while (i < g.size() && i < w.size() && g[i] == w[i]) ++i;
  return ::testing::AssertionFailure() << "output line " << i + 1 << " is \"" << (i < g.size() ? g[i] : "(none)")
                                       << "\", expected \"" << (i < w.size() ? w[i] : "(none)") << "\"";
}

struct Built {
  std::string basic, input, out;
};

Built Build(const Place& p, bool classic) {
  Built b;
  std::vector<std::string> statements, data;
  for (const std::string& lit : Literals()) {
    if (p.data) {
      data.push_back(Fill(p.basic, lit));
      statements.push_back("READ A$\nPRINT A$");
    } else {
      statements.push_back(Fill(p.basic, lit));
    }
    b.out += Fill(classic ? p.classic : p.structured, lit);
    if (std::string(p.name) == "input") b.input += "T\n";
  }
  statements.insert(statements.end(), data.begin(), data.end());
  b.basic = ProgramText(statements, classic);
  return b;
}

TEST(LiteralsE2E, EveryPrintableCharacterInEveryPlace) {
  for (bool classic : {false, true}) {
    for (const Place& p : kPlaces) {
      Built b = Build(p, classic);
      for (const std::string& cc : Compilers()) {
        SCOPED_TRACE(std::string(p.name) + (classic ? " --classic " : " ") + cc);
        TempDir dir;
        std::vector<std::string> args = {"-x"};
        if (classic) args.push_back("--classic");
        Translation t = TranslateIn(dir, b.basic, args);
        ASSERT_EQ(t.run.status, 0) << t.run.err;
        RunResult comp = RunIn(dir.path(), CompileCommand(cc));
        ASSERT_EQ(comp.status, 0) << comp.out << comp.err;
        RunResult r = RunIn(dir.path(), "timeout 20 ./prog", b.input);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(SameLines(r.out, b.out));
      }
    }
  }
}

// File names holding any printable character but "/" (and the quote):
// OPEN makes a file of exactly that name, which holds what PRINT # wrote.
TEST(LiteralsE2E, FileNamesOfEveryPrintableCharacter) {
  for (bool classic : {false, true}) {
    std::vector<std::string> statements, names;
    for (char c = ' '; c <= '~'; ++c) {
      if (c == '"' || c == '/') continue;
      for (const std::string& name : {"f" + std::string(1, c) + ".txt", "g" + std::string(1, c) + "("}) {
        names.push_back(name);
        statements.push_back("OPEN \"O\", #1, \"" + name + "\"\nPRINT #1, \"" + name + "\"\nCLOSE #1");
      }
    }
    std::string basic = ProgramText(statements, classic);
    SCOPED_TRACE(classic ? "--classic" : "structured");
    TempDir dir;
    std::vector<std::string> args = {"-x"};
    if (classic) args.push_back("--classic");
    Translation t = TranslateIn(dir, basic, args);
    ASSERT_EQ(t.run.status, 0) << t.run.err;
    RunResult comp = RunIn(dir.path(), CompileCommand("cc"));
    ASSERT_EQ(comp.status, 0) << comp.out << comp.err;
    RunResult r = RunIn(dir.path(), "timeout 20 ./prog");
    EXPECT_EQ(r.status, 0) << r.err;
    for (const std::string& name : names) {
      ASSERT_TRUE(dir.exists(name)) << name;
      EXPECT_EQ(dir.read(name), (classic ? "" : " ") + name + "\n") << name;
    }
  }
}

}  // namespace
