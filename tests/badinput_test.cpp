// Bad input of every kind: each row gives a source (or a damaged LIB.DAT),
// the diagnostic and exit status expected, and checks that a failed run
// leaves no C file and no work file, and that the source and every other
// file of the folder are unchanged. Then the user's files around the outputs:
// links, read-only files and folders named like the outputs, and runs that are
// killed or stopped by a file-size limit.
#include <algorithm>
#include <cstring>

#include "harness.h"

namespace {

struct BadCase {
  std::string name;
  std::string source;
  int status;
  std::string diagnostic;  // a text the standard error must contain ("" for none)
  std::string libdat = "";  // replaces LIB.DAT when not empty; "-" removes it
};

std::string ManyLines(const std::string& fmt_prefix, int n, const std::string& suffix) {
  std::string r;
  for (int i = 1; i <= n; ++i) r += fmt_prefix + std::to_string(i) + suffix + "\n";
  return r;
}

std::string ReadLib() {
  TempDir d;
  RunIn(d.path(), "cp " + ShellQuote(NOVIK_LIBDAT) + " LIB.DAT");
  return d.read("LIB.DAT");
}

std::vector<BadCase> Cases() {
  std::string binary;
  for (int i = 0; i < 512; ++i) binary += static_cast<char>((i * 73 + 11) & 0xFF);
  std::string lib = ReadLib();
  std::string lib_truncated = lib.substr(0, lib.find('\xff', 1) + 1);  // first header cut open
  return {
      {"empty file", "", 0, ""},
      {"binary file", binary, 1, "Error:"},
      {"nul byte ends the input", std::string("PRINT 1\n\0PRINT \"", 16), 0, ""},
      {"cr lf line ends", "10 PRINT 1\r\n20 END\r\n", 0, ""},
      {"bytes above 127", "PRINT \"\xc3\xa9\xff\"\n", 0, ""},
      {"enormous line of statements", Repeat("X = 1: ", 20000) + "\n", 0, ""},
      {"enormous identifier", std::string(100000, 'A') + " = 1\n", 1, "Token/Identifier Too Large"},
      {"string past its limit", "PRINT \"" + std::string(300, 's') + "\"\n", 1, "String Too Long"},
      {"unterminated string", "PRINT \"abc\n", 1, "Missing string delimiter"},
      {"identifier past its limit", "ABCDEFGHIJK = 1\n", 1, "Token/Identifier Too Large"},
      {"number past its limit", "X = 12345678901\n", 1, "Token/Identifier Too Large"},
      {"parentheses past the token list", "X = " + Repeat("(", 200) + "1" + Repeat(")", 200) + "\n", 1,
       "Expression too complex"},
      {"calls past the stack", "X = " + Repeat("ABS(", 70) + "1" + Repeat(")", 70) + "\n", 1,
       "Expression too complex"},
      {"loops past the limit", Repeat("WHILE 1\n", 41), 1, "Loop nested too deeply"},
      {"block IFs past the limit", Repeat("IF 1 THEN\n", 41), 1, "Loop nested too deeply"},
      {"single-line IFs thousands deep", Repeat("IF 1 THEN ", 10000) + "X = 1\n", 1, "Error:"},
      {"symbol table full of variables", ManyLines("V", 2500, " = 1"), 1, "Symbol Table Full"},
      {"symbol table full of labels", ManyLines("", 2500, " X = 1"), 1, "Symbol Table Full"},
      {"printf conversions in text", "PRINT \"%s%n%d\"; \"%%\"\n", 0, ""},
      {"huge DIM bound", "DIM A(9999999999)\n", 1, "Invalid subscript in DIM statement"},
      {"LIB.DAT missing", "PRINT LEFT$(\"ab\", 1)\n", 1, "Can't Open LIB.DAT", "-"},
      {"LIB.DAT empty", "PRINT LEFT$(\"ab\", 1)\n", 1, "This builtin is yet to be implemented", "\n"},
      {"LIB.DAT truncated", "PRINT LEFT$(\"ab\", 1)\n", 1, "This builtin is yet to be implemented",
       lib_truncated},
      {"LIB.DAT corrupted", "PRINT LEFT$(\"ab\", 1)\n", 1, "Library File LIB.DAT corrupted",
       "\xff" "123456\xff" "int x;\n"},
  };
}

bool IsWorkFile(const std::string& f) {
  for (const char* ext : {".c", ".tmp", ".fun", ".fdt"})
    if (f.size() > std::strlen(ext) && f.compare(f.size() - std::strlen(ext), std::string::npos, ext) == 0)
      return true;
  return false;
}

TEST(BadInput, EveryRow) {
  for (const BadCase& c : Cases()) {
    TempDir dir;
    dir.write("keep.txt", "unrelated\n");
    if (c.libdat == "-") {
      dir.write("LIB.DAT", "");
      RunIn(dir.path(), "rm LIB.DAT");
    } else if (!c.libdat.empty()) {
      dir.write("LIB.DAT", c.libdat);
    }
    Translation t;
    if (c.libdat == "-") {
      // Translate() would copy LIB.DAT in: run by hand instead, with a copy
      // of the translator outside the build folder and no NOVIK_LIB, so that
      // no library is found anywhere.
      dir.write("prog.bas", c.source);
      TempDir bin;
      RunIn(bin.path(), "cp " + ShellQuote(NOVIK_BIN) + " novik");
      t.run = RunIn(dir.path(), "env -u NOVIK_LIB " + ShellQuote(bin.file("novik")) + " prog.bas", "");
      t.c_exists = dir.exists("prog.c");
      t.files = dir.list();
    } else {
      t = TranslateIn(dir, c.source);
    }
    EXPECT_EQ(t.run.status, c.status) << c.name << "\n" << t.run.err;
    if (!c.diagnostic.empty()) {
      EXPECT_NE(t.run.err.find(c.diagnostic), std::string::npos) << c.name << "\n" << t.run.err;
    }
    if (c.status != 0) {
      EXPECT_FALSE(t.c_exists) << c.name;
      for (const auto& f : t.files) EXPECT_FALSE(IsWorkFile(f)) << c.name << ": left " << f;
      std::vector<std::string> before = {"keep.txt", "prog.bas"};
      if (c.libdat != "-") before.insert(before.begin(), "LIB.DAT");
      EXPECT_EQ(t.files, before) << c.name;
    } else {
      EXPECT_TRUE(t.c_exists) << c.name << "\n" << t.run.err;
    }
    EXPECT_EQ(dir.read("prog.bas"), c.source) << c.name;
    EXPECT_EQ(dir.read("keep.txt"), "unrelated\n") << c.name;
  }
}

TEST(BadInput, ValidOddSourcesRunCorrectly) {
  Program crlf = RunBasic("10 PRINT \"A\"\r\n20 PRINT \"B\"\r\n");
  ASSERT_TRUE(crlf.compiled) << crlf.cc_output;
  EXPECT_EQ(crlf.run.out, " A\n B\n");
  Program high = RunBasic("PRINT \"\xc3\xa9\xff\"\n");
  ASSERT_TRUE(high.compiled) << high.cc_output;
  EXPECT_EQ(high.run.out, " \xc3\xa9\xff\n");
  Program fmt = RunBasic("PRINT \"%s%n%d\"; \"%%\"\n");
  ASSERT_TRUE(fmt.compiled) << fmt.cc_output;
  EXPECT_EQ(fmt.run.out, " %s%n%d %%\n");
  Program nul = RunBasic(std::string("PRINT 1\n\0PRINT \"", 16));
  ASSERT_TRUE(nul.compiled) << nul.cc_output;
  EXPECT_EQ(nul.run.out, " 1.000000 \n");
}

TEST(BadInput, LongAndOddFileNames) {
  for (const std::string& name : {std::string(200, 'n') + ".bas", std::string("my prog's file.bas"),
                                 std::string("-x.bas")}) {
    TempDir dir;
    Translation t = TranslateIn(dir, "PRINT 1\n", {}, name);
    EXPECT_EQ(t.run.status, 0) << name << t.run.err;
    std::string cname = name.substr(0, name.find('.')) + ".c";
    EXPECT_TRUE(dir.exists(cname)) << name;
  }
}

// ---------------------------------------------------------------------------
// Files of the user's that stand where the outputs go. Each row prepares the
// folder (victim.txt is the file a link points at), translates a good or a
// failing program and states a shell test that must hold afterwards. In every
// row victim.txt and the source are unchanged and the run leaves no file that
// was not there before, except a prog.c of a successful run.

const char* kGood = "DATA 1\nREAD X\nPRINT X\n";
const char* kFailing = "DATA 1\nREAD X\nTHEN\n";

struct FileCase {
  std::string name;
  std::string setup;       // shell commands run in the folder first
  bool good;               // translate kGood (else kFailing)
  int status;
  std::string diagnostic;  // a text the standard error must contain ("" for none)
  std::string check;       // a shell test that must succeed afterwards
};

std::vector<FileCase> LinkCases() {
  std::vector<FileCase> rows;
  for (const char* ext : {"c", "tmp", "fun", "fdt"}) {
    std::string out = std::string("prog.") + ext;
    for (bool sym : {true, false}) {
      for (bool good : {true, false}) {
        FileCase c;
        c.name = out + (sym ? " symlink" : " hard link") + (good ? ", good run" : ", failing run");
        c.setup = std::string(sym ? "ln -s" : "ln") + " victim.txt " + out;
        c.good = good;
        c.status = good ? 0 : 1;
        std::string still = sym ? "[ -L " + out + " ]" : "[ " + out + " -ef victim.txt ]";
        if (std::string(ext) == "c" && good)
          c.check = "[ ! -L prog.c ] && ! [ prog.c -ef victim.txt ] && grep -q getDataQ prog.c";
        else
          c.check = still;
        rows.push_back(c);
      }
    }
  }
  return rows;
}

std::vector<FileCase> FileCases() {
  std::vector<FileCase> rows = LinkCases();
  for (bool good : {true, false}) {
    std::string run = good ? ", good run" : ", failing run";
    rows.push_back({"read-only prog.c" + run, "echo mine > prog.c && chmod 444 prog.c", good, 1,
                    "Can't Open prog.c: Permission denied", "[ \"$(cat prog.c)\" = mine ] && [ $(stat -c %a prog.c) = 444 ]"});
    rows.push_back({"read-only prog.tmp" + run, "echo mine > prog.tmp && chmod 444 prog.tmp", good, good ? 0 : 1, "",
                    "[ \"$(cat prog.tmp)\" = mine ] && [ $(stat -c %a prog.tmp) = 444 ]"});
    rows.push_back({"folder prog.c" + run, "mkdir prog.c", good, 1, "Can't Open prog.c: Is a directory",
                    "[ -d prog.c ]"});
    for (const char* ext : {"tmp", "fun", "fdt"}) {
      std::string out = std::string("prog.") + ext;
      rows.push_back({"folder " + out + run, "mkdir " + out, good, good ? 0 : 1, "", "[ -d " + out + " ]"});
      rows.push_back({"file " + out + run, "echo mine > " + out, good, good ? 0 : 1, "",
                      "[ \"$(cat " + out + ")\" = mine ]"});
    }
  }
  rows.push_back({"earlier translation removed by a failing run",
                  "printf '\\n/*Original Basic Language Source File Name :prog.bas*****/\\n' > prog.c", false, 1, "",
                  "[ ! -e prog.c ]"});
  rows.push_back({"hand-written prog.c kept by a failing run", "echo 'int x;' > prog.c", false, 1, "",
                  "[ \"$(cat prog.c)\" = 'int x;' ]"});
  rows.push_back({"earlier prog.c replaced by a good run", "echo 'int x;' > prog.c", true, 0, "",
                  "grep -q getDataQ prog.c"});
  rows.push_back({"new prog.c has the mode of the umask", "umask 027", true, 0, "", "[ $(stat -c %a prog.c) = 640 ]"});
  return rows;
}

TEST(UserFiles, EveryRow) {
  for (const FileCase& c : FileCases()) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    RunIn(dir.path(), "cp " + ShellQuote(NOVIK_LIBDAT) + " LIB.DAT");
    dir.write("victim.txt", "precious\n");
    std::string source = c.good ? kGood : kFailing;
    dir.write("prog.bas", source);
    ASSERT_EQ(RunIn(dir.path(), c.setup).status, 0);
    std::vector<std::string> before = dir.list();
    std::string umask = c.setup.rfind("umask", 0) == 0 ? c.setup + " && " : "umask 022 && ";
    RunResult r = RunIn(dir.path(), umask + ShellQuote(NOVIK_BIN) + " prog.bas");
    EXPECT_EQ(r.status, c.status) << r.err;
    if (!c.diagnostic.empty()) {
      EXPECT_NE(r.err.find(c.diagnostic), std::string::npos) << r.err;
    }
    EXPECT_EQ(RunIn(dir.path(), c.check).status, 0) << c.check;
    EXPECT_EQ(dir.read("victim.txt"), "precious\n");
    EXPECT_EQ(dir.read("prog.bas"), source);
    for (const auto& f : dir.list()) {
      bool allowed = std::find(before.begin(), before.end(), f) != before.end() || (f == "prog.c" && r.status == 0);
      EXPECT_TRUE(allowed) << "left " << f;
    }
    RunIn(dir.path(), "chmod -R u+w .");
  }
}

// A big program for the interrupted runs: about 40 000 lines.
std::string BigProgram() { return ManyLines("X = X + ", 40000, ": PRINT X; \"abc\"") + "DATA 1\n"; }

struct SignalCase {
  const char* signal;
  int number;
};

// The translator reads the big program from a FIFO and is killed while it
// waits for more: the earlier prog.c stays as it was and nothing is left.
TEST(UserFiles, KilledRunKeepsTheEarlierCFile) {
  const SignalCase cases[] = {{"TERM", 15}, {"HUP", 1}, {"INT", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signal);
    TempDir dir;
    RunIn(dir.path(), "cp " + ShellQuote(NOVIK_LIBDAT) + " LIB.DAT && mkfifo prog.bas");
    dir.write("big.txt", BigProgram());
    dir.write("prog.c", "old C\n");
    std::vector<std::string> before = dir.list();
    // A background job of sh ignores SIGINT: python gives the translator the default.
    bool interrupt = std::string(c.signal) == "INT";
    if (interrupt && !HaveCompiler("python3")) continue;
    std::string start = std::string(interrupt ? "python3 -c 'import os,signal,sys; "
                                                "signal.signal(signal.SIGINT, signal.SIG_DFL); "
                                                "os.execv(sys.argv[1], sys.argv[1:])' "
                                              : "") +
                        ShellQuote(NOVIK_BIN) + " prog.bas";
    std::string script = start + " >/dev/null 2>&1 & pid=$!; exec 3>prog.bas; cat big.txt >&3; sleep 0.2; kill -" +
                         std::string(c.signal) + " $pid; wait $pid; echo status=$?; exec 3>&-";
    RunResult r = RunIn(dir.path(), script);
    EXPECT_EQ(r.out, "status=" + std::to_string(128 + c.number) + "\n") << r.err;
    EXPECT_EQ(dir.read("prog.c"), "old C\n");
    EXPECT_EQ(dir.list(), before);
  }
}

// A file-size limit stops the writes: the run says why and fails cleanly.
TEST(UserFiles, FileSizeLimitKeepsTheEarlierCFile) {
  TempDir dir;
  RunIn(dir.path(), "cp " + ShellQuote(NOVIK_LIBDAT) + " LIB.DAT");
  dir.write("prog.bas", BigProgram());
  dir.write("prog.c", "old C\n");
  std::vector<std::string> before = dir.list();
  RunResult r = RunIn(dir.path(), "ulimit -f 200 && " + ShellQuote(NOVIK_BIN) + " prog.bas");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Can't Open prog.c: File too large"), std::string::npos) << r.err;
  EXPECT_EQ(dir.read("prog.c"), "old C\n");
  EXPECT_EQ(dir.list(), before);
}

}  // namespace
