// The translator as a command: arguments, file names, the prologue and frame
// of the generated file, the summary, exit status and the files left behind,
// the end-of-input checks, and the support routines.
#include <algorithm>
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

std::string Novik(const std::vector<std::string>& args) {
  std::string cmd = ShellQuote(NOVIK_BIN);
  for (const auto& a : args) cmd += " " + ShellQuote(a);
  return cmd;
}

TEST(Driver, WithoutArgumentsPrintsUsage) {
  TempDir dir;
  RunResult r = RunIn(dir.path(), Novik({}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "\n***********************************************"
            "\nNOVIK : Basic Language to C Language Translator"
            "\n          Version 1.0"
            "\n   Structured BASIC in, portable C out"
            "\n   Written by the NOVIK developers"
            "\n***********************************************"
            "\nUsage: NOVIK file [option]\n\n"
            "        Where file - Basic source file\n"
            "        option: -x - Exclude Source Line Number Info\n"
            "        On output - the translated file.c will be produced\n");
  // Usage alone must not create anything: the folder started empty and has to be empty afterwards.
  EXPECT_TRUE(dir.list().empty());
}

TEST(Driver, EmptyProgramGivesTheWholeFrame) {
  Translation t = Translate("");
  EXPECT_EQ(t.run.status, 0);
  ASSERT_TRUE(t.c_exists);
  EXPECT_TRUE(HasBlock(t.c, {
                                "",
                                "/*Original Basic Language Source File Name :prog.bas*****/",
                                "/*Translated file produced by NOVIK program Ver1.0*******/",
                            }));
  // The credit lines between this block and the prologue are left out, so that their wording can
  // change without touching the test; further down only their number is checked.
  EXPECT_TRUE(HasBlock(t.c, {
                                "/************************************************/",
                                "/*       MANIFEST CONSTANTS                     */",
                                "/************************************************/",
                                "#define  MAXSTRLEN   255",
                                "#define DEGRAD  3.141592653589793227020265931059839203954/180.0",
                                "#define ERRLIMIT  1.0E-15",
                                "/************************************************/",
                                "/*   GLOBAL VARIABLES/DECLARATIONS/HEADERS      */",
                                "/************************************************/",
                                "char  _tmp_[MAXSTRLEN+1] = \"\";",
                                "char  _tmp1_[MAXSTRLEN+1] = \"\";",
                                "char  COMMAND_[MAXSTRLEN+1] = \"\";",
                                "int   _err = 0;",
                                "double prand = -1.0;",
                                "int   ERR  = 0;",
                                "void command();",
                                "void FlushAll_(void);",
                                "#include <stdio.h>",
                                "#include <string.h>",
                                "#include <stdlib.h>",
                                "main(int  argc, char  **argv)",
                                "{",
                                "  command(argc, argv);",
                                "  getDataQ();",
                                "  return 0;",
                                "} /*End of main*/",
                                "/************************************************/",
                                "/*  CODE FOR LIBRARY AND USER DEFINED FUNCTIONS */",
                                "/************************************************/",
                                "void command(int argc, char **argv)",
                                "{",
                                "  strcpy(COMMAND_,\"\");",
                                "  while(--argc > 0) {",
                            }));
  // Checked apart from the long block above, which stops at the loop head of command(); the loop's
  // body is not compared here.
  EXPECT_TRUE(HasBlock(t.c, {"}", "int getDataQ()", "{", "  return 0;", "}"}));
  EXPECT_EQ(Lines(t.c).back(), "}");
  // The file opens with the prologue, byte for byte, and ends with getDataQ().
  EXPECT_EQ(t.c.substr(0, t.c.find("\n/*Generated C")),
            "\n/*Original Basic Language Source File Name :prog.bas*****/"
            "\n/*Translated file produced by NOVIK program Ver1.0*******/");
  const std::string after_credits =
      "*/\n"
      "\n/************************************************/"
      "\n/*       MANIFEST CONSTANTS                     */"
      "\n/************************************************/"
      "\n#define  MAXSTRLEN   255"
      "\n#define DEGRAD  3.141592653589793227020265931059839203954/180.0"
      "\n#define ERRLIMIT  1.0E-15"
      "\n/************************************************/"
      "\n/*   GLOBAL VARIABLES/DECLARATIONS/HEADERS      */"
      "\n/************************************************/"
      "\nchar  _tmp_[MAXSTRLEN+1] = \"\";"
      "\nchar  _tmp1_[MAXSTRLEN+1] = \"\";"
      "\nchar  COMMAND_[MAXSTRLEN+1] = \"\";"
      "\nint   _err = 0;"
      "\ndouble prand = -1.0;"
      "\nint   ERR  = 0;"
      "\nvoid command();"
      "\nvoid FlushAll_(void);"
      "\n#include <stdio.h>";
  EXPECT_NE(t.c.find(after_credits), std::string::npos);
  std::string head = t.c.substr(0, t.c.find(after_credits) + 3);
  EXPECT_EQ(std::count(head.begin(), head.end(), '\n'), 5);  // two credit lines, then an empty one
  const std::string tail = "\n}\nint getDataQ()\n{\n  return 0;\n}";
  // Compared at the very end of the text, so even a newline after the last brace would fail.
  EXPECT_EQ(t.c.substr(t.c.size() - tail.size()), tail);
  EXPECT_EQ(t.files, (std::vector<std::string>{"LIB.DAT", "prog.bas", "prog.c"}));
  // Taking everything from the line count onward shows that nothing is printed after the summary.
  // An empty source still counts as 1 line, because the count is the number of newlines plus one.
  EXPECT_EQ(t.run.out.substr(t.run.out.find("\n1 line")),
            "\n1 line(s) processed\n0  error(s) found\n0 warning(s) issued\n");
  // The return stack and the file table belong only to programs that need them, so neither may
  // show up in the frame of an empty one.
  EXPECT_TRUE(LacksLine(t.c, "#include  <setjmp.h>"));
  EXPECT_EQ(t.c.find("fdList"), std::string::npos);
}

TEST(Driver, EmptyProgramCompilesAndRuns) {
  // Blank lines and a lone separator yield no statements, so what is compiled and run here is the
  // bare frame with its support routines.
  Program p = RunBasic("\n\n:\n");
  ASSERT_TRUE(p.compiled) << p.cc_output;
  EXPECT_EQ(p.run.status, 0);
  EXPECT_EQ(p.run.out, "");
}

struct NameCase {
  std::string arg;
  std::string source;   // file created holding the program
  std::string cfile;    // C file expected
  std::string cwd = ""; // folder the translator runs in, when not the test's own
};

// Where the first point starts a path component ("./", "../", a hidden
// folder), the file's own name gives the point instead.
TEST(Driver, FileNamesAreCutAtTheFirstPoint) {
  // Two rules meet here. ".bas" is added only when the whole argument has no point, so
  // old.dir/prog is opened as it stands. The C name is cut at the first point: old.dir/prog gives
  // old.c. In ../old.dir/prog the first point begins a component, so the cut is looked for in the
  // file's own name; prog has no point, and the result is old.dir/prog.c. Source and C names in
  // the table are relative to the test's folder, also when the translator runs in sub*.
  const NameCase cases[] = {
      {"prog", "prog.bas", "prog.c"},
      {"prog.txt", "prog.txt", "prog.c"},
      {"prog.", "prog.", "prog.c"},
      {"old.dir/prog", "old.dir/prog", "old.c"},
      {"sub*/prog", "sub*/prog.bas", "sub*/prog.c"},
      {"./prog.bas", "prog.bas", "prog.c"},
      {"./prog", "prog", "prog.c"},
      {"../prog.bas", "prog.bas", "prog.c", "sub*"},
      {"../old.dir/prog", "old.dir/prog", "old.dir/prog.c", "sub*"},
      {".x/prog.bas", ".x/prog.bas", ".x/prog.c"},
      {"sub*/../prog.bas", "prog.bas", "prog.c"},
      {"old.dir/../prog.bas", "prog.bas", "old.c"},
      {".prog.bas", ".prog.bas", ".prog.c"},
      {"./.prog.bas", ".prog.bas", ".prog.c"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // LIB.DAT is put in both folders that serve as working folder in the table. The quotes around
    // sub* make the shell create and use a folder with a real star in its name.
    RunIn(dir.path(), "mkdir -p old.dir 'sub*' .x && cp " + ShellQuote(NOVIK_LIBDAT) + " . && cp LIB.DAT 'sub*'");
    dir.write(c.source, "DATA 7\n");  // DATA goes through the .fdt work file
    std::string cwd = c.cwd.empty() ? dir.path() : dir.file(c.cwd);
    RunResult r = RunIn(cwd, Novik({c.arg}));
    EXPECT_EQ(r.status, 0) << c.arg << r.err;
    EXPECT_TRUE(dir.exists(c.cfile)) << c.arg;
    // Only the final "c" is dropped and the point stays: prog.c becomes "prog.", to which tmp, fun
    // and fdt are added.
    std::string stem = c.cfile.substr(0, c.cfile.size() - 1);
    for (const char* ext : {"tmp", "fun", "fdt"}) EXPECT_FALSE(dir.exists(stem + ext)) << c.arg << ext;
    // Cutting ./prog or ../prog.bas at its very first point would leave an empty stem and so a
    // file called just .c or .tmp; these names catch that, in the test's folder and in sub*.
    for (const char* hidden : {".c", ".tmp", ".fun", ".fdt", "sub*/.c", "sub*/.tmp"})
      EXPECT_FALSE(dir.exists(hidden)) << c.arg << " " << hidden;
    std::string text = dir.read(c.cfile);
    // Rebuilds the name as the prologue shows it: the argument as typed, not the path that was
    // opened, with ".bas" only where no point occurs.
    std::string shown = c.arg.find('.') == std::string::npos ? c.arg + ".bas" : c.arg;
    for (size_t at = shown.find("*/"); at != std::string::npos; at = shown.find("*/", at + 3)) shown.insert(at + 1, " ");
    EXPECT_NE(text.find("Source File Name :" + shown + "*****/"), std::string::npos) << c.arg;
    // The DATA value has to arrive between the head of getDataQ() and its return, which shows that
    // the work stream was copied into the C file under every form of name.
    EXPECT_TRUE(HasLinesInOrder(text, {"int getDataQ()", "  strcpy(dat->datastr, \"7\");", "  return 0;"})) << c.arg;
  }
}

TEST(Driver, SourceNameCannotEndThePrologueComment) {
  TempDir dir;
  RunIn(dir.path(), "mkdir 'a*'");
  dir.write("a*/p.bas", "");
  RunResult r = RunIn(dir.path(), Novik({"a*/p"}));
  ASSERT_EQ(r.status, 0);
  std::string c = dir.read("a*/p.c");
  // Without the blank, the star and slash of the folder name would close the comment early and
  // leave "p.bas" to the C compiler as code.
  EXPECT_TRUE(HasLinesInOrder(c, {"/*Original Basic Language Source File Name :a* /p.bas*****/"}));
}

TEST(Driver, MissingSourceLeavesEverythingAlone) {
  TempDir dir;
  // An older prog.c stands in for the result of an earlier run. It survives only if the source is
  // opened before the C file is created or emptied.
  dir.write("prog.c", "keep me");
  RunResult r = RunIn(dir.path(), Novik({"prog"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "\nCan't Open prog.bas\n");
  EXPECT_EQ(dir.read("prog.c"), "keep me");
  EXPECT_EQ(dir.list(), (std::vector<std::string>{"prog.c"}));
}

TEST(Driver, FolderAsSourceCannotBeOpened) {
  TempDir dir;
  // On Linux, opening a folder for reading with fopen can succeed and only the first read fails,
  // so a folder needs the same refusal as a missing file, and no C file may appear.
  RunIn(dir.path(), "mkdir prog.bas");
  RunResult r = RunIn(dir.path(), Novik({"prog.bas"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "\nCan't Open prog.bas\n");
  EXPECT_FALSE(dir.exists("prog.c"));
}

TEST(Driver, RefusesToOverwriteItsOwnSource) {
  TempDir dir;
  // Cut at its point, prog.c yields prog.c again, so source and output are one file; opening it
  // for writing would empty the program before it was read.
  dir.write("prog.c", "10 PRINT 1\n");
  RunResult r = RunIn(dir.path(), Novik({"prog.c"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Refusing to translate"), std::string::npos);
  EXPECT_EQ(dir.read("prog.c"), "10 PRINT 1\n");
  EXPECT_EQ(dir.list(), (std::vector<std::string>{"prog.c"}));
}

// The work streams have no names: a source called like one is translated
// and stays as it was.
TEST(Driver, SourceNamedLikeAWorkFileIsTranslated) {
  for (const char* name : {"prog.tmp", "prog.fun", "prog.fdt"}) {
    TempDir dir;
    Translation t = TranslateIn(dir, "DATA 1\nPRINT 1\n", {}, name);
    EXPECT_EQ(t.run.status, 0) << name << t.run.err;
    EXPECT_TRUE(t.c_exists) << name;
    EXPECT_EQ(dir.read(name), "DATA 1\nPRINT 1\n") << name;
    // The list is in sorted order: capitals come before small letters, and each of the three names
    // sorts after prog.c, so one expected list serves all of them.
    EXPECT_EQ(t.files, (std::vector<std::string>{"LIB.DAT", "prog.c", name})) << name;
  }
}

TEST(Driver, RefusesAHardLinkToTheCFile) {
  TempDir dir;
  dir.write("prog.bas", "\n");
  // After ln both names lead to the same file, so comparing the names is not enough to notice it;
  // creating prog.c would empty prog.bas.
  RunIn(dir.path(), "ln prog.bas prog.c");
  RunResult r = RunIn(dir.path(), Novik({"prog"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(dir.read("prog.bas"), "\n");
}

// A prog.fdt of the user's is neither read into the C file nor removed.
TEST(Driver, UserDataFileIsNeitherReadNorRemoved) {
  TempDir dir;
  // The planted text is not valid C and the program has no DATA, so finding any of it in the
  // output could only mean that the user's file was taken for a work file.
  dir.write("prog.fdt", "\n  this would not compile");
  Translation t = TranslateIn(dir, "");
  EXPECT_EQ(t.run.status, 0);
  EXPECT_EQ(t.c.find("would not compile"), std::string::npos);
  EXPECT_EQ(dir.read("prog.fdt"), "\n  this would not compile");
}

TEST(Driver, LineCountIsTheFinalValueOfTheCounter) {
  // The counter starts at 1 and goes up with each newline: ten newlines give 11. Nine newlines and
  // an unfinished last line give 10, so a last line without a newline adds nothing of its own.
  Translation ten = Translate(std::string(10, '\n'));
  EXPECT_NE(ten.run.out.find("\n11 line(s) processed"), std::string::npos);
  Translation nine = Translate(std::string(9, '\n') + ":");
  EXPECT_NE(nine.run.out.find("\n10 line(s) processed"), std::string::npos);
}

struct StopCase {
  std::string source;
  std::string diagnostic;
};

TEST(Driver, TokensThatCannotBeginAStatementStop) {
  // Each source breaks off at its first bad token, and the line number is that of the token. The
  // text after "near" is the token's content, so a string appears without its quotes. The 12
  // letters of ABCDEFGHIJKL are over the limit for a name, which is reported before any statement
  // is looked for.
  const StopCase cases[] = {
      {"THEN\n", "Line-1:Error:Statement Expected near THEN"},
      {"\n\"text\"\n", "Line-2:Error:Statement Expected near text"},
      {": 5\n", "Line-1:Error:Statement Expected near 5"},
      {"LEFT$\n", "Line-1:Error:Statement Expected near LEFT$"},
      {"+\n", "Line-1:Error:Statement Expected near +"},
      {"\n\nABCDEFGHIJKL\n", "Line-3:Error:Token/Identifier Too Large"},
      // after an error the end-of-input checks are skipped: no warning for 10
      {"10\nTHEN\n", "Line-2:Error:Statement Expected near THEN"},
  };
  for (const auto& c : cases) {
    Translation t = Translate(c.source);
    EXPECT_EQ(t.run.status, 1) << c.source;
    // The whole list is compared, not just its first entry, so a second report following from the
    // first error would fail the test.
    EXPECT_EQ(Diagnostics(t.run.err), std::vector<std::string>{c.diagnostic}) << c.source;
    EXPECT_FALSE(t.c_exists) << c.source;
    // A failed translation leaves the folder as it was: no C file and no work file beside the
    // source and LIB.DAT.
    EXPECT_EQ(t.files, (std::vector<std::string>{"LIB.DAT", "prog.bas"})) << c.source;
    EXPECT_NE(t.run.out.find("\n1  error(s) found"), std::string::npos);
  }
}

struct OptionCase {
  std::vector<std::string> args;
  bool comments;
};

// Only a second argument that is exactly "-x" drops the source comments, from
// main(), from the DIM declarations and from getDataQ() alike.
TEST(Driver, OnlyAnExactDashXDropsSourceComments) {
  // The list follows the source name. With "-y" first, the "-x" behind it is not considered; with
  // "-x" first, whatever follows does not undo it; the capital "-X" does not count.
  const OptionCase cases[] = {
      {{}, true}, {{"-X"}, true}, {{"-y", "-x"}, true}, {{"-x"}, false}, {{"-x", "-y"}, false},
  };
  for (const auto& c : cases) {
    std::string args;
    for (const auto& a : c.args) args += a + " ";
    // One statement for each place that can carry a source comment: DIM goes before main(), the
    // assignment into it, DATA into getDataQ().
    Translation t = Translate("DIM A(2)\nDATA 1\nX = 1\n", c.args);
    ASSERT_EQ(t.run.status, 0) << args << t.run.err;
    if (c.comments) {
      EXPECT_TRUE(HasLinesInOrder(t.c, {"/************** Line = 1 ************/", "double A[3];", "main(int  argc, char  **argv)",
                                        "/************** Line = 3 ************/", "  X = 1;", "int getDataQ()",
                                        "/************** Line = 2 ************/"}))
          << args;
    } else {
      EXPECT_EQ(t.c.find("Line = "), std::string::npos) << args;
      EXPECT_TRUE(HasLinesInOrder(t.c, {"double A[3];", "  X = 1;", "int getDataQ()"})) << args;
    }
  }
}

// Lines that are empty, hold only ":" or only a comment give no C text, but
// each one is counted.
TEST(Driver, EmptyAndCommentLinesAreCountedOnly) {
  Translation t = Translate("\n:\n' note\nREM more\n \t\n: :\nX = 1\n");
  ASSERT_EQ(t.run.status, 0) << t.run.err;
  // MainBody must hold nothing but the assignment. Six silent lines come before it, so its comment
  // says 7, and the newline that ends it brings the final count to 8.
  EXPECT_EQ(MainBody(t.c), "/************** Line = 7 ************/\n  X = 1;\n");
  EXPECT_NE(t.run.out.find("\n8 line(s) processed"), std::string::npos);
}

TEST(Driver, UnusedLabelIsAWarning) {
  Translation t = Translate("\n\n10\n");
  // A warning does not fail the run: status is 0 and the C file is kept, unlike after an error.
  EXPECT_EQ(t.run.status, 0);
  EXPECT_EQ(Diagnostics(t.run.err), std::vector<std::string>{"Line-3:Warning : Label Not Used -> 10"});
  EXPECT_TRUE(t.c_exists);
  EXPECT_NE(t.run.out.find("\n1 warning(s) issued"), std::string::npos);
}

// ---------------------------------------------------------------------------
// End-of-input checks and support routines, run in-process.

class EndOfRun : public ::testing::Test {
 protected:
  // The modules keep their state in global objects, so whatever an earlier test in the same
  // process left there is cleared before init(). The three output streams then go to files in the
  // temporary folder, where the tests can read them back.
  void SetUp() override {
    ResetState();
    init();
    out.fout = std::fopen(dir_.file("out").c_str(), "w");
    out.ffun = std::fopen(dir_.file("fun").c_str(), "w");
    out.ftmp = std::fopen(dir_.file("tmp").c_str(), "w");
  }
  // Closes all three streams, not just the one asked for, because buffered text reaches a file
  // only when it is flushed. After one call the other files can be read directly through dir_, and
  // the null pointers keep a second call from closing a stream twice.
  std::string Close(const char* which) {
    for (FILE** f : {&out.fout, &out.ffun, &out.ftmp}) {
      if (*f) std::fclose(*f);
      *f = nullptr;
    }
    return dir_.read(which);
  }
  TempDir dir_;
};

TEST_F(EndOfRun, LabelsAreReportedInSlotOrderThenOpenConstructs) {
  // The third argument carries the label's state in its sign: positive is the line of a reference
  // still waiting for its definition, negative the line of a definition not yet referred to, zero
  // means settled. Label 7 must therefore give no report.
  instal("300", TOK_LABEL, 12);       // referred to at line 12, never defined
  instal("20", TOK_GOSUBLABEL, -4);   // defined at line 4, never referred to
  instal("7", TOK_LABEL, 0);          // defined and used
  loops.forcount = loops.whilecount = loops.docount = 1;
  // An open block IF is known from the loop stack, while FOR, WHILE and DO are known from their
  // counters, so it has to be set up differently.
  pushloop(LOOP_IF);
  dataq.datablkount = 1;
  // The reports on open constructs carry the current line, while the label reports carry their
  // own, 12 and 4.
  lexer.lincount = 30;
  ::testing::internal::CaptureStderr();
  cleanup();
  std::string err = ::testing::internal::GetCapturedStderr();
  // Labels are reported by table slot, not by line or number, so the expected order is worked out
  // by sorting on transformid() and stays right if the slots change.
  std::vector<std::pair<int, std::string>> labels = {{transformid("300"), "Line-12:Error:Label not defined -> 300"},
                                                     {transformid("20"), "Line-4:Warning : Label Not Used -> 20"}};
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(Diagnostics(err), (std::vector<std::string>{
                                  labels[0].second,
                                  labels[1].second,
                                  "Line-30:Error:FOR without NEXT",
                                  "Line-30:Error:WHILE without WEND",
                                  "Line-30:Error:DO without LOOP",
                                  "Line-30:Error:Block IF without END IF",
                                  "Line-30:Error:READ/RESTORE without DATA",
                              }));
  // The label reports name other lines, yet the counter must still be 30 afterwards, since the
  // line count of the summary comes from it.
  EXPECT_EQ(lexer.lincount, 30u);
  // Six errors: the undefined label, FOR, WHILE, DO, block IF and READ/RESTORE. The single warning
  // is label 20.
  EXPECT_EQ(diag.errcount, 6u);
  EXPECT_EQ(diag.wrncount, 1u);
}

TEST_F(EndOfRun, HeadersInOrderAndOnlyWhenNeeded) {
  // With the GOSUB count at zero and the RETURN count at one, the return stack must still be
  // written: either the generated pushret() and popret() come with it, or RETURN would have
  // nothing to use.
  headers.gosubcount = 0;
  headers.retcount = 1;
  headers.timehcount = headers.coniocount = headers.processcount = headers.dircount = 1;
  AddHeaders();
  std::string out = Close("out");
  EXPECT_TRUE(HasBlock(out, {"", "#include  <setjmp.h>", "#define   MAXSTACK   100", "jmp_buf   rtnstack[MAXSTACK];",
                             "int       rsptr = 0;", "#include <stdio.h>", "#include <string.h>",
                             "#include <stdlib.h>", "#include <time.h>", "#include <conio.h>",
                             "#include <process.h>", "#include <dir.h>"}));
  std::string fun = dir_.read("fun");
  // The generated check stops at MAXSTACK - 1. With 100 entries, pushret() returns 0 to 98 and the
  // call that finds rsptr at 99 exits, so the index stays inside rtnstack.
  EXPECT_TRUE(HasBlock(fun, {"pushret() /*Increment return stack pointer */", "{", "   if(rsptr >= MAXSTACK - 1) {",
                             "     fprintf(stderr,\"\\nGOSUB nested too deeply\");", "     exit(1); }",
                             "   return(rsptr++);", "}", "popret() /*Decrement return stack pointer */", "{",
                             "   if(rsptr == 0) {"}));
}

TEST_F(EndOfRun, NoOptionalHeaders) {
  AddHeaders();
  // Each line is written with its newline in front, so the text starts with one and has none at
  // the end. With nothing counted, the function stream stays empty.
  EXPECT_EQ(Close("out"), "\n#include <stdio.h>\n#include <string.h>\n#include <stdlib.h>");
  EXPECT_EQ(dir_.read("fun"), "");
}

TEST_F(EndOfRun, FileTable) {
  InitFilePrc();
  std::string out = Close("out");
  EXPECT_TRUE(HasBlock(out, {"", "#ifndef MAXFILENUM", "#define MAXFILENUM  255", "#endif", "FILE *fdList[MAXFILENUM];",
                             "void InitFiles();"}));
  // The declaration goes to the main stream and the body to the function stream. The loop clears
  // entries 0 to 254, the whole table at its default size.
  EXPECT_TRUE(HasBlock(dir_.read("fun"), {"", "void InitFiles(void)", "{", "  int i;", "  for(i = 0; i < 255; i++)",
                                          "     fdList[i] = 0;", "}"}));
}

TEST(SupportRoutines, CommandLineIsCollectedAndBounded) {
  Program p = RunBasic("", "", {"alpha", "beta"});
  ASSERT_TRUE(p.compiled) << p.cc_output;
  EXPECT_EQ(p.run.status, 0);
  // Very long arguments must not overflow COMMAND_.
  Program big = RunBasic("", "", {std::string(300, 'a'), std::string(300, 'b')});
  ASSERT_TRUE(big.compiled) << big.cc_output;
  // Either argument alone, at 300 characters, exceeds the 255 that COMMAND_ holds besides its
  // terminating zero, so the limit must work within the first argument and again when the second
  // is added.
  EXPECT_EQ(big.run.status, 0) << big.run.err;
}

}  // namespace
