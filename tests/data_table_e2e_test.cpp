// The two forms of getDataQ(): statements (the structured dialect's queue
// nodes, classic mode's one GwData_() call a DATA statement) up to 500 DATA
// items, one static table beyond. The same programs run in both forms (the
// table form by 600 more items at the end of the data, which the programs
// never reach or read without printing them), compiled with gcc and clang,
// and must print the same; the table holds every item with its text, line
// and kind; a program of 30 000 items compiles with gcc -O2.
#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"

namespace {

constexpr int kBound = 500;  // the most items that keep the statement form

// `n` items "~1" ... "~n" as DATA statements at the end of a program, in
// classic mode on lines 60000 on. No program below prints an item that
// starts with "~".
std::string Filler(int n, bool classic) {
  std::string s;
  for (int i = 1, line = 60000; i <= n; line += 10) {
    if (classic) s += std::to_string(line) + " ";
    s += "DATA ";
    for (int k = 0; k < 25 && i <= n; ++k, ++i) s += (k ? ", ~" : "~") + std::to_string(i);
    s += "\n";
  }
  return s;
}

bool TableForm(const std::string& c) {
  return c.find("static char *dbText_[] = {") != std::string::npos ||
         c.find("static char *gwText_[] = {") != std::string::npos;
}

// The lines of getDataQ(), from its opening brace to its end.
std::string DataQueue(const std::string& c) {
  size_t at = c.find("\nint getDataQ()\n{");
  return at == std::string::npos ? "" : c.substr(at + 1);
}

// The C string literals of a text, in order, as written between their quotes.
std::vector<std::string> Literals(const std::string& text) {
  std::vector<std::string> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    size_t end = i + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    found.push_back(text.substr(i + 1, end - i - 1));
    i = end;
  }
  return found;
}

// The C texts of the items in getDataQ(), in order, in either form of either
// dialect.
std::vector<std::string> ItemTexts(const std::string& c) {
  std::vector<std::string> texts;
  bool table = TableForm(c);
  for (const std::string& l : Lines(DataQueue(c))) {
    std::string part;
    if (l.compare(0, 23, "  strcpy(dat->datastr, ") == 0 || (table && l.compare(0, 3, "  \"") == 0))
      part = l;
    else if (l.find("static char *d_[] = {") != std::string::npos)
      part = l.substr(l.find('{'), l.find("};") - l.find('{'));
    for (const std::string& t : Literals(part)) texts.push_back(t);
  }
  return texts;
}

struct Outcome {
  std::string c;
  RunResult run;
};

// The compiler's reports on lines of getDataQ() (the C of main() has
// warnings of its own at -Wall).
std::string WarningsInDataQueue(const std::string& c, const std::string& reports) {
  size_t first = Lines(c.substr(0, c.find("\nint getDataQ()"))).size() + 1;
  std::string found;
  for (const std::string& l : Lines(reports)) {
    if (l.compare(0, 7, "prog.c:") != 0) continue;
    if (std::strtoul(l.c_str() + 7, nullptr, 10) >= first) found += l + "\n";
  }
  return found;
}

// Translates with -x (and `options`), compiles with `cc` as the README says
// (and `cflags`), and runs the program.
Outcome TranslateAndRun(const std::string& basic, const std::vector<std::string>& options, const std::string& cc,
                        const std::string& cflags = "") {
  TempDir dir;
  std::vector<std::string> args = {"-x"};
  args.insert(args.end(), options.begin(), options.end());
  Translation t = TranslateIn(dir, basic, args);
  EXPECT_EQ(t.run.status, 0) << t.run.err;
  if (!t.c_exists) return Outcome{};
  RunResult comp = RunIn(dir.path(), CompileCommand(cc) + cflags);
  EXPECT_EQ(comp.status, 0) << comp.out << comp.err;
  EXPECT_EQ(WarningsInDataQueue(t.c, comp.err), "");
  return Outcome{t.c, RunIn(dir.path(), "timeout 20 ./prog")};
}

struct FormCase {
  const char* name;
  const char* basic;
  const char* out;   // the whole standard output
  const char* err;   // standard error: a run-time stop of the structured dialect
  int status;
};

// The structured dialect.
const FormCase kStructured[] = {
    {"items_and_restore",
     "READ A, B$, C, D$\n"
     "PRINT A; \"[\"; B$; \"]\"; C; \"[\"; D$; \"]\"\n"
     "READ E$, F$, G$\n"
     "PRINT E$; \"|\"; F$; \"|\"; G$\n"
     "RESTORE\n"
     "READ X, Y$\n"
     "PRINT X; Y$\n"
     "DIM Q(3)\n"
     "FOR I = 1 TO 2\n"
     "READ Q(I)\n"
     "NEXT I\n"
     "PRINT Q(1) + Q(2)\n"
     "DATA 1, \"two, three\", 4.5,\n"
     "DATA \"a:b\", it's, \\x\"y\n",
     " 1.000000  [ two, three ] 4.500000  [  ]\n"
     " a:b | it's | \\x\"y\n"
     " 1.000000  two, three\n"
     " 4.500000 \n",
     "", 0},
    {"restore_in_a_loop",
     "FOR K = 1 TO 3\n"
     "RESTORE\n"
     "READ A, B\n"
     "PRINT A * K + B\n"
     "NEXT K\n"
     "DATA 10, 2\n",
     " 12.000000 \n 22.000000 \n 32.000000 \n", "", 0},
    {"out_of_data",
     "FOR I = 1 TO 30000\n"
     "READ A$\n"
     "IF LEFT$(A$, 1) <> \"~\" THEN PRINT A$\n"
     "NEXT I\n"
     "DATA x, y\n"
     "DATA \"z\"\n",
     " x\n y\n z\n", "\nOut of Data near line-2", 1},
    {"type_mismatch",
     "READ A$, B\n"
     "PRINT A$\n"
     "DATA 5, six\n",
     "", "\nType mismatch near line-1", 1},
};

// Classic mode (the outputs are PC-BASIC's).
const FormCase kClassic[] = {
    {"items_and_restore",
     "10 READ A$, B$, C$, D$, E$: PRINT \"[\"; A$; \"][\"; B$; \"][\"; C$; \"][\"; D$; \"][\"; E$; \"]\"\n"
     "20 READ A, B, C: PRINT A; B; C\n"
     "30 RESTORE 200: READ A, B$: PRINT A; B$\n"
     "40 RESTORE 150: READ A: PRINT A\n"
     "50 RESTORE: READ A$: PRINT A$\n"
     "60 RESTORE 300: READ N%: PRINT N%\n"
     "70 END\n"
     "100 DATA   SMITH, JOHN   , \"JONES, ANN\", \"  A:B  \",\n"
     "110 DATA 1 2, 1D2, -2.5\n"
     "150 PRINT \"NO DATA HERE\"\n"
     "200 DATA 3, \"FOUR\"\n"
     "300 REM\n"
     "305 DATA 6.5\n",
     "[SMITH][JOHN][JONES, ANN][  A:B  ][]\n"
     " 12  100 -2.5 \n"
     " 3 FOUR\n"
     " 3 \n"
     "SMITH\n"
     " 7 \n",
     "", 0},
    {"out_of_data",
     "10 FOR I = 1 TO 30000\n"
     "20 READ A$: IF LEFT$(A$, 1) <> \"~\" THEN PRINT A$;\n"
     "30 NEXT I\n"
     "40 DATA X, Y\n"
     "50 DATA \"Z\"\n",
     "XYZ\nOut of DATA in 20\n", "", 1},
    {"syntax_error",
     "10 READ A, B$: PRINT A; B$\n"
     "20 READ C: PRINT C\n"
     "30 DATA 5, SIX, \"7\"\n",
     " 5 SIX\nSyntax error in 30\n", "", 1},
};

void ExpectBothForms(const FormCase* cases, size_t count, bool classic) {
  std::vector<std::string> options;
  if (classic) options.push_back("--classic");
  for (const char* cc : {"gcc", "clang"}) {
    if (!HaveCompiler(cc)) continue;
    for (size_t i = 0; i < count; ++i) {
      const FormCase& c = cases[i];
      for (bool table : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + (table ? ", table form" : ", statement form") + " with " + cc);
        std::string basic = c.basic + (table ? Filler(600, classic) : "");
        Outcome r = TranslateAndRun(basic, options, cc);
        EXPECT_EQ(TableForm(r.c), table);
        EXPECT_EQ(r.run.out, c.out);
        EXPECT_EQ(r.run.err, c.err);
        EXPECT_EQ(r.run.status, c.status);
      }
    }
  }
}

TEST(DataTable, StructuredProgramsRunAlikeInBothForms) {
  ExpectBothForms(kStructured, sizeof kStructured / sizeof *kStructured, false);
}

TEST(DataTable, ClassicProgramsRunAlikeInBothForms) {
  ExpectBothForms(kClassic, sizeof kClassic / sizeof *kClassic, true);
}

// 500 items keep the statement form, the 501st makes the table, also when it
// stands in the middle of a statement; the table holds every item in order.
TEST(DataTable, TheFormChangesAfter500Items) {
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic ? "classic" : "structured");
    std::vector<std::string> options = {"-x"};
    if (classic) options.push_back("--classic");
    for (int extra : {0, 1, 2}) {
      std::string basic = Filler(kBound - 2, classic) + (classic ? "65000 " : "") + "DATA a, b";
      for (int k = 0; k < extra; ++k) basic += ", c";
      Translation t = Translate(basic + "\n", options);
      ASSERT_TRUE(t.c_exists) << t.run.err;
      EXPECT_EQ(TableForm(t.c), extra > 0);
      std::vector<std::string> texts = ItemTexts(t.c);
      ASSERT_EQ(texts.size(), static_cast<size_t>(kBound + extra));
      EXPECT_EQ(texts[0], "~1");
      EXPECT_EQ(texts[kBound - 3], "~498");
      EXPECT_EQ(texts[kBound - 2], "a");
      EXPECT_EQ(texts.back(), extra ? "c" : "b");
    }
  }
}

// Every item reaches the table with the text the queue nodes would give it.
TEST(DataTable, ItemsAreWrittenAsInTheNodes) {
  const std::string items = "DATA 1, \"two, three\", four, a , \"\", it's, a\"b, \\WORK\\, \"C:\\\", what?" "?!\n";
  const std::vector<std::string> expected = {"1",  "two, three", "four",          "a ",        "",
                                             "it's", "a\\\"b",    "\\\\WORK\\\\", "C:\\\\", "what?\\?!"};
  Translation statements = Translate(items, {"-x"});
  Translation table = Translate(items + Filler(600, false), {"-x"});
  ASSERT_TRUE(statements.c_exists && table.c_exists);
  EXPECT_FALSE(TableForm(statements.c));
  EXPECT_EQ(ItemTexts(statements.c), expected);
  std::vector<std::string> rows = ItemTexts(table.c);
  ASSERT_EQ(rows.size(), expected.size() + 600);
  rows.resize(expected.size());
  EXPECT_EQ(rows, expected);
}

// The end of the structured table: a static node array linked in a loop, the
// read position at its first node. Source comments stand between the rows.
TEST(DataTable, StructuredTableText) {
  Translation t = Translate("DATA 1, 2\n" + Filler(kBound, false));
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_TRUE(HasBlock(DataQueue(t.c), {"int getDataQ()", "{", "  static char *dbText_[] = {",
                                        "/************** Line = 1 ************/", "  \"1\", \"2\",",
                                        "/************** Line = 2 ************/"}));
  EXPECT_TRUE(HasBlock(DataQueue(t.c), {"  };", "  static struct datablock dbNode_[502L];", "  long i_;",
                                        "  for(i_ = 0; i_ < 502L; i_++) {", "    dbNode_[i_].datastr = dbText_[i_];",
                                        "    dbNode_[i_].next = i_ + 1 < 502L ? &dbNode_[i_ + 1] : 0;", "  }",
                                        "  dbFront = dbptr = dbNode_;", "  dbRear = &dbNode_[501L];", "  return 0;",
                                        "}"}));
  EXPECT_EQ(Count(t.c, "emalloc(sizeof(struct datablock))"), 0u);
  Translation x = Translate("DATA 1, 2\n" + Filler(kBound, false), {"-x"});
  EXPECT_EQ(Count(x.c, "/************** Line ="), 0u);
}

// The classic table: the texts, then the line number and the kinds of the
// items of each statement, for one call of GwData_() a statement.
TEST(DataTable, ClassicTableText) {
  Translation t = Translate("10 DATA 1, \"2\"\n" + Filler(kBound, true), {"-x", "--classic"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_TRUE(HasBlock(DataQueue(t.c), {"int getDataQ()", "{", "  static char *gwText_[] = {", "  \"1\", \"2\",",
                                        "  \"~1\", \"~2\", \"~3\", \"~4\", \"~5\", \"~6\", \"~7\", \"~8\","}));
  EXPECT_TRUE(HasBlock(DataQueue(t.c), {"  };", "  static struct { long line; char *kinds; } gwCall_[] = {",
                                        "  {10L, \"nq\"},", "  {60000L, \"" + std::string(25, 'n') + "\"},"}));
  EXPECT_TRUE(HasBlock(DataQueue(t.c), {"  {60190L, \"" + std::string(25, 'n') + "\"},", "  };",
                                        "  char **text_ = gwText_;", "  long i_;", "  for(i_ = 0; i_ < 21L; i_++) {",
                                        "    GwData_(gwCall_[i_].line, gwCall_[i_].kinds, text_);",
                                        "    text_ += strlen(gwCall_[i_].kinds);", "  }", "  return 0;", "}"}));
  EXPECT_EQ(Count(t.c, "static char *d_[]"), 0u);
}

// 30 000 items (the sum of 0 ... 29 999, then RESTORE and the first item
// again) compile with gcc -O2 and run in either dialect.
TEST(DataTable, ThirtyThousandItemsCompileWithOptimisation) {
  if (!HaveCompiler("gcc")) GTEST_SKIP() << "gcc is not installed";
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic ? "classic" : "structured");
    std::string basic = classic ? "10 FOR I = 1 TO 30000: READ A: S# = S# + A: NEXT I\n"
                                  "20 RESTORE: READ B$: PRINT S# - 449985000#; B$\n"
                                : "FOR I = 1 TO 30000\nREAD A\nS = S + A\nNEXT I\n"
                                  "RESTORE\nREAD B$\nPRINT S - 449985000; B$\n";
    for (int line = 0, item = 0; line < 2000; ++line) {
      basic += classic ? std::to_string(100 + line) + " DATA " : "DATA ";
      for (int k = 0; k < 15; ++k, ++item) basic += (k ? ", " : "") + std::to_string(item);
      basic += "\n";
    }
    std::vector<std::string> options;
    if (classic) options.push_back("--classic");
    Outcome r = TranslateAndRun(basic, options, "gcc", " -O2");
    EXPECT_TRUE(TableForm(r.c));
    EXPECT_EQ(r.run.status, 0) << r.run.err;
    EXPECT_EQ(r.run.out, classic ? " 0 0\n" : " 0.000000  0\n");
  }
}

}  // namespace
