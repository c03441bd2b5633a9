// Translation tables for DATA, READ and RESTORE: the items each DATA line
// puts into getDataQ(), the exact node and read code, the queue
// declarations, source comments, and every diagnostic.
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

// The lines of getDataQ(), from its opening brace to its end.
std::string DataQueue(const std::string& c) {
  // The pattern includes the opening brace, so a mere declaration of getDataQ() does not match.
  // The newline in front ties it to the start of a line and is dropped again by at + 1. The text
  // runs to the end of the C file, so code written after this function would show up in the exact
  // comparison of the nodes. When nothing matches, the result is empty.
  size_t at = c.find("\nint getDataQ()\n{");
  return at == std::string::npos ? "" : c.substr(at + 1);
}

// The C texts of the items, in queue order.
std::vector<std::string> Items(const std::string& c) {
  std::vector<std::string> items;
  const std::string head = "  strcpy(dat->datastr, \"";
  // The text is cut between the fixed head and the three characters that end the call: quote,
  // parenthesis and semicolon. For item 1 the line has 28 characters, and 28 - 24 - 3 leaves 1.
  // Escapes are kept as written in C.
  for (const auto& l : Lines(DataQueue(c)))
    if (l.compare(0, head.size(), head) == 0) items.push_back(l.substr(head.size(), l.size() - head.size() - 3));
  return items;
}

// The program is a std::string because one row holds a NUL byte, at which a plain C string would
// end.
struct ItemsCase {
  std::string basic;
  std::vector<std::string> items;  // C literal texts, as written between the quotes
};

TEST(DataItems, Table) {
  std::string longest(254, 'x');
  std::vector<ItemsCase> cases = {
      {"DATA 1, \"two, three\", four\n", {"1", "two, three", "four"}},
      {"DATA a , b\n", {"a ", "b"}},
      {"DATA\n", {""}},
      {"DATA", {""}},
      {"DATA ,\n", {"", ""}},
      {"DATA 1,,2\n", {"1", "", "2"}},
      {"DATA \"abc\n", {"abc"}},
      {"DATA x: STOP\n", {"x"}},
      {"DATA x: PRINT x\n", {"x"}},
      {"DATA \t  lead\n", {"lead"}},
      {"DATA it's\n", {"it's"}},
      {"DATA \"a:b\", \"\"\n", {"a:b", ""}},
      {"DATA \"q\"  , 2\n", {"q", "2"}},
      {"DATA 1\nDATA 2, 3\n", {"1", "2", "3"}},
      // Items reach the program with exactly their text.
      {"DATA a\"b\n", {"a\\\"b"}},
      {"DATA \\WORK\\, \"C:\\\"\n", {"\\\\WORK\\\\", "C:\\\\"}},
      {"DATA what?" "?!\n", {"what?\\?!"}},
      // A carriage return before the line feed belongs to the line end.
      {"DATA 1, 2\r\nSTOP\r\n", {"1", "2"}},
      {"DATA \"x\" \r\n", {"x"}},
      {"DATA \"open\r\n", {"open"}},
      {"DATA " + longest + "\n", {longest}},
      // A NUL byte is the end of the input here too.
      {std::string("DATA a") + '\0' + ", b\n", {"a"}},
  };
  // A failed ASSERT_TRUE leaves the whole test, so later rows are not run. The trace then tells
  // which program it was.
  for (const auto& c : cases) {
    SCOPED_TRACE("BASIC:\n" + c.basic);
    Translation t = Translate(c.basic, {"-x"});
    EXPECT_EQ(t.run.status, 0) << t.run.err;
    ASSERT_TRUE(t.c_exists) << t.run.err;
    EXPECT_EQ(Items(t.c), c.items);
  }
}

TEST(DataItems, NodesOfTheQueue) {
  // Each buffer is sized for the characters of the item plus the final NUL, not for its escaped C
  // text: a"b needs 4 bytes, the empty item 1. The first node sets front, read pointer and rear;
  // later ones are linked behind dbRear before dbRear moves on.
  Translation t = Translate("DATA 1, a\"b\nDATA \"\"\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_EQ(DataQueue(t.c),
            "int getDataQ()\n"
            "{\n"
            "  dat = (struct datablock *) (emalloc(sizeof(struct datablock)));\n"
            "  dat->datastr = (char *)(emalloc(2));\n"
            "  strcpy(dat->datastr, \"1\");\n"
            "  dat->next = 0;\n"
            "  dbFront = dat;\n"
            "  dbptr = dat;\n"
            "  dbRear = dat;\n"
            "  dat = (struct datablock *) (emalloc(sizeof(struct datablock)));\n"
            "  dat->datastr = (char *)(emalloc(4));\n"
            "  strcpy(dat->datastr, \"a\\\"b\");\n"
            "  dat->next = 0;\n"
            "  dbRear->next = dat;\n"
            "  dbRear = dat;\n"
            "  dat = (struct datablock *) (emalloc(sizeof(struct datablock)));\n"
            "  dat->datastr = (char *)(emalloc(1));\n"
            "  strcpy(dat->datastr, \"\");\n"
            "  dat->next = 0;\n"
            "  dbRear->next = dat;\n"
            "  dbRear = dat;\n"
            "  return 0;\n"
            "}");
  EXPECT_EQ(MainBody(t.c), "");
}

TEST(DataItems, SourceCommentsGoToTheQueue) {
  Translation t = Translate("DATA 1\nDATA 2\n");
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_TRUE(HasLinesInOrder(DataQueue(t.c), {"/************** Line = 1 ************/", "  strcpy(dat->datastr, \"1\");",
                                               "/************** Line = 2 ************/", "  strcpy(dat->datastr, \"2\");"}));
  EXPECT_EQ(MainBody(t.c), "");
  Translation x = Translate("DATA 1\nDATA 2\n", {"-x"});
  EXPECT_EQ(Count(x.c, "/************** Line ="), 0u);
}

// READ, RESTORE and DATA all need the queue, and here they alternate, yet its declarations may
// appear once only. dbFront is set once because just the first node becomes the front, even across
// two DATA lines.
TEST(DataDeclarations, OncePerRun) {
  Translation t = Translate("READ A\nDATA 1\nRESTORE\nDATA 2\nREAD B$\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_TRUE(HasBlock(t.c, {"struct datablock {", "     char  *datastr;", "     struct datablock *next;", "};",
                             "struct datablock *datalist = 0;/*Queue of data in DATA statements*/",
                             "static struct datablock *dbptr = 0;", "static struct datablock *dbFront = 0;",
                             "static struct datablock *dbRear = 0;", "struct datablock *dat;", "char *emalloc();"}));
  EXPECT_TRUE(HasBlock(t.c, {"char *emalloc(unsigned n)  /*check return from malloc() */", "{", "  char *p;",
                             "  if((p = malloc(n)) == NULL) {", "    fprintf(stderr,\"\\nOut of memory\");",
                             "    exit(1);", "  }", "  return p;", "}"}));
  EXPECT_EQ(Count(t.c, "struct datablock {"), 1u);
  EXPECT_EQ(Count(t.c, "char *emalloc(unsigned n)"), 1u);
  EXPECT_EQ(Count(t.c, "dbFront = dat;"), 1u);
}

TEST(DataDeclarations, NoneWithoutDataStatements) {
  Translation t = Translate("STOP\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_EQ(Count(t.c, "datablock"), 0u);
}

const char* const kReadNumber =
    "   _err = 0;\n"
    "   if(dbptr == 0) {\n"
    "     fprintf(stderr,\"\\nOut of Data near line-%d\",1);\n"
    "     exit(1);}\n"
    "   A = str2num(dbptr->datastr);\n"
    "   if(_err != 0) {\n"
    "      fprintf(stderr, \"\\nType mismatch near line-%d\",1);\n"
    "      exit(1);\n"
    "   }\n"
    "   dbptr = dbptr->next;\n";

// Any item is a valid string, so there is no _err test here.
const char* const kReadString =
    "   if(dbptr == 0) {\n"
    "     fprintf(stderr,\"\\nOut of Data near line-%d\",1);\n"
    "     exit(1);}\n"
    "   strcpy(B_,dbptr->datastr);\n"
    "   dbptr = dbptr->next;\n";

TEST(DataRead, Translations) {
  struct Case {
    const char* basic;
    std::string body;
  };
  // A READ with several targets is the single reads one after another, each with its own
  // end-of-data check.
  std::vector<Case> cases = {
      {"READ A\nDATA 1\n", kReadNumber},
      {"READ B$\nDATA 1\n", kReadString},
      {"READ A, B$\nDATA 1, x\n", std::string(kReadNumber) + kReadString},
      {"READ A ' comment\nDATA 1\n", kReadNumber},
      {"READ A: STOP\nDATA 1\n", std::string(kReadNumber) + "  exit(0);\n"},
      {"RESTORE\nDATA 1\n", "   dbptr = dbFront;\n"},
      {"RESTORE: STOP\nDATA 1\n", "   dbptr = dbFront;\n  exit(0);\n"},
      {"DATA 1\nRESTORE ' again", "   dbptr = dbFront;\n"},
      // An array element as the target: the element text that arr2var gives.
      {"DIM A(3)\nREAD A(I)\nDATA 1\n",
       "   _err = 0;\n"
       "   if(dbptr == 0) {\n"
       "     fprintf(stderr,\"\\nOut of Data near line-%d\",2);\n"
       "     exit(1);}\n"
       "   A[(int)(0.5+I)] = str2num(dbptr->datastr);\n"
       "   if(_err != 0) {\n"
       "      fprintf(stderr, \"\\nType mismatch near line-%d\",2);\n"
       "      exit(1);\n"
       "   }\n"
       "   dbptr = dbptr->next;\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("BASIC:\n") + c.basic);
    Translation t = Translate(c.basic, {"-x"});
    EXPECT_EQ(t.run.status, 0) << t.run.err;
    ASSERT_TRUE(t.c_exists) << t.run.err;
    EXPECT_EQ(MainBody(t.c), c.body);
  }
}

TEST(DataRead, DeclaresTargetsAndNamesTheLine) {
  Translation t = Translate("REM\nREAD A, B$\nDATA 1, x\n", {"-x"});
  ASSERT_TRUE(t.c_exists) << t.run.err;
  EXPECT_TRUE(HasLinesInOrder(t.c, {"double A = 0.0 ;", "char B_[MAXSTRLEN + 1] = \"\";"}));
  EXPECT_TRUE(HasLinesInOrder(MainBody(t.c), {"     fprintf(stderr,\"\\nOut of Data near line-%d\",2);",
                                              "      fprintf(stderr, \"\\nType mismatch near line-%d\",2);"}));
  Translation s = Translate("READ A\nDATA 1\n");
  EXPECT_TRUE(HasLinesInOrder(MainBody(s.c), {"/************** Line = 1 ************/", "   _err = 0;"}));
}

TEST(DataStatements, Errors) {
  std::string too_long = "DATA " + std::string(255, 'x') + "\n";
  std::string quoted_too_long = "DATA \"" + std::string(255, 'x') + "\"\n";
  // Both long items have 255 characters, one more than the longest accepted in the item table, and
  // the quotes do not count. Error 201 comes at the end of the input, as a DATA line may follow
  // the READ that uses it.
  ExpectFirstErrors({
      {"DATA \"a\" b\n", 241, 1, ""},
      {"DATA a\rb\n", 241, 1, ""},
      {too_long.c_str(), 254, 1, ""},
      {quoted_too_long.c_str(), 254, 1, ""},
      {"READ 5\nDATA 1\n", 242, 1, "5"},
      {"READ\nDATA 1\n", 242, 1, "<END-OF-LINE>"},
      {"READ A,\nDATA 1\n", 242, 1, "<END-OF-LINE>"},
      {"READ A; B\nDATA 1\n", 241, 1, ""},
      {"READ A B\nDATA 1\n", 241, 1, ""},
      {"RESTORE 10\nDATA 1\n", 251, 1, "10"},
      {"READ A\n", 201, 2, ""},
      {"RESTORE\nSTOP", 201, 2, ""},
  });
}

}  // namespace
