// novik-snapshot: the guard that the translator's output does not change by
// accident. Every BASIC program of the project (examples, the programs the
// tests translate, the classic programs, the fuzzer's seeds, the benchmark
// programs) and a fixed range of generated programs (tools/progen) is
// translated with each option set that changes the output; of each case the
// C file, the standard output, the standard error and the exit status are kept
// as 64-bit FNV-1a digests, one sorted line a case, in tests/snapshot/digests.txt.
//
//   novik-snapshot check   [options]   every case against the digests file;
//                                      exit 1 on any difference
//   novik-snapshot record  [options]   rewrite the digests file and list what changed
//   novik-snapshot program CASE        print the program text of a case
//   novik-snapshot list                print the cases (name and option set)
//     --source DIR   the source tree (default: the one this was built from)
//     --novik PATH   the translator (default: the one built beside this)
//     --digests FILE the digests file (default: tests/snapshot/digests.txt)
//     --cache DIR    where check builds the translator of the recorded commit
//     -j N           cases translated at once (default 4)
//     --all          record: list every changed case, not the first 50 a kind
//
// On a difference, check builds the translator of the commit that last
// changed the digests file (once, into the cache folder), translates the first
// differing cases with both and shows the first differing line of each stream.
#include <dirent.h>
#include <fcntl.h>
#include <stdint.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "digest.h"
#include "generator.h"

#ifndef NOVIK_SOURCE_DIR
#define NOVIK_SOURCE_DIR "."
#endif
#ifndef NOVIK_BIN
#define NOVIK_BIN "novik"
#endif
#ifndef NOVIK_BUILD_DIR
#define NOVIK_BUILD_DIR "."
#endif

namespace {

// The generated programs of the corpus: seeds 1 to kProgenSeeds. Changing the
// count changes the corpus, so it is fixed here rather than an option.
constexpr unsigned kProgenSeeds = 2000;
// The classic generator's programs (progen-classic/SEED), seeds 1 to this.
constexpr unsigned kProgenClassicSeeds = 1000;
// Lines of the benchmark sources made by bench/*.awk.
constexpr int kBenchLines = 2000;
// How many differing cases check explains line by line.
constexpr size_t kExplained = 10;
const char* const kDigestsPath = "tests/snapshot/digests.txt";

using OptionSet = std::vector<std::string>;

// Every option that changes what the translator writes, alone, and classic
// mode with run-time checks. --fast-gosub changes only the structured
// dialect (classic mode has its GOSUB form already). --explain changes only the reports of errors, so
// the generated programs (valid by construction) leave it out.
const std::vector<OptionSet> kFileOptions = {{},          {"-x"},        {"-c"}, {"-g"}, {"--explain"},
                                             {"--classic"}, {"--classic", "-c"}, {"--std=c17"}, {"--fast-gosub"}};
const std::vector<OptionSet> kProgenOptions = {{},          {"-x"}, {"-c"}, {"-g"}, {"--classic"}, {"--classic", "-c"},
                                               {"--fast-gosub"}};
const std::vector<OptionSet> kProgenClassicOptions = {
    {"--classic"}, {"--classic", "-c"}, {"--classic", "-g"}, {"--classic", "--std=c17"}};

std::string ReadFile(const std::string& path, bool* ok = nullptr) {
  std::ifstream in(path, std::ios::binary);
  if (ok) *ok = static_cast<bool>(in);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command; its standard output, and its exit status in *status.
std::string Capture(const std::string& cmd, int* status) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) {
    *status = 127;
    return out;
  }
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  int st = pclose(p);
  *status = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
  return out;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

void RemoveTree(const std::string& path) {
  if (DIR* d = opendir(path.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      std::string p = path + "/" + n;
      struct stat st;
      if (lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        RemoveTree(p);
      else
        unlink(p.c_str());
    }
    closedir(d);
  }
  rmdir(path.c_str());
}

std::vector<std::string> FilesIn(const std::string& dir, const std::string& suffix) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
        names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// ---------------------------------------------------------------------------
// The corpus.

struct Program {
  std::string name;  // a path in the source tree, or progen/SEED, or bench/X.awk@LINES
  std::string text;
  const std::vector<OptionSet>* options;
};

struct Case {
  const Program* program;
  OptionSet options;
  std::string key() const;
};

std::string OptionsToken(const OptionSet& o) {
  if (o.empty()) return "none";
  std::string t;
  for (const auto& a : o) t += (t.empty() ? "" : ",") + a;
  return t;
}

std::string Case::key() const { return program->name + " " + OptionsToken(options); }

// The program of a generator seed: the first variant of the seed, as
// novik-progen makes it with the open faults left out (novik-progen --print
// moves on to a later variant when the translator finds the first too
// complex; here the program must not depend on the translator).
std::string ProgenProgram(unsigned seed, bool classic = false) {
  progen::GenOptions opts;
  opts.classic = classic;
  for (const auto& f : progen::OpenFaults()) opts.excluded.insert(f);
  progen::Generator g(seed, opts);
  return g.Program();
}

class Corpus {
 public:
  explicit Corpus(const std::string& source) : source_(source) {}
  bool Load(std::string* error);
  std::vector<Case> Cases() const;
  const std::vector<Program>& programs() const { return programs_; }
  size_t files() const { return files_; }

 private:
  std::string source_;
  std::vector<Program> programs_;
  size_t files_ = 0;
  void AddFolder(const std::string& dir, const std::string& suffix, bool optionByte);
  bool AddBench(const std::string& awk, std::string* error);
};

// A file of fuzz/seeds may begin with the fuzzer's option byte (0x80 or
// more), which is not part of the program.
void Corpus::AddFolder(const std::string& dir, const std::string& suffix, bool optionByte) {
  for (const auto& n : FilesIn(source_ + "/" + dir, suffix)) {
    std::string text = ReadFile(source_ + "/" + dir + "/" + n);
    if (optionByte && !text.empty() && static_cast<unsigned char>(text[0]) >= 0x80) text.erase(0, 1);
    programs_.push_back({dir + "/" + n, text, &kFileOptions});
    ++files_;
  }
}

bool Corpus::AddBench(const std::string& awk, std::string* error) {
  int st = 0;
  std::string text = Capture("awk -v lines=" + std::to_string(kBenchLines) + " -f " + Quote(source_ + "/" + awk), &st);
  if (st != 0 || text.empty()) {
    *error = "awk could not make the benchmark source of " + awk;
    return false;
  }
  programs_.push_back({awk + "@" + std::to_string(kBenchLines), text, &kFileOptions});
  return true;
}

bool Corpus::Load(std::string* error) {
  programs_.reserve(4096 + kProgenSeeds + kProgenClassicSeeds);
  AddFolder("examples", ".bas", false);
  AddFolder("tests/classic", ".bas", false);
  AddFolder("tests/snapshot/programs", ".bas", false);
  AddFolder("fuzz/seeds", ".bas", true);
  AddFolder("fuzz/regressions", ".bas", true);
  AddFolder("bench/programs", ".bas", false);
  if (files_ == 0) {
    *error = "no BASIC programs under " + source_;
    return false;
  }
  if (!AddBench("bench/genbas.awk", error) || !AddBench("bench/genreal.awk", error)) return false;
  for (unsigned seed = 1; seed <= kProgenSeeds; ++seed)
    programs_.push_back({"progen/" + std::to_string(seed), ProgenProgram(seed), &kProgenOptions});
  for (unsigned seed = 1; seed <= kProgenClassicSeeds; ++seed)
    programs_.push_back(
        {"progen-classic/" + std::to_string(seed), ProgenProgram(seed, true), &kProgenClassicOptions});
  return true;
}

std::vector<Case> Corpus::Cases() const {
  std::vector<Case> cases;
  for (const auto& p : programs_)
    for (const auto& o : *p.options) cases.push_back({&p, o});
  std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.key() < b.key(); });
  return cases;
}

// ---------------------------------------------------------------------------
// Translating a case.

struct Outcome {
  bool c_exists = false;
  std::string c, out, err;
  int status = 0;
};

// The fields of a digests line after the case and its options.
using FieldMap = std::map<std::string, std::string>;

FieldMap Fields(const Outcome& o, const std::string& program) {
  return {{"src", Digest(program)},
          {"c", o.c_exists ? Digest(o.c) : "-"},
          {"out", Digest(o.out)},
          {"err", Digest(o.err)},
          {"status", std::to_string(o.status)}};
}

const char* const kFieldOrder[] = {"src", "c", "out", "err", "status"};

std::string Line(const std::string& key, const std::map<std::string, std::string>& f) {
  std::string l = key;
  for (const char* k : kFieldOrder) l += std::string(" ") + k + "=" + f.at(k);
  return l;
}

void ReplaceAll(std::string* s, const std::string& what, const std::string& with) {
  if (what.empty()) return;
  for (size_t at = s->find(what); at != std::string::npos; at = s->find(what, at + with.size()))
    s->replace(at, what.size(), with);
}

// One worker's folder: W/run is made afresh for each case, with LIB.DAT and
// prog.bas in it; the streams go to W/out and W/err. The translator runs
// with a fixed small environment, standard input from /dev/null and no
// terminal, under a limit of processor time. Should the folder's path appear
// in a text, it is replaced by "<folder>", so that no result depends on it.
class Worker {
 public:
  Worker(const std::string& dir, const std::string& novik, const std::string& lib)
      : dir_(dir), run_(dir + "/run"), novik_(novik), lib_(lib) {}
  Outcome Translate(const std::string& basic, const OptionSet& options) const;

 private:
  std::string dir_, run_, novik_, lib_;
};

Outcome Worker::Translate(const std::string& basic, const OptionSet& options) const {
  Outcome o;
  RemoveTree(run_);
  mkdir(run_.c_str(), 0755);
  WriteFile(run_ + "/LIB.DAT", lib_);
  WriteFile(run_ + "/prog.bas", basic);
  std::vector<std::string> args = {novik_, "prog.bas"};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  std::string home = "HOME=" + dir_;
  std::vector<std::string> env = {"PATH=/usr/bin:/bin", "LC_ALL=C", home};
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(&e[0]);
  envp.push_back(nullptr);
  std::string outPath = dir_ + "/out", errPath = dir_ + "/err";
  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || chdir(run_.c_str()) != 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    rlimit cpu = {30, 30};
    setrlimit(RLIMIT_CPU, &cpu);
    rlimit size = {256u << 20, 256u << 20};
    setrlimit(RLIMIT_FSIZE, &size);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int st = 0;
  if (pid < 0 || waitpid(pid, &st, 0) < 0) {
    o.status = 125;
    o.err = "novik-snapshot: the translator could not be started\n";
    return o;
  }
  o.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
  o.out = ReadFile(outPath);
  o.err = ReadFile(errPath);
  o.c = ReadFile(run_ + "/prog.c", &o.c_exists);
  for (std::string* s : {&o.c, &o.out, &o.err}) {
    ReplaceAll(s, run_, "<folder>");
    ReplaceAll(s, dir_, "<folder>");
  }
  return o;
}

// A private folder under /tmp with one sub-folder a worker, removed at the end.
class Sandbox {
 public:
  Sandbox() {
    char tmpl[] = "/tmp/novik_snapshot_XXXXXX";
    base_ = mkdtemp(tmpl) ? tmpl : "";
  }
  ~Sandbox() {
    if (!base_.empty()) RemoveTree(base_);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  bool ok() const { return !base_.empty(); }
  std::string Folder(const std::string& name) const {
    std::string d = base_ + "/" + name;
    mkdir(d.c_str(), 0755);
    return d;
  }

 private:
  std::string base_;
};

// The fields of a digests line after the case and its options.
// Translates every case, `jobs` at a time; the digests in the order of
// `cases` (only the digests are kept: the texts of all cases would be large).
std::vector<FieldMap> TranslateAll(const std::vector<Case>& cases, const std::string& novik, const std::string& lib,
                                   int jobs, const Sandbox& box) {
  std::vector<FieldMap> fields(cases.size());
  std::atomic<size_t> next(0);
  std::vector<std::thread> threads;
  for (int w = 0; w < jobs; ++w) {
    Worker worker(box.Folder("w" + std::to_string(w)), novik, lib);
    threads.emplace_back([&cases, &fields, &next, worker]() {
      for (size_t i; (i = next++) < cases.size();)
        fields[i] = Fields(worker.Translate(cases[i].program->text, cases[i].options), cases[i].program->text);
    });
  }
  for (auto& t : threads) t.join();
  return fields;
}

// ---------------------------------------------------------------------------
// The digests file.

const char* const kHeader =
    "# Digests (64-bit FNV-1a) of what the translator writes for each case of the\n"
    "# snapshot corpus: the program text, the C file (- for none), stdout, stderr\n"
    "# and the exit status. Written by novik-snapshot record; see tests/snapshot/README.md.\n";

// Case key ("name options") to its fields.
using Digests = std::map<std::string, FieldMap>;

bool ParseLine(const std::string& line, std::string* key, std::map<std::string, std::string>* fields) {
  std::istringstream in(line);
  std::string name, opts, f;
  if (!(in >> name >> opts)) return false;
  *key = name + " " + opts;
  fields->clear();
  while (in >> f) {
    size_t eq = f.find('=');
    if (eq == std::string::npos) return false;
    (*fields)[f.substr(0, eq)] = f.substr(eq + 1);
  }
  for (const char* k : kFieldOrder)
    if (!fields->count(k)) return false;
  return true;
}

bool ReadDigests(const std::string& path, Digests* d, std::string* error) {
  bool ok = false;
  std::string text = ReadFile(path, &ok);
  if (!ok) {
    *error = "cannot read " + path;
    return false;
  }
  std::istringstream in(text);
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    if (line.empty() || line[0] == '#') continue;
    std::string key;
    std::map<std::string, std::string> fields;
    if (!ParseLine(line, &key, &fields)) {
      *error = path + ":" + std::to_string(n) + ": not a digests line";
      return false;
    }
    (*d)[key] = fields;
  }
  return true;
}

Digests Compute(const std::vector<Case>& cases, const std::vector<FieldMap>& fields) {
  Digests d;
  for (size_t i = 0; i < cases.size(); ++i) d[cases[i].key()] = fields[i];
  return d;
}

// The fields that differ, as "c err".
std::string Differing(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
  std::string s;
  for (const char* k : kFieldOrder)
    if (a.at(k) != b.at(k)) s += (s.empty() ? "" : " ") + std::string(k);
  return s;
}

struct Comparison {
  std::vector<std::string> added, removed, changed;  // keys; changed with its fields after a space
  std::vector<std::string> changedKeys;
  bool same() const { return added.empty() && removed.empty() && changed.empty(); }
};

Comparison Compare(const Digests& before, const Digests& now) {
  Comparison c;
  for (const auto& kv : now) {
    auto it = before.find(kv.first);
    if (it == before.end()) {
      c.added.push_back(kv.first);
    } else if (it->second != kv.second) {
      c.changed.push_back(kv.first + ": " + Differing(it->second, kv.second));
      c.changedKeys.push_back(kv.first);
    }
  }
  for (const auto& kv : before)
    if (!now.count(kv.first)) c.removed.push_back(kv.first);
  return c;
}

// The program of a case key ("NAME OPTIONS").
std::string ProgramOfKey(const std::string& key) { return key.substr(0, key.find(' ')); }

// Entries "NAME OPTIONS" or "NAME OPTIONS: FIELDS" (sorted, so that the cases
// of a program stand together) as one line a program:
// "NAME: OPTIONS OPTIONS (FIELDS); OPTIONS (FIELDS)".
std::vector<std::string> ByProgram(const std::vector<std::string>& entries) {
  std::vector<std::string> lines;
  std::string name, fields;
  for (const auto& e : entries) {
    size_t sp = e.find(' '), colon = e.find(": ");
    std::string n = e.substr(0, sp);
    std::string opts = e.substr(sp + 1, colon == std::string::npos ? std::string::npos : colon - sp - 1);
    std::string f = colon == std::string::npos ? "" : e.substr(colon + 2);
    if (n != name) {
      if (!name.empty()) lines.back() += fields.empty() ? "" : " (" + fields + ")";
      lines.push_back(n + ":");
      name = n;
    } else if (f != fields) {
      lines.back() += " (" + fields + ");";
    }
    fields = f;
    lines.back() += " " + opts;
  }
  if (!name.empty() && !fields.empty()) lines.back() += " (" + fields + ")";
  return lines;
}

void PrintList(const char* what, const std::vector<std::string>& entries, size_t cap) {
  std::vector<std::string> lines = ByProgram(entries);
  for (size_t i = 0; i < lines.size() && i < cap; ++i) std::cout << "  " << what << " " << lines[i] << "\n";
  if (lines.size() > cap) std::cout << "  ... and " << lines.size() - cap << " more programs " << what << "\n";
}

// "N cases of M programs".
std::string Counted(const std::vector<std::string>& entries) {
  std::set<std::string> programs;
  for (const auto& e : entries) programs.insert(ProgramOfKey(e));
  return std::to_string(entries.size()) + " cases of " + std::to_string(programs.size()) + " programs";
}

// ---------------------------------------------------------------------------
// The recorded texts: the translator of the commit that wrote the digests.

struct Config {
  std::string mode;
  std::string source = NOVIK_SOURCE_DIR;
  std::string novik = NOVIK_BIN;
  std::string digests;
  std::string cache = std::string(NOVIK_BUILD_DIR) + "/snapshot-old";
  int jobs = 4;
  bool all = false;
  std::string arg;  // the case of "program"
};

// Removes the builds of earlier commits from the cache (folders named by a commit).
void RemoveOldBuilds(const std::string& cache) {
  std::vector<std::string> old;
  if (DIR* d = opendir(cache.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.size() == 40 && n.find_first_not_of("0123456789abcdef") == std::string::npos) old.push_back(n);
    }
    closedir(d);
  }
  for (const auto& n : old) RemoveTree(cache + "/" + n);
}

// Builds (once) the translator of the commit that last changed the digests
// file; its path and LIB.DAT in *novik and *lib, or a reason in *why.
bool RecordedTranslator(const Config& cfg, std::string* novik, std::string* lib, std::string* commit, std::string* why) {
  int st = 0;
  std::string git = "git -C " + Quote(cfg.source);
  *commit = Trimmed(Capture(git + " log -1 --format=%H -- " + Quote(cfg.digests) + " 2>/dev/null", &st));
  if (st != 0) {
    *why = "git is not available here (or " + cfg.source + " is not a git checkout)";
    return false;
  }
  if (commit->empty()) {
    *why = "no commit has " + cfg.digests + " yet";
    return false;
  }
  Capture(git + " diff --quiet HEAD -- " + Quote(cfg.digests) + " 2>/dev/null", &st);
  if (st != 0)
    std::cout << "snapshot: note: " << cfg.digests << " has changes not committed; the recorded texts below come"
              << " from the translator of " << commit->substr(0, 12) << "\n";
  std::string dir = cfg.cache + "/" + *commit;
  *novik = dir + "/build/novik";
  *lib = dir + "/src/data/LIB.DAT";
  if (Exists(*novik) && Exists(*lib)) return true;
  std::cout << "snapshot: building the translator of " << commit->substr(0, 12) << " (the last commit of the digests)"
            << " in " << dir << "\n"
            << std::flush;
  RemoveOldBuilds(cfg.cache);
  std::string log = dir + "/build.log";
  std::string gen = std::system("command -v ninja >/dev/null 2>&1") == 0 ? " -G Ninja" : "";
  std::string cmd = "rm -rf " + Quote(dir) + " && mkdir -p " + Quote(dir + "/src") + " && " + git + " archive " +
                    *commit + " | tar -x -C " + Quote(dir + "/src") + " && cmake -S " + Quote(dir + "/src") +
                    " -B " + Quote(dir + "/build") + gen + " -DNOVIK_TESTS=OFF >" + Quote(log) +
                    " 2>&1 && cmake --build " + Quote(dir + "/build") + " -j4 --target novik >>" + Quote(log) +
                    " 2>&1";
  if (std::system(cmd.c_str()) != 0 || !Exists(*novik)) {
    *why = "the build of " + commit->substr(0, 12) + " failed (see " + log + ")";
    return false;
  }
  return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// A line as it is shown: control characters escaped, at most 200 characters.
std::string Shown(const std::string& line) {
  std::string s;
  for (unsigned char c : line) {
    if (c < 0x20 || c == 0x7f) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02x", c);
      s += b;
    } else {
      s += static_cast<char>(c);
    }
  }
  return s.size() > 200 ? s.substr(0, 200) + "..." : s;
}

void ShowFirstDifference(const std::string& stream, const std::string& before, const std::string& now) {
  auto a = SplitLines(before), b = SplitLines(now);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  std::cout << "    " << stream << ", line " << i + 1 << ":\n"
            << "      old: " << (i < a.size() ? "[" + Shown(a[i]) + "]" : "(end of text)") << "\n"
            << "      new: " << (i < b.size() ? "[" + Shown(b[i]) + "]" : "(end of text)") << "\n";
  if (i >= a.size() && i >= b.size()) std::cout << "      (the texts differ only in the end of their last line)\n";
}

void ShowCase(const Case& c, const Outcome& old, const Outcome& now, const std::map<std::string, std::string>& recorded) {
  std::cout << "  " << c.key() << ":\n";
  if (recorded.at("src") != Digest(c.program->text))
    std::cout << "    the program text differs from the recorded one (corpus or generator changed);"
                 " the old translator runs on the new text\n";
  else if (Fields(old, c.program->text) != recorded)
    std::cout << "    note: the old translator does not give the recorded digests here\n";
  bool any = false;
  if (old.status != now.status) {
    std::cout << "    status: old " << old.status << ", new " << now.status << "\n";
    any = true;
  }
  if (old.c_exists != now.c_exists) {
    std::cout << "    C file: old " << (old.c_exists ? "written" : "none") << ", new "
              << (now.c_exists ? "written" : "none") << "\n";
    any = true;
  } else if (old.c != now.c) {
    ShowFirstDifference("C file", old.c, now.c);
    any = true;
  }
  if (old.out != now.out) {
    ShowFirstDifference("stdout", old.out, now.out);
    any = true;
  }
  if (old.err != now.err) {
    ShowFirstDifference("stderr", old.err, now.err);
    any = true;
  }
  if (!any) std::cout << "    the old and the new translator write the same for this text\n";
}

// Shows the first differing lines of the first changed cases.
void Explain(const Config& cfg, const std::vector<std::string>& keys, const std::vector<Case>& cases,
             const Digests& recorded, const std::string& lib, const Sandbox& box) {
  std::string oldNovik, oldLib, commit, why;
  if (!RecordedTranslator(cfg, &oldNovik, &oldLib, &commit, &why)) {
    std::cout << "snapshot: cannot show the recorded texts: " << why << "\n";
    return;
  }
  std::map<std::string, const Case*> byKey;
  for (const auto& c : cases) byKey[c.key()] = &c;
  Worker oldWorker(box.Folder("old"), oldNovik, ReadFile(oldLib));
  Worker newWorker(box.Folder("new"), cfg.novik, lib);
  std::cout << "snapshot: the first differing lines (old: the translator of " << commit.substr(0, 12)
            << ", new: " << cfg.novik << "):\n";
  // One case a program first, so that the cases shown are of different
  // programs, and the files (shorter, easier to read) before generated ones.
  std::vector<std::string> order, rest;
  std::set<std::string> seen;
  for (const auto& k : keys) (seen.insert(ProgramOfKey(k)).second ? order : rest).push_back(k);
  auto file = [](const std::string& k) { return k.compare(0, 6, "progen") != 0; };
  std::stable_partition(order.begin(), order.end(), file);
  order.insert(order.end(), rest.begin(), rest.end());
  for (size_t i = 0; i < order.size() && i < kExplained; ++i) {
    const Case& c = *byKey.at(order[i]);
    ShowCase(c, oldWorker.Translate(c.program->text, c.options), newWorker.Translate(c.program->text, c.options),
             recorded.at(order[i]));
  }
  if (keys.size() > kExplained) std::cout << "  (the other " << keys.size() - kExplained << " not shown)\n";
}

// ---------------------------------------------------------------------------
// The modes.

std::string Summary(const Corpus& corpus, size_t cases, double seconds) {
  std::ostringstream s;
  s << cases << " cases of " << corpus.programs().size() << " programs (" << corpus.files() << " files, "
    << kProgenSeeds + kProgenClassicSeeds << " generated, 2 benchmark sources) in ";
  s.precision(1);
  s << std::fixed << seconds << " s";
  return s.str();
}

// What a run of record or check has: the cases, their digests now and the
// recorded ones.
struct Results {
  const Corpus* corpus;
  const std::vector<Case>* cases;
  std::string lib;  // the text of LIB.DAT
  Digests now, before;
  bool haveBefore = false;
  std::string error;  // why there are no recorded digests
  double seconds = 0;
  std::string summary() const { return Summary(*corpus, cases->size(), seconds); }
};

int Record(const Config& cfg, const Results& r) {
  std::string text = kHeader;
  for (const auto& kv : r.now) text += Line(kv.first, kv.second) + "\n";
  if (!WriteFile(cfg.digests, text)) {
    std::cerr << "novik-snapshot: cannot write " << cfg.digests << "\n";
    return 2;
  }
  Comparison c = Compare(r.before, r.now);
  std::cout << "snapshot: recorded " << r.summary() << " into " << cfg.digests << "\n";
  if (!r.haveBefore) std::cout << "  (no digests before: " << r.error << ")\n";
  std::cout << "  added " << Counted(c.added) << ", removed " << Counted(c.removed) << ", changed "
            << Counted(c.changed) << "\n";
  size_t cap = cfg.all ? SIZE_MAX : 50;
  PrintList("added", c.added, cap);
  PrintList("removed", c.removed, cap);
  PrintList("changed", c.changed, cap);
  return 0;
}

int Check(const Config& cfg, const Results& r, const Sandbox& box) {
  if (!r.haveBefore) {
    std::cout << "snapshot: FAILED: " << r.error << " (record it: novik-snapshot record)\n";
    return 1;
  }
  Comparison c = Compare(r.before, r.now);
  if (c.same()) {
    std::cout << "snapshot: " << r.summary() << ": all as recorded\n";
    return 0;
  }
  std::cout << "snapshot: FAILED: the translator's output differs from " << cfg.digests << " (" << r.summary()
            << ")\n"
            << "  changed: " << Counted(c.changed) << "; not recorded: " << Counted(c.added)
            << "; recorded but no longer in the corpus: " << Counted(c.removed) << "\n";
  PrintList("changed", c.changed, 100);
  PrintList("not recorded", c.added, 50);
  PrintList("no longer in the corpus", c.removed, 50);
  if (!c.changedKeys.empty()) Explain(cfg, c.changedKeys, *r.cases, r.before, r.lib, box);
  std::cout << "snapshot: if the change is intended, re-record (novik-snapshot record) and commit the digests"
               " with it\n";
  return 1;
}

// list and program: the cases, or the text of one program.
int Show(const Config& cfg, const std::vector<Case>& cases) {
  bool found = false;
  for (const auto& c : cases) {
    if (cfg.mode == "list") std::cout << c.key() << "\n";
    if (cfg.mode == "program" && c.program->name == cfg.arg && !found) std::cout << c.program->text;
    found = found || c.program->name == cfg.arg;
  }
  if (cfg.mode == "list" || found) return 0;
  std::cerr << "novik-snapshot: no case " << cfg.arg << "\n";
  return 2;
}

int Run(const Config& cfg) {
  Corpus corpus(cfg.source);
  Results r;
  if (!corpus.Load(&r.error)) {
    std::cerr << "novik-snapshot: " << r.error << "\n";
    return 2;
  }
  std::vector<Case> cases = corpus.Cases();
  if (cfg.mode == "list" || cfg.mode == "program") return Show(cfg, cases);
  bool ok = false;
  r.lib = ReadFile(cfg.source + "/data/LIB.DAT", &ok);
  if (!ok || access(cfg.novik.c_str(), X_OK) != 0) {
    std::cerr << "novik-snapshot: need " << cfg.novik << " and " << cfg.source << "/data/LIB.DAT\n";
    return 2;
  }
  Sandbox box;
  if (!box.ok()) {
    std::cerr << "novik-snapshot: cannot make a folder under /tmp\n";
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  r.now = Compute(cases, TranslateAll(cases, cfg.novik, r.lib, cfg.jobs, box));
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.corpus = &corpus;
  r.cases = &cases;
  r.haveBefore = ReadDigests(cfg.digests, &r.before, &r.error);
  return cfg.mode == "record" ? Record(cfg, r) : Check(cfg, r, box);
}

bool ParseArgs(int argc, char** argv, Config* cfg) {
  std::vector<std::string> pos;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool more = i + 1 < argc;
    if (a == "--source" && more) cfg->source = argv[++i];
    else if (a == "--novik" && more) cfg->novik = argv[++i];
    else if (a == "--digests" && more) cfg->digests = argv[++i];
    else if (a == "--cache" && more) cfg->cache = argv[++i];
    else if (a == "-j" && more) cfg->jobs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--all") cfg->all = true;
    else if (!a.empty() && a[0] == '-') return false;
    else pos.push_back(a);
  }
  if (pos.empty()) return false;
  cfg->mode = pos[0];
  if (cfg->mode == "program" && pos.size() == 2) cfg->arg = pos[1];
  else if (pos.size() != 1) return false;
  if (cfg->mode != "check" && cfg->mode != "record" && cfg->mode != "program" && cfg->mode != "list") return false;
  if (cfg->digests.empty()) cfg->digests = cfg->source + "/" + kDigestsPath;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Config cfg;
  if (!ParseArgs(argc, argv, &cfg)) {
    std::cerr << "usage: novik-snapshot check|record|list|program CASE [--source DIR] [--novik PATH]"
                 " [--digests FILE] [--cache DIR] [-j N] [--all]\n";
    return 2;
  }
  return Run(cfg);
}
