// The examples of the documentation must print what the documentation says.
// In docs/LANGUAGE.md an ```output block shows what the nearest ```basic
// block before it prints (```basic classic: with --classic); each such pair
// is translated, compiled with cc (and clang where present), run and
// compared. Outputs that LANGUAGE.md and README.md state in their prose are
// quoted in a table here, each with the program that shows it. (The README's
// tour is examples/week.bas, checked word for word by examples_e2e_test.)
#include <algorithm>
#include <fstream>
#include <sstream>

#include "harness.h"

namespace {

struct Fence {
  int line = 0;      // line of the opening fence, from 1
  std::string info;  // what follows the ``` ("basic", "output", ...)
  std::string text;  // the lines inside, each with its line end
};

std::string ReadDoc(const std::string& name) {
  std::ifstream in(std::string(NOVIK_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<Fence> Fences(const std::string& doc) {
  std::vector<Fence> fences;
  std::vector<std::string> lines = Lines(doc);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].compare(0, 3, "```") != 0) continue;
    Fence f;
    f.line = static_cast<int>(i) + 1;
    f.info = lines[i].substr(3);
    for (++i; i < lines.size() && lines[i].compare(0, 3, "```") != 0; ++i) f.text += lines[i] + "\n";
    fences.push_back(f);
  }
  return fences;
}

struct DocExample {
  int line = 0;  // of the ```basic fence
  bool classic = false;
  std::string basic;
  std::string output;
};

// Each ```output block with the ```basic block right before it.
std::vector<DocExample> Examples(const std::string& doc) {
  std::vector<DocExample> examples;
  std::vector<Fence> fences = Fences(doc);
  for (size_t i = 1; i < fences.size(); ++i) {
    const Fence& code = fences[i - 1];
    if (fences[i].info != "output" || (code.info != "basic" && code.info != "basic classic")) continue;
    examples.push_back({code.line, code.info == "basic classic", code.text, fences[i].text});
  }
  return examples;
}

// Markdown editors drop the blanks at the end of a line, and an output block
// always ends its last line: neither is compared.
std::string Comparable(const std::string& text) {
  std::vector<std::string> lines = Lines(text);
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string out;
  for (const std::string& line : lines) {
    size_t end = line.find_last_not_of(" \t");
    out += (end == std::string::npos ? "" : line.substr(0, end + 1)) + "\n";
  }
  return out;
}

// Translates (-x, and --classic for a classic program), compiles with `cc`
// by the README recipe and runs the program; its standard output, or why
// there is none.
RunResult TranslateAndRun(const std::string& basic, bool classic, const std::string& cc,
                          const std::string& input = "") {
  TempDir dir;
  std::vector<std::string> args = {"-x"};
  if (classic) args.insert(args.begin(), "--classic");
  Translation tr = TranslateIn(dir, basic, args);
  if (!tr.c_exists) return {1, "", "translation failed:\n" + tr.run.err};
  RunResult c = RunIn(dir.path(), CompileCommand(cc));
  if (c.status != 0) return {1, "", "compilation failed:\n" + c.out + c.err};
  return RunIn(dir.path(), "timeout 20 ./prog", input);
}

void ExpectDocExamples(const std::string& name, size_t at_least) {
  std::vector<DocExample> examples = Examples(ReadDoc(name));
  EXPECT_GE(examples.size(), at_least) << name << " has lost its ```basic / ```output examples";
  for (const std::string& cc : Compilers()) {
    for (const DocExample& ex : examples) {
      RunResult r = TranslateAndRun(ex.basic, ex.classic, cc);
      EXPECT_EQ(Comparable(r.out), Comparable(ex.output))
          << name << ":" << ex.line << ": the example does not print its documented output (" << cc << ")\n"
          << r.err;
    }
  }
}

}  // namespace

TEST(DocExamples, LanguageExamplesPrintTheirOutput) { ExpectDocExamples("docs/LANGUAGE.md", 6); }

namespace {

// An output stated in a document's prose: the quoted words must still be in
// the document, and the program must print exactly `out`.
struct ProseCase {
  const char* doc;
  const char* quote;
  bool classic;
  const char* basic;
  const char* out;
  int status;
};

const ProseCase kProse[] = {
    {"README.md", "(`PRINT 5` prints\n  ` 5.000000 `)", false, "PRINT 5\n", " 5.000000 \n", 0},
    {"docs/LANGUAGE.md", "(`PRINT 5` prints ` 5.000000 `)", false, "PRINT 5\n", " 5.000000 \n", 0},
    {"docs/LANGUAGE.md", "(`PRINT \"Hi\"` prints ` Hi`)", false, "PRINT \"Hi\"\n", " Hi\n", 0},
    {"docs/LANGUAGE.md", "WRITE \"Ada\", 36         ' prints \"Ada\",36.000000", false, "WRITE \"Ada\", 36\n",
     "\"Ada\",36.000000\n", 0},
    {"docs/LANGUAGE.md", "`PRINT \"X =\"; X` with X = 3 prints ` X = 3.000000 `", false,
     "X = 3\nPRINT \"X =\"; X\n", " X = 3.000000 \n", 0},
    {"docs/LANGUAGE.md", "`PRINT \"X =\" + STR$(X)` prints ` X = 3`", false, "X = 3\nPRINT \"X =\" + STR$(X)\n",
     " X = 3\n", 0},
    {"docs/LANGUAGE.md", "`2.5` prints `2`", false, "PRINT USING \"###\"; 2.5\n", "  2\n", 0},
    {"docs/LANGUAGE.md", "`0.25` with `#.#` prints `0.2`", false, "PRINT USING \"#.#\"; 0.25\n", "0.2\n", 0},
    {"docs/LANGUAGE.md", "`_#` prints `#`", false, "PRINT USING \"_# #\"; 5\n", "# 5\n", 0},
    {"docs/LANGUAGE.md", "`PRINT USING \"Total ###.\"; 200` prints `Total  200`", false,
     "PRINT USING \"Total ###.\"; 200\n", "Total  200\n", 0},
    {"docs/LANGUAGE.md", "With N$ = \"tea\" and P = 3.5 these print `Item: tea  Price:   3.50`", false,
     "N$ = \"tea\": P = 3.5\nPRINT USING \"Item: &  Price: ###.##\"; N$; P\nPRINT USING \"####\"; 7; 42; 1234\n"
     "PRINT USING \"\\   \\|\"; \"NOVIK translator\"\n",
     "Item: tea  Price:   3.50\n   7  421234\nNOVIK|\n", 0},
    {"docs/LANGUAGE.md", "`PRINT 2.5` gives ` 2.500000 `", false, "PRINT 2.5\n", " 2.500000 \n", 0},
    {"docs/LANGUAGE.md", "`PRINT \"ok\"` gives ` ok`", false, "PRINT \"ok\"\n", " ok\n", 0},
    {"docs/LANGUAGE.md", "`PRINT 10 ^ 20`\ngives ` 100000000000000000000.000000 `", false, "PRINT 10 ^ 20\n",
     " 100000000000000000000.000000 \n", 0},
    {"docs/LANGUAGE.md", "`2 ^ 3 ^ 2` is `(2 ^ 3) ^ 2` = 64, and `8 / 4 / 2` is 1", false,
     "PRINT 2 ^ 3 ^ 2; 8 / 4 / 2\n", " 64.000000  1.000000 \n", 0},
    {"docs/LANGUAGE.md", "`7 \\ 2 * 3` is `(7 \\ 2) * 3` = 9\n  and `7 MOD 4 * 2` is 6", false,
     "PRINT 7 \\ 2 * 3; 7 MOD 4 * 2\n", " 9.000000  6.000000 \n", 0},
    {"docs/LANGUAGE.md", "`-2 ^ 2` is `0 - (2 ^ 2)` = -4", false, "PRINT -2 ^ 2\n", " -4.000000 \n", 0},
    {"docs/LANGUAGE.md", "`7 \\ 2` = 3,\n  `-7 \\ 2` = -3, `7 MOD 3` = 1, `-7 MOD 3` = -1", false,
     "PRINT 7 \\ 2; -7 \\ 2; 7 MOD 3; -7 MOD 3\n", " 3.000000  -3.000000  1.000000  -1.000000 \n", 0},
    {"docs/LANGUAGE.md", "(`CINT(2.5)` = 2, `5 \\ 2.5` = 2", false, "PRINT CINT(2.5); 5 \\ 2.5\n",
     " 2.000000  2.000000 \n", 0},
    {"docs/LANGUAGE.md", "`Q + 11 * (Q >= 22)` is 33 here for `Q = 22`", false,
     "Q = 22: PRINT Q + 11 * (Q >= 22)\n", " 33.000000 \n", 0},
    {"docs/LANGUAGE.md", "`VAL(\"3 .5\")` is 3 and `VAL(\"- 3\")` is 0", false,
     "PRINT VAL(\"3 .5\"); VAL(\"- 3\")\n", " 3.000000  0.000000 \n", 0},
    {"docs/LANGUAGE.md", "its sign by PRINT, WRITE and PRINT USING: `-0.000000`, `-0.000000`, `-0.00`", false,
     "Y = -1: Z = 0\nPRINT Y * Z\nWRITE Y * Z\nPRINT USING \"#.##\"; Y * Z\n", " -0.000000 \n-0.000000\n-0.00\n", 0},
    // Classic mode.
    {"docs/LANGUAGE.md", "`NOT 0` is -1, `12 EQV 10` is -7", true, "10 PRINT NOT 0; 12 EQV 10\n", "-1 -7 \n", 0},
    {"docs/LANGUAGE.md", "(`205823.9 / 2` prints as `102912`", true, "10 PRINT 205823.9 / 2\n", " 102912 \n", 0},
    {"docs/LANGUAGE.md", "(`PRINT 5 / 0 * 0` prints `Division by zero`, then 0)", true, "10 PRINT 5 / 0 * 0\n",
     "Division by zero\n 0 \n", 0},
    {"docs/LANGUAGE.md", "`HEX$(-1)` is\n  `FFFF`", true, "10 PRINT HEX$(-1)\n", "FFFF\n", 0},
    {"docs/LANGUAGE.md", "(`PRINT 1 2 3`\n  prints 123", true, "10 PRINT 1 2 3\n", " 123 \n", 0},
    {"docs/LANGUAGE.md", "`FOR K = 5 TO\n  1` leaves K at 6", true, "10 FOR K = 5 TO 1\n20 NEXT K\n30 PRINT K\n",
     " 6 \n", 0},
    {"docs/LANGUAGE.md", "(`1#/3` is .3333333333333333, `1#/300` is\n  3.333333333333334D-03)", true,
     "10 PRINT 1#/3\n20 PRINT 1#/300\n", " .3333333333333333 \n 3.333333333333334D-03 \n", 0},
    {"docs/LANGUAGE.md", "(`A# = 0.1` prints\n  .1000000014901161, `A# = 1/3` .3333333432674408)", true,
     "10 A# = 0.1\n20 PRINT A#\n30 A# = 1/3\n40 PRINT A#\n", " .1000000014901161 \n .3333333432674408 \n", 0},
    {"docs/LANGUAGE.md", "(`2#/3` prints\n.6666666666666666", true, "10 PRINT 2#/3\n", " .6666666666666666 \n", 0},
    {"docs/LANGUAGE.md", "classic mode\n`.3333333`", true, "10 PRINT 1/3\n", " .3333333 \n", 0},
    {"docs/LANGUAGE.md", "`STOP` prints `Break in N` (N its line) on a line of\n  its own on the standard output", true,
     "10 PRINT \"A\";\n20 STOP\n30 PRINT \"B\"\n", "A\nBreak in 20\n", 0},
    {"docs/LANGUAGE.md", "`SYSTEM` ends the program as `END` does", true, "10 PRINT \"A\"\n20 SYSTEM\n30 PRINT \"B\"\n",
     "A\n", 0},
    {"docs/LANGUAGE.md", "prints its number in brackets, `[30]`", true,
     "10 TRON\n20 GOTO 30\n30 PRINT \"A\"\n", "[20][30]A\n", 0},
};

// The line of the document where `quote` begins, blanks and line ends
// counting alike (a paragraph may be filled again); 0 when it is not there.
int LineOf(const std::string& doc, const std::string& quote) {
  auto squeeze = [](const std::string& text, std::vector<int>* lines) {
    std::string out;
    int line = 1;
    for (char c : text) {
      bool blank = c == ' ' || c == '\n' || c == '\t';
      if (!(blank && !out.empty() && out.back() == ' ')) {
        out += blank ? ' ' : c;
        if (lines) lines->push_back(line);
      }
      if (c == '\n') ++line;
    }
    return out;
  };
  std::vector<int> lines;
  std::string text = squeeze(doc, &lines);
  size_t at = text.find(squeeze(quote, nullptr));
  return at == std::string::npos ? 0 : lines[at];
}

}  // namespace

TEST(DocExamples, ProseOutputsHold) {
  for (const std::string& cc : Compilers()) {
    for (const ProseCase& c : kProse) {
      int line = LineOf(ReadDoc(c.doc), c.quote);
      ASSERT_NE(line, 0) << c.doc << " no longer says: " << c.quote;
      RunResult r = TranslateAndRun(c.basic, c.classic, cc);
      EXPECT_EQ(r.out, c.out) << c.doc << ":" << line << ": " << c.quote << " (" << cc << ")\n" << r.err;
      EXPECT_EQ(r.status, c.status) << c.doc << ":" << line << " (" << cc << ")";
    }
  }
}

// The first example of LANGUAGE.md shows a terminal, with the typed name
// echoed; from a pipe the program prints the same without the echo.
TEST(DocExamples, FirstProgramGreets) {
  std::string doc = ReadDoc("docs/LANGUAGE.md");
  std::vector<Fence> fences = Fences(doc);
  ASSERT_GE(fences.size(), 2u);
  ASSERT_EQ(fences[0].info, "basic");
  ASSERT_EQ(fences[1].text, " 3.000000 \n 2.000000 \n 1.000000 \n\nYour name? Ada\n Hello, Ada\n");
  for (const std::string& cc : Compilers()) {
    RunResult r = TranslateAndRun(fences[0].text, false, cc, "Ada\n");
    EXPECT_EQ(r.out, " 3.000000 \n 2.000000 \n 1.000000 \n\nYour name?  Hello, Ada\n") << cc << "\n" << r.err;
  }
}

// A second line 10 of a classic program is reported without " in 10", as
// the classic-mode section says.
TEST(DocExamples, ClassicDuplicateLabelAsDocumented) {
  std::string doc = ReadDoc("docs/LANGUAGE.md");
  ASSERT_NE(LineOf(doc, "(`Line-2:Error:Duplicate Label`)"), 0);
  Translation tr = Translate("10 PRINT 1\n10 PRINT 2\n", {"--classic", "-x"});
  EXPECT_EQ(tr.run.status, 1);
  EXPECT_EQ(Diagnostics(tr.run.err), std::vector<std::string>{"Line-2:Error:Duplicate Label"});
}

namespace {

// A run-time message of the table in LANGUAGE.md section 8: the program stops
// with status 1 and the message, N filled in, on the standard error stream.
struct StopProse {
  const char* quote;  // the table's cell
  const char* basic;
  const char* message;
};

const StopProse kStops[] = {
    {"| `String Too Big` |", "A$ = STRING$(200, \"x\")\nB$ = A$ + A$\n", "String Too Big"},
    {"| `Out of Data near line-N` |", "DATA 1\nREAD A, B\n", "Out of Data near line-2"},
    {"| `Type mismatch near line-N` |", "DATA x\nREAD A\n", "Type mismatch near line-2"},
    {"| `Out of bounds in ON ... GOTO statement in line-N` (or `GOSUB`) |", "N = -1\nON N GOTO 10\n10 END\n",
     "Out of bounds in ON ... GOTO statement in line-2"},
    {"| `GOSUB nested too deeply` |", "10 GOSUB 10\n", "GOSUB nested too deeply"},
    {"| `Error: RETURN without GOSUB` |", "RETURN\n", "Error: RETURN without GOSUB"},
    {"| `Bad File Number(n) in Line-N` |", "PRINT #3, 1\n", "Bad File Number(3) in Line-1"},
    {"| `Bad File Mode in Line-N` |", "OPEN \"Q\", #1, \"f\"\n", "Bad File Mode in Line-1"},
    {"| `Can't open-name` |", "OPEN \"I\", #1, \"no-such-file\"\n", "Can't open-no-such-file"},
    {"| `Unable to chdir in Line-N`,", "CHDIR \"/no/such/folder\"\n", "Unable to chdir in Line-1"},
    {"| `Input past end` |", "INPUT A\n", "Input past end"},
};

}  // namespace

TEST(DocExamples, RunTimeMessagesAsListed) {
  std::string doc = ReadDoc("docs/LANGUAGE.md");
  for (const StopProse& c : kStops) {
    int line = LineOf(doc, c.quote);
    ASSERT_NE(line, 0) << "docs/LANGUAGE.md no longer lists " << c.quote;
    RunResult r = TranslateAndRun(c.basic, false, "cc");
    EXPECT_EQ(r.status, 1) << "docs/LANGUAGE.md:" << line << ": " << c.quote;
    EXPECT_NE(r.err.find(c.message), std::string::npos)
        << "docs/LANGUAGE.md:" << line << ": " << c.quote << "\nstandard error: " << r.err;
  }
}
