// The library copier, run in-process against small LIB.DAT files written by
// the tests: the declarations and dependencies of every builtin, copying
// each entry once, the header format and its errors, and where LIB.DAT is
// looked for.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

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

const std::string kMark = "\xFF";
// Written ahead of or after the declarations of the builtins that use the macro, and only once in
// a translation.
const std::string kAbs = "\n#define ABS(x)   (((x) < 0.0) ? -(x) : (x))";
const std::string kLn2 = "\n#define LN2       0.693147180559945309417";

// An entry has no length of its own: its body runs to the next mark or to the end of the file.
// Entry(15, "\nleft") is the mark, the digits 15, the mark and the text.
std::string Entry(int id, const std::string& body) { return kMark + std::to_string(id) + kMark + body; }

// Body of the test entry of id: a comment naming it.
std::string Body(int id) { return "\n/*" + std::to_string(id) + "*/"; }

// A LIB.DAT with an entry for every id from 1 to 49 except those in skip.
std::string FullLib(const std::vector<int>& skip = {}) {
  // The first line stands before any mark, so every search also has to pass over leading text.
  // Leaving an id out makes the request for it fail.
  std::string lib = "test library\n";
  for (int id = 1; id <= 49; ++id)
    if (std::find(skip.begin(), skip.end(), id) == skip.end()) lib += Entry(id, Body(id));
  return lib;
}

// Leaves the stream at its end, so later requests append and a second call returns the old text
// with the new. c is an int, which keeps a 0xFF byte distinct from EOF.
std::string ReadBack(FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string s;
  int c;
  while ((c = std::getc(f)) != EOF) s += static_cast<char>(c);
  return s;
}

// A fresh translation state in an empty folder of its own, with the three
// output streams as temporary files.
class LibCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    char buf[4096];
    old_cwd_ = getcwd(buf, sizeof buf) ? buf : "/";
    // The value is copied into a string because the pointer from getenv may not outlive the
    // unsetenv below.
    if (const char* e = std::getenv("NOVIK_LIB")) old_env_ = e, had_env_ = true;
    // A library named by the caller's environment would otherwise be found in tests that expect
    // none.
    unsetenv("NOVIK_LIB");
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    for (FILE*& f : streams_) f = std::tmpfile();
    // Last, since it truncates the streams opened just above.
    Fresh();
  }
  void TearDown() override {
    for (FILE* f : streams_) std::fclose(f);
    // The translator state outlives the test, so it must not keep pointers to closed streams.
    out.fout = out.ftmp = out.ffun = nullptr;
    // The process has to leave the folder before dir_ is destroyed.
    if (chdir(old_cwd_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << old_cwd_;
    if (had_env_) setenv("NOVIK_LIB", old_env_.c_str(), 1);
  }
  // Requests fn; the diagnostics it printed land in diags.
  int Request(const char* fn) {
    // If libcode() throws, the capture stays open, so a test that expects FatalExit has to call
    // libcode() directly.
    testing::internal::CaptureStderr();
    int r = libcode(fn);
    // Replaced at every request, so an empty list speaks for the latest one only.
    diags = Diagnostics(testing::internal::GetCapturedStderr());
    return r;
  }
  // A new translation: every counter and symbol back to its start, the
  // streams emptied.
  void Fresh() {
    // ResetState() empties the symbol table and init() fills it again, which gives every builtin
    // its negative, not yet copied value.
    ResetState();
    init();
    for (FILE* f : streams_) {
      if (ftruncate(fileno(f), 0) != 0) ADD_FAILURE() << "cannot empty a stream";
      // Truncating does not move the file position. Without the rewind the next write would leave
      // a gap of zero bytes at the start.
      std::rewind(f);
    }
    // fout receives the declarations and ffun the library entries; ftmp is expected to stay empty
    // in these tests.
    out.fout = streams_[0];
    out.ftmp = streams_[1];
    out.ffun = streams_[2];
  }
  // Also the current folder during a test, so a LIB.DAT written here is the one found first.
  TempDir dir_;
  std::vector<std::string> diags;

 private:
  std::string old_cwd_, old_env_;
  bool had_env_ = false;
  FILE* streams_[3] = {};
};

struct DeclCase {
  const char* name;
  std::string decls;        // what the C file receives
  // The requested entry comes first and its dependencies follow, even where a dependency is
  // declared earlier, as SQR is for ATN.
  std::vector<int> copied;  // entries in the order copied
};

// An old-style C declaration that leaves the parameters open. The name is the C one, with an
// underscore for the $.
std::string D(const char* fn) { return std::string("\ndouble ") + fn + "();"; }
std::string C(const char* fn) { return std::string("\nchar *") + fn + "();"; }
std::string P(const char* fn) { return std::string("\ndouble ") + fn + "(double);"; }  // a prototype

// One row for each builtin, in the order of their ids. An empty text means that the entry is
// copied without any declaration. Dependencies are followed further: LOG10 needs LOG, which brings
// LN2 with it, so entries 7 and 6 are copied.
const DeclCase kDeclCases[] = {
    {"ABS", P("ABS"), {1}},
    {"ATN", D("SQR") + kAbs + D("ATN"), {2, 11}},
    {"COS", D("COS") + kAbs, {3}},
    {"EXP", D("EXP") + kAbs, {4}},
    {"INT", D("INT"), {5}},
    {"LOG", D("LOG") + kLn2, {6}},
    {"LOG10", "\n#define LN10   2.30258509299404568402" + D("LOG10") + D("LOG") + kLn2, {7, 6}},
    {"RND", D("RND"), {8}},
    {"SGN", P("SGN"), {9}},
    {"SIN", D("SIN") + kAbs, {10}},
    {"SQR", D("SQR") + kAbs, {11}},
    {"TAN", D("TAN"), {12}},
    {"ASC", D("ASC"), {13}},
    {"CHR$", C("CHR_"), {14}},
    {"LEFT$", C("LEFT_"), {15}},
    {"MID$", C("MID_"), {16}},
    {"RIGHT$", C("RIGHT_"), {17}},
    {"SPACE$", C("SPACE_"), {18}},
    {"STR$", "\n#define MAXFLOAT  2.1E+9\n#define MINFLOAT  2.1E-9" + C("STR_"), {19}},
    {"LEN", "", {20}},
    {"VAL", D("VAL") + D("str2num"), {21, 30}},
    {"getstr", "", {22}},
    {"getnum", D("getnum"), {23}},
    {"idiv", D("idiv") + D("mod"), {24}},
    {"power", D("power") + D("EXP") + kAbs + D("LOG") + kLn2, {25, 4, 6}},
    {"CINT", D("CINT"), {26}},
    {"FIX", D("FIX"), {27}},
    {"SIND", D("SIND") + D("SIN") + kAbs, {28, 10}},
    {"COSD", D("COSD") + D("COS") + kAbs, {29, 3}},
    {"str2num", D("str2num"), {30}},
    {"LTRIM$", C("LTRIM_"), {31}},
    {"RTRIM$", C("RTRIM_"), {32}},
    {"LCASE$", C("LCASE_"), {33}},
    {"UCASE$", C("UCASE_"), {34}},
    {"TRIM$", C("TRIM_"), {35}},
    {"TAND", D("TAND") + D("TAN"), {36, 12}},
    {"getline", "", {37}},
    {"HEX$", C("HEX_"), {38}},
    {"OCT$", C("OCT_"), {39}},
    {"ENVIRON$", C("EnvN_") + C("EnvS_"), {40}},
    {"STRING$", C("STRING_"), {41}},
    {"INSTR", "", {42}},
    {"DOW", D("DOW"), {43}},
    {"DATE$", C("DATE_"), {44}},
    {"TIME$", C("TIME_"), {45}},
    {"TIMER", D("TIMER"), {46}},
    {"EOF", "", {47}},
    {"LOF", D("LOF"), {48}},
    {"FREEFILE", D("FREEFILE"), {49}},
};

TEST_F(LibCopy, EveryBuiltinWritesItsDeclarationsAndCopiesItsEntries) {
  for (const auto& c : kDeclCases) {
    SCOPED_TRACE(c.name);
    // Without a new state, a dependency copied for an earlier row would be absent from this one.
    Fresh();
    dir_.write("LIB.DAT", FullLib());
    EXPECT_GE(Request(c.name), 0);
    EXPECT_TRUE(diags.empty());
    EXPECT_EQ(ReadBack(out.fout), c.decls);
    std::string bodies;
    for (int id : c.copied) bodies += Body(id);
    EXPECT_EQ(ReadBack(out.ffun), bodies);
  }
}

TEST_F(LibCopy, DateTimeAndTimerNeedTimeHeader) {
  dir_.write("LIB.DAT", FullLib());
  // INT is the counterexample: it is copied without asking for the header.
  EXPECT_GE(Request("INT"), 0);
  EXPECT_EQ(headers.timehcount, 0u);
  for (const char* fn : {"DATE$", "TIME$", "TIMER"}) EXPECT_GE(Request(fn), 0);
  EXPECT_EQ(headers.timehcount, 3u);
  EXPECT_GE(Request("TIMER"), 0);  // a second use copies nothing and counts nothing
  EXPECT_EQ(headers.timehcount, 3u);
}

TEST_F(LibCopy, EofAndLofSetUpTheFileTableFreefileDoesNot) {
  dir_.write("LIB.DAT", FullLib());
  // Requested first, while the counter is still 0, so that EOF and LOF cannot hide a change made
  // by FREEFILE.
  EXPECT_GE(Request("FREEFILE"), 0);
  EXPECT_EQ(headers.fileopcount, 0u);
  EXPECT_GE(Request("EOF"), 0);
  EXPECT_EQ(headers.fileopcount, 1u);
  EXPECT_GE(Request("LOF"), 0);
  EXPECT_EQ(headers.fileopcount, 2u);
  EXPECT_EQ(ReadBack(out.ftmp), "");  // the table needs no call to set it up
}

TEST_F(LibCopy, EachEntryIsCopiedOnce) {
  dir_.write("LIB.DAT", FullLib());
  for (int i = 0; i < 3; ++i) EXPECT_GE(Request("LEFT$"), 0);
  // ATN brings SQR along, so the request for SQR that follows succeeds without writing anything.
  EXPECT_GE(Request("ATN"), 0);
  EXPECT_GE(Request("SQR"), 0);
  EXPECT_EQ(ReadBack(out.fout), C("LEFT_") + D("SQR") + kAbs + D("ATN"));
  EXPECT_EQ(ReadBack(out.ffun), Body(15) + Body(2) + Body(11));
  // The sign records the state: init() installs -15, and handling the request turns it into 15.
  EXPECT_EQ(symtab[lookup("LEFT$")].u.ival, 15);
}

// Rows that ask for ABS get the macro; the program's own ABS is the
// function, which replaces a macro written before it.
TEST_F(LibCopy, AbsOfARowIsTheMacroTheProgramsOwnIsTheFunction) {
  dir_.write("LIB.DAT", FullLib());
  // COS writes the macro and SIN finds it present. The program's ABS then removes it with #undef
  // and declares the function. SQR must not define the macro again after that, and the second ABS
  // adds nothing.
  EXPECT_GE(Request("COS"), 0);
  EXPECT_GE(Request("SIN"), 0);
  EXPECT_GE(Request("ABS"), 0);
  EXPECT_GE(Request("SQR"), 0);
  EXPECT_GE(Request("ABS"), 0);
  EXPECT_EQ(ReadBack(out.fout), D("COS") + kAbs + D("SIN") + "\n#undef ABS" + P("ABS") + D("SQR"));
  EXPECT_EQ(ReadBack(out.ffun), Body(3) + Body(10) + Body(1) + Body(11));
  Fresh();
  // In the other order no macro exists yet, so no #undef is written, and EXP makes do with the
  // function.
  EXPECT_GE(Request("ABS"), 0);
  EXPECT_GE(Request("EXP"), 0);
  EXPECT_EQ(ReadBack(out.fout), P("ABS") + D("EXP"));
  EXPECT_EQ(symtab[lookup("ABS")].u.ival, 1);
}

TEST_F(LibCopy, MissingEntryIsReportedOnce) {
  dir_.write("LIB.DAT", FullLib({15}));
  EXPECT_EQ(Request("LEFT$"), -1);
  EXPECT_EQ(diags, (std::vector<std::string>{"Line-1:Error:This builtin is yet to be implemented"}));
  // The builtin is marked as handled although its entry was not found. That is why the second
  // request succeeds silently and errcount stays at 1.
  EXPECT_EQ(symtab[lookup("LEFT$")].u.ival, 15);
  EXPECT_GE(Request("LEFT$"), 0);
  EXPECT_TRUE(diags.empty());
  EXPECT_EQ(diag.errcount, 1u);
  // A declaration is written only when the entry is found.
  EXPECT_EQ(ReadBack(out.fout), "");
  EXPECT_EQ(ReadBack(out.ffun), "");
}

TEST_F(LibCopy, FailingDependencyFailsTheRequestAndKeepsWhatWasWritten) {
  dir_.write("LIB.DAT", FullLib({6}));
  EXPECT_EQ(Request("LOG10"), -1);
  EXPECT_EQ(diags, (std::vector<std::string>{"Line-1:Error:This builtin is yet to be implemented"}));
  // LOG10 was complete before its dependency LOG failed, and nothing is taken back. Neither the
  // declaration of LOG nor LN2 appears.
  EXPECT_EQ(ReadBack(out.fout), "\n#define LN10   2.30258509299404568402" + D("LOG10"));
  EXPECT_EQ(ReadBack(out.ffun), Body(7));
  // The failure inside LOG10 already marked LOG, so a direct request does not report it again.
  EXPECT_GE(Request("LOG"), 0);
  EXPECT_TRUE(diags.empty());
}

TEST_F(LibCopy, TextBeforeTheFirstHeaderAndEntryOrderDoNotMatter) {
  // Entry 15 is last and 17 first, so the request for RIGHT$ after LEFT$ succeeds only if each
  // search starts again from the top of the file.
  dir_.write("LIB.DAT", "any text, even digits 15 and 17\n" + Entry(17, "\nright") + Entry(49, "\nfree") +
                            Entry(4, "\nexp") + Entry(15, "\nleft"));
  EXPECT_GE(Request("LEFT$"), 0);
  EXPECT_GE(Request("RIGHT$"), 0);
  EXPECT_EQ(ReadBack(out.ffun), "\nleft\nright");
  EXPECT_GE(Request("EXP"), 0);  // the header of 49 is passed over on the way to 4
  EXPECT_EQ(ReadBack(out.ffun), "\nleft\nright\nexp");
}

TEST_F(LibCopy, BodyBytesAreCopiedUnchanged) {
  // The NUL is added separately, and the length 6 covers the bytes before it. Neither the NUL, the
  // carriage return nor the bytes above 127 may end or alter the copy; the mark of entry 17 ends
  // it.
  std::string body = std::string("\nx\r\n\x80\xFE", 6) + std::string(1, '\0') + "y";
  dir_.write("LIB.DAT", Entry(15, body) + Entry(17, "\nnext"));
  EXPECT_GE(Request("LEFT$"), 0);
  EXPECT_EQ(ReadBack(out.ffun), body);
}

struct BadLib {
  const char* what;
  std::string lib;
  const char* diag;
};

// An id counts only when its closing mark is there, so the header cut off after 15 does not match.
// Six characters without a mark stop the search as corrupted, even though a good entry 15 follows.
// The literal is split after \xFF because the digits would otherwise be read as part of the
// escape.
const BadLib kBadLibs[] = {
    {"empty file", "", "Line-1:Error:This builtin is yet to be implemented"},
    {"no header at all", "text only\n", "Line-1:Error:This builtin is yet to be implemented"},
    {"file ends inside a header", Entry(17, "\nr") + "\xFF" "15", "Line-1:Error:This builtin is yet to be implemented"},
    {"six characters in a header", Entry(17, "\nr") + "\xFF" "123456\xFF" + Entry(15, "\nl"),
     "Line-1:Error:Library File LIB.DAT corrupted"},
};

TEST_F(LibCopy, BadLibraryFiles) {
  for (const auto& b : kBadLibs) {
    SCOPED_TRACE(b.what);
    // LEFT$ must be unmarked again, or every row after the first would succeed without opening the
    // file.
    Fresh();
    dir_.write("LIB.DAT", b.lib);
    EXPECT_EQ(Request("LEFT$"), -1);
    EXPECT_EQ(diags, (std::vector<std::string>{b.diag}));
  }
}

TEST_F(LibCopy, FiveCharacterHeadersAreSkipped) {
  // Five characters are the most a header may hold; such an entry is passed over like any other.
  dir_.write("LIB.DAT", Entry(12345, "\nbig") + Entry(15, "\nleft"));
  EXPECT_GE(Request("LEFT$"), 0);
  EXPECT_EQ(ReadBack(out.ffun), "\nleft");
}

TEST_F(LibCopy, UnknownNamesAreInvalidBuiltins) {
  // Being in the symbol table is not enough: PRINT is a statement and ERR a variable. No LIB.DAT
  // exists here, so the name has to be rejected before the library is opened.
  for (const char* fn : {"FOO", "GETSTR", "ERR", "PRINT", ""}) {
    SCOPED_TRACE(fn);
    EXPECT_EQ(Request(fn), -1);
    EXPECT_EQ(diags, (std::vector<std::string>{"Line-1:Error:Invalid Builtin Function"}));
  }
}

TEST_F(LibCopy, MissingLibraryEndsTheRun) {
  testing::internal::CaptureStderr();
  // A value that FatalExit is not expected to carry, so the check below also fails when nothing is
  // thrown.
  int status = -1;
  try {
    libcode("LEFT$");
  } catch (const FatalExit& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nCan't Open LIB.DAT\n");
}

TEST_F(LibCopy, NovikLibNamesTheLibraryWhenTheFolderHasNone) {
  TempDir other;
  other.write("lib.dat", Entry(15, "\nelsewhere"));
  setenv("NOVIK_LIB", other.file("lib.dat").c_str(), 1);
  EXPECT_EQ(LibPath(), other.file("lib.dat"));
  EXPECT_GE(Request("LEFT$"), 0);
  EXPECT_EQ(ReadBack(out.ffun), "\nelsewhere");
  // A file in the current folder takes precedence over the variable, and the path is worked out
  // anew for each request. RIGHT$ proves it, as the other library has no entry 17.
  dir_.write("LIB.DAT", Entry(17, "\nhere"));
  EXPECT_EQ(LibPath(), "LIB.DAT");
  EXPECT_GE(Request("RIGHT$"), 0);
  EXPECT_EQ(ReadBack(out.ffun), "\nelsewhere\nhere");
}

TEST_F(LibCopy, LibPathWithoutFolderFileOrVariable) {
  EXPECT_EQ(LibPath(), "LIB.DAT");
  // An empty variable counts as unset, and the plain name is returned although no such file
  // exists.
  setenv("NOVIK_LIB", "", 1);
  EXPECT_EQ(LibPath(), "LIB.DAT");
}

TEST(LibNum2str, DecimalDigitsWithoutLeadingZeros) {
  // Zero must give one digit and not an empty text.
  const std::pair<int, const char*> cases[] = {{0, "0"}, {2, "2"}, {9, "9"}, {10, "10"}, {49, "49"}, {12345, "12345"}};
  for (const auto& [i, text] : cases) {
    char s[16];
    num2str(i, s);
    EXPECT_STREQ(s, text) << i;
  }
}

}  // namespace

// Row n of the builtin table is the builtin installed with id -n, and
// FindBuiltin finds each row by its name and nothing else.
TEST_F(LibCopy, BuiltinTableRowsAreTheInstalledIds) {
  // The id is the row's position counted from 1, so inserting a row in the middle would shift the
  // ids after it away from the numbers in LIB.DAT.
  for (int n = 1; n <= BUILTIN_COUNT; ++n) {
    const BuiltinDef& b = kBuiltinTable[n - 1];
    SCOPED_TRACE(b.name);
    int slot = lookup(b.name);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(symtab[slot].type, TOK_BUILTIN);
    EXPECT_EQ(symtab[slot].u.ival, -n);
    // Compares addresses: the result must be the table row itself, not a copy.
    EXPECT_EQ(FindBuiltin(b.name), &b);
    // The two fields have to agree: a row leaves its argument to the builder exactly when its
    // build is not Single.
    EXPECT_EQ(b.arg == BuiltinArg::ByBuilder, b.build != Build::Single);
  }
  // The search is exact in case, so abs and eof are not found.
  for (const char* name : {"FOO", "abs", "EnvS$", "eof", ""}) EXPECT_EQ(FindBuiltin(name), nullptr) << name;
}
