// Implementation of the black-box harness: temporary folders, running the
// translator and the generated programs, and line matchers for C text.
#include "harness.h"

#include "../tools/snapshot/digest.h"
#include "diag/diag.h"
#include "driver/driver.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "novik.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

#include <dirent.h>
#include <stdint.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Every test builds its programs afresh: novik-run's build cache stays off
// unless a test turns it on (NOVIK_RUN_CACHE=1 and a folder of its own).
const bool kNoRunCache = setenv("NOVIK_RUN_CACHE", "0", 1) == 0;

}  // namespace

namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file, so a caller
// that must tell the two apart asks TempDir::exists() first, as TranslateIn does for the C file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

void RemoveTree(const std::string& path) {
  std::string cmd = "rm -rf " + ShellQuote(path);
  if (std::system(cmd.c_str()) != 0) {
    // nothing to do: a leftover temporary folder is harmless
  }
}

// With NOVIK_HARVEST_DIR set, every program handed to the translator is also
// written there as <hash of its text>.bas, for the snapshot corpus
// (tools/snapshot-harvest). The text goes to a name of this process first and
// is renamed into place, so test processes running at once never see half a file.
void Harvest(const std::string& basic) {
  const char* dir = std::getenv("NOVIK_HARVEST_DIR");
  // Unset and empty both turn harvesting off.
  if (dir == nullptr || *dir == '\0') return;
  std::string name = std::string(dir) + "/" + Digest(basic) + ".bas";
  std::string part = name + ".part" + std::to_string(getpid());
  WriteFile(part, basic);
  // If the rename fails, the part file is removed, so no half-named file stays in the harvest
  // folder.
  if (std::rename(part.c_str(), name.c_str()) != 0) std::remove(part.c_str());
}

std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += "    " + x + "\n";
  return s;
}

}  // namespace

TempDir::TempDir() {
  // mkdtemp() writes the folder's real name over the X's, so the template has to be a writable
  // array, not a pointer to a literal.
  char tmpl[] = "/tmp/novik_test_XXXXXX";
  char* p = mkdtemp(tmpl);
  path_ = p ? p : "/tmp";
}

TempDir::~TempDir() {
  // When mkdtemp() fails, path_ is the shared /tmp itself, and without the first test this would
  // delete everything there. NOVIK_KEEP_TMP keeps the folder whatever its value, even an empty
  // one.
  if (path_ != "/tmp" && std::getenv("NOVIK_KEEP_TMP") == nullptr) RemoveTree(path_);
}

void TempDir::write(const std::string& name, const std::string& content) const {
  WriteFile(file(name), content);
}

std::string TempDir::read(const std::string& name) const { return ReadFile(file(name)); }

bool TempDir::exists(const std::string& name) const {
  struct stat st;
  return stat(file(name).c_str(), &st) == 0;
}

// Subfolders are listed along with files, and a folder that cannot be opened gives an empty list.
// readdir() promises no order, so the sort is what lets tests compare the result directly.
std::vector<std::string> TempDir::list() const {
  std::vector<std::string> names;
  DIR* d = opendir(path_.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n != "." && n != "..") names.push_back(n);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// Nothing is special to the shell inside single quotes except the closing quote, so each quote in
// the text closes the string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'. An
// empty text becomes '', which still counts as one argument.
std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

RunResult RunIn(const std::string& dir, const std::string& cmdline, const std::string& input) {
  // The three streams live in a folder of their own, so they never show up in `dir`, whose listing
  // TranslateIn returns as Translation::files.
  TempDir io;
  io.write("in", input);
  // The parentheses make the redirections cover the whole of `cmdline`, even when it holds several
  // commands. `cmdline` goes in unquoted because it is shell text; callers quote their own
  // arguments.
  std::string cmd = "cd " + ShellQuote(dir) + " && ( " + cmdline + " ) <" + ShellQuote(io.file("in")) +
                    " >" + ShellQuote(io.file("out")) + " 2>" + ShellQuote(io.file("err"));
  int rc = std::system(cmd.c_str());
  RunResult r;
  // system() returns a wait status, not an exit code. An exit with 3 gives 3; a shell ended by
  // signal 9 gives 128 + 9 = 137, the number shells themselves use for a killed command.
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + (WIFSIGNALED(rc) ? WTERMSIG(rc) : 0);
  r.out = io.read("out");
  r.err = io.read("err");
  return r;
}

Translation TranslateIn(const TempDir& dir, const std::string& basic, const std::vector<std::string>& args,
                        const std::string& name) {
  // A LIB.DAT already in the folder is kept, so a caller can put its own there before translating.
  if (!dir.exists("LIB.DAT")) dir.write("LIB.DAT", ReadFile(NOVIK_LIBDAT));
  dir.write(name, basic);
  Harvest(basic);
  std::string cmd = ShellQuote(NOVIK_BIN) + " " + ShellQuote(name);
  for (const auto& a : args) cmd += " " + ShellQuote(a);
  Translation t;
  t.run = RunIn(dir.path(), cmd);
  // The name is cut at its first dot: prog.bas gives prog.c, and a.b.bas would give a.c.
  std::string cname = name.substr(0, name.find('.')) + ".c";
  t.c_exists = dir.exists(cname);
  if (t.c_exists) t.c = dir.read(cname);
  t.files = dir.list();
  return t;
}

// The folder is deleted on return; the Translation holds copies of the texts and file names, so it
// stays valid.
Translation Translate(const std::string& basic, const std::vector<std::string>& args) {
  TempDir dir;
  return TranslateIn(dir, basic, args);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // What follows the last line end is added even when empty: "a\n" gives "a" and "", and an empty
  // text gives one empty line. Diagnostics() drops such empty lines again.
  lines.push_back(cur);
  return lines;
}

::testing::AssertionResult HasLinesInOrder(const std::string& text, const std::vector<std::string>& expected) {
  auto lines = Lines(text);
  size_t at = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    while (at < lines.size() && lines[at] != expected[i]) ++at;
    if (at == lines.size())
      return ::testing::AssertionFailure() << "line not found (in order): [" << expected[i] << "]\nexpected:\n"
                                           << Join(expected) << "text:\n" << text;
    // Stepping past the match means a line expected twice must stand in the text twice. Taking the
    // earliest match each time is enough, since it leaves the most text for the lines still to
    // come.
    ++at;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult HasBlock(const std::string& text, const std::vector<std::string>& expected) {
  auto lines = Lines(text);
  if (expected.empty()) return ::testing::AssertionSuccess();
  // The bound is written as a sum because the sizes are unsigned: lines.size() - expected.size()
  // would wrap to a huge number when the block is longer than the text.
  for (size_t i = 0; i + expected.size() <= lines.size(); ++i) {
    if (std::equal(expected.begin(), expected.end(), lines.begin() + i)) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "block not found:\n" << Join(expected) << "text:\n" << text;
}

::testing::AssertionResult LacksLine(const std::string& text, const std::string& line) {
  for (const auto& l : Lines(text))
    if (l == line) return ::testing::AssertionFailure() << "unexpected line [" << line << "] in:\n" << text;
  return ::testing::AssertionSuccess();
}

std::string MainBody(const std::string& c) {
  auto lines = Lines(c);
  std::string body;
  bool in = false;
  for (const auto& l : lines) {
    if (l == "main(int  argc, char  **argv)") {
      in = true;
      continue;
    }
    if (!in) continue;
    if (l == "} /*End of main*/") break;
    // These lines are dropped wherever they stand in main(), not just at its head, so an expected
    // body must leave them out everywhere. The match is on the whole line: a brace that is
    // indented stays.
    if (l == "{" || l == "  command(argc, argv);" || l == "  getDataQ();" || l == "  return 0;") continue;
    body += l + "\n";
  }
  return body;
}

std::vector<std::string> Diagnostics(const std::string& err) {
  std::vector<std::string> d;
  for (const auto& l : Lines(err))
    if (!l.empty()) d.push_back(l);
  return d;
}

bool HaveCompiler(const std::string& cc) {
  // command -v only looks the name up, so the compiler itself is not started.
  std::string cmd = "command -v " + cc + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

std::string CompileCommand(const std::string& cc) {
  // -std=c89 hides the declarations that are not ISO C, and _XOPEN_SOURCE brings the POSIX and XSI
  // ones back. The command reads prog.c and writes prog, which ties it to TranslateIn's default
  // file name.
  std::string cmd = cc + " -std=c89 -D_XOPEN_SOURCE=600 -Wall -I" + ShellQuote(NOVIK_COMPAT);
#ifdef NOVIK_SANITIZED
  // Without -fno-sanitize-recover an undefined-behaviour report would be printed and the program
  // would run on, perhaps to status 0; with it the run fails and the status checks notice.
  cmd += " -g -fsanitize=address,undefined -fno-sanitize-recover=all";
#endif
  return cmd + " -o prog prog.c -lm";
}

// The steps run in order and the first failure returns early, leaving the later fields at their
// defaults: a program that was never run has run.status -1. `args` go to the compiled program; the
// translator gets only -x.
Program RunBasicIn(const TempDir& dir, const std::string& basic, const std::string& input,
                   const std::vector<std::string>& args, const std::string& cc) {
  Program p;
  p.tr = TranslateIn(dir, basic, {"-x"});
  if (!p.tr.c_exists) return p;
  RunResult c = RunIn(dir.path(), CompileCommand(cc));
  p.cc_output = c.out + c.err;
  p.compiled = c.status == 0;
  if (!p.compiled) return p;
  std::string cmd = "./prog";
  for (const auto& a : args) cmd += " " + ShellQuote(a);
  // A program that hangs is ended after 20 seconds, and timeout then reports status 124.
  p.run = RunIn(dir.path(), "timeout 20 " + cmd, input);
  return p;
}

Program RunBasic(const std::string& basic, const std::string& input, const std::vector<std::string>& args,
                 const std::string& cc) {
  TempDir dir;
  return RunBasicIn(dir, basic, input, args, cc);
}

std::string Diag(unsigned line, int n, const std::string& shown) {
  std::string text = ErrorText(n) ? ErrorText(n) : "";
  size_t at = text.find("%s");
  // Only the first %s is filled; a message without one ignores `shown`.
  if (at != std::string::npos) text.replace(at, 2, shown);
  return "Line-" + std::to_string(line) + ":Error:" + text;
}

namespace {

std::string Expected(const ErrorCase& e) { return Diag(static_cast<unsigned>(e.line), e.number, e.shown); }

// Translates one row; the run must fail and leave no C file.
Translation FailingRun(const ErrorCase& c) {
  Translation t = Translate(c.basic, {"-x"});
  EXPECT_EQ(t.run.status, 1);
  EXPECT_FALSE(t.c_exists);
  return t;
}

}  // namespace

void ExpectFirstErrors(const std::vector<ErrorCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("BASIC:\n") + c.basic);
    Translation t = FailingRun(c);
    auto diags = Diagnostics(t.run.err);
    // front() on an empty vector is undefined, so this has to be an ASSERT. It leaves the
    // function, so the rows after a failing one are not tried.
    ASSERT_FALSE(diags.empty());
    EXPECT_EQ(diags.front(), Expected(c)) << t.run.err;
  }
}

void ExpectLastErrors(const std::vector<ErrorCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("BASIC:\n") + c.basic);
    Translation t = FailingRun(c);
    // No guard is needed here: LastError() returns an empty string when nothing was reported, and
    // the comparison simply fails.
    EXPECT_EQ(LastError(t.run.err), Expected(c)) << t.run.err;
  }
}

std::string LastError(const std::string& err) {
  std::string last;
  for (const auto& d : Diagnostics(err))
    if (d.find(":Error:") != std::string::npos) last = d;
  return last;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search resumes one character after each match, so overlapping occurrences count: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}

std::vector<std::string> Cat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

void ExpectBodies(const std::vector<BodyCase>& cases, const std::vector<std::string>& args) {
  for (const auto& c : cases) {
    SCOPED_TRACE("BASIC:\n" + c.basic);
    Translation t = Translate(c.basic, args);
    EXPECT_EQ(t.run.status, 0) << t.run.err;
    ASSERT_TRUE(t.c_exists) << t.run.err;
    EXPECT_EQ(MainBody(t.c), c.body);
  }
}

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

void ExpectRuns(const std::vector<RunCase>& cases, const std::string& cc) {
  for (const auto& c : cases) {
    SCOPED_TRACE("BASIC:\n" + c.basic);
    Program p = RunBasic(c.basic, "", {}, cc);
    ASSERT_TRUE(p.tr.c_exists) << p.tr.run.err;
    ASSERT_TRUE(p.compiled) << p.cc_output << p.tr.c;
    // Standard error is shown when the status is wrong but is never compared, so a program that
    // writes there can still pass.
    EXPECT_EQ(p.run.status, c.status) << p.run.err;
    EXPECT_EQ(p.run.out, c.out);
  }
}

void ExpectStops(const std::vector<StopCase>& cases, const std::string& cc) {
  for (const auto& c : cases) {
    SCOPED_TRACE("BASIC:\n" + c.basic);
    Program p = RunBasic(c.basic, "", {}, cc);
    ASSERT_TRUE(p.tr.c_exists) << p.tr.run.err;
    ASSERT_TRUE(p.compiled) << p.cc_output << p.tr.c;
    EXPECT_EQ(p.run.status, 1);
    EXPECT_EQ(p.run.out, c.out);
    // The message need only occur somewhere in standard error, whereas standard output must match
    // exactly.
    EXPECT_NE(p.run.err.find(c.message), std::string::npos) << p.run.err;
  }
}

std::vector<std::string> Compilers() {
  std::vector<std::string> cc = {"cc"};
  if (HaveCompiler("clang")) cc.push_back("clang");
  return cc;
}

std::string Typed(const std::string& keys) {
  std::string s;
  for (char c : keys) s += c == '\r' ? '\n' : c;
  return s;
}

// Each typed line's echo is the first "line CR LF" after the one before.
RunResult RunPcBasic(const TempDir& dir, const std::string& basic, const std::string& keys) {
  dir.write("prog.bas", basic);
  return RunIn(dir.path(), "timeout 60 pcbasic -n -d -o=STDOUT: prog.bas --quit=True", keys);
}

// With keys "5\r" and output "? 5\r\nOK\r\n", the echo "5" is found at 2 and erased, which leaves
// "? \r\nOK\r\n" and, after the second loop, "? \nOK\n". Keys after the last CR are not looked
// for.
std::string WithoutEcho(std::string out, const std::string& keys, bool stays) {
  size_t from = 0, start = 0;
  for (size_t end; (end = keys.find('\r', start)) != std::string::npos; start = end + 1) {
    std::string echo = keys.substr(start, end - start);
    size_t at = out.find(echo + "\r\n", from);
    if (at == std::string::npos && stays) at = out.find(echo, from);
    // Once one echo is missing, there is no position to search on from, so the remaining typed
    // lines are left alone.
    if (at == std::string::npos) break;
    out.erase(at, echo.size());
    // The next search starts where this echo stood, so equal typed lines are matched one after
    // another and earlier output is not searched again.
    from = at;
  }
  std::string lf;
  for (size_t i = 0; i < out.size(); ++i) {
    // The no-break space is two bytes in UTF-8; skipping them puts i on the CR, which the next
    // line drops because an LF follows. A no-break space elsewhere, or a CR without an LF, is
    // kept.
    if (out.compare(i, 4, "\xC2\xA0\r\n") == 0) i += 2;  // after a stop's message
    if (!(out[i] == '\r' && i + 1 < out.size() && out[i + 1] == '\n')) lf += out[i];
  }
  return lf;
}
