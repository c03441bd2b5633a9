// novik-progen: the program fuzzer. For each seed of a range it generates a
// valid BASIC program (generator.h), translates it with novik, compiles the C
// with clang under AddressSanitizer, UndefinedBehaviorSanitizer and
// float-cast-overflow, and with gcc -O2, runs both on the same random standard
// input, and classifies what happened; where the program's output is known
// in part (generator.h: tags and expected texts), it is compared with what
// the run printed. A finding is printed with its program (made smaller with
// --minimise) and makes the exit status 1.
//
//   novik-progen [options] FIRST COUNT
//     --novik PATH     the translator (default: novik in PATH)
//     --compat DIR     the platform headers of generated programs
//     --checks         generate out-of-range values too, and translate with
//                      the run-time check option ($NOVIK_PROGEN_CHECKS, "-c")
//     --classic        line-numbered GW-BASIC programs, translated with --classic
//     --enable NAME    generate the constructs of an open fault (or "all")
//     --minimise       cut each finding's program down before printing it
//     --print          only print the program of each seed
//     --quiet          print findings and the summary only
//     --max-findings N stop after N findings
// Further translator options come from $NOVIK_PROGEN_OPTS.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generator.h"

namespace {

struct Config {
  std::string novik = "novik";
  std::string compat;
  std::string translatorOptions;
  bool checks = false;
  bool classic = false;
  bool minimise = false;
  bool print = false;
  bool quiet = false;
  int maxFindings = 0;  // stop after this many (0: never)
  bool haveClang = true;
  progen::GenOptions gen;
};

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command; the exit status, or 128 + the signal.
int Shell(const std::string& cmd) {
  int st = std::system(cmd.c_str());
  if (st == -1) return 127;
  if (WIFSIGNALED(st)) return 128 + WTERMSIG(st);
  return WEXITSTATUS(st);
}

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

bool Contains(const std::string& s, const std::string& w) { return s.find(w) != std::string::npos; }

struct Run {
  int status = 0;
  std::string out, err;
};

// The last line of a text that is not empty.
std::string LastLine(const std::string& text) {
  size_t end = text.find_last_not_of("\r\n");
  if (end == std::string::npos) return "";
  size_t p = text.rfind('\n', end);
  return text.substr(p == std::string::npos ? 0 : p + 1, end + 1 - (p == std::string::npos ? 0 : p + 1));
}

// A classic program's stop: GW-BASIC's message, "in N" after it, as the
// last line of the standard output.
bool IsClassicStop(const std::string& out) {
  static const std::vector<std::string> kStops = {
      "Overflow", "Illegal function call", "Out of DATA", "Syntax error", "Type mismatch", "Subscript out of range",
      "Division by zero", "RETURN without GOSUB", "NEXT without FOR", "FOR without NEXT", "Undefined user function",
      "Duplicate Definition", "Bad file number", "String too long", "RESUME without error", "Undefined line number",
      "Bad file mode", "File not found", "Out of memory"};
  std::string last = LastLine(out);
  for (const auto& s : kStops)
    if (last.compare(0, s.size(), s) == 0 || Contains(last, s + " in ")) return true;
  return false;
}

// A classic program's output without the messages of the errors that go on
// ("Overflow", "Division by zero", each ended by a line end), without the
// error numbers its ON ERROR handler prints ("error 6  120") and without a
// last line that is a stop: what is left when the C compiler chose another
// order for the operands of a call (the open fault eval-order).
std::string WithoutMessages(const std::string& out) {
  std::string t = out;
  if (IsClassicStop(t)) t = t.substr(0, t.rfind(LastLine(t)));
  for (const char* m : {"Overflow\n", "Division by zero\n"})
    for (size_t p; (p = t.find(m)) != std::string::npos;) t.erase(p, std::strlen(m));
  while (!t.empty() && t.back() == '\n') t.pop_back();  // a stop starts a line of its own
  for (size_t p = 0; (p = t.find("error ", p)) != std::string::npos;) {
    p += 6;
    size_t digits = t.find_first_not_of("0123456789", p);
    if (digits != std::string::npos && digits > p && t[digits] == ' ') t.erase(p, digits - p);
  }
  return t;
}

// A text with its line ends, tabs and other controls made visible.
std::string Visible(const std::string& t) {
  std::string v;
  for (char c : t) {
    if (c == '\n') v += "\\n";
    else if (c == '\t') v += "\\t";
    else if (static_cast<unsigned char>(c) < 32 || c == 127) v += "\\x" + std::to_string(static_cast<unsigned char>(c));
    else v += c;
  }
  return v;
}

// Every occurrence of each tag (ended by a line end) in the output must be
// followed by its text; a run that stopped (status 1) inside the text may
// show a beginning of it.
std::string CheckExpected(const Run& run, const std::vector<progen::Expectation>& expected, int* checked,
                          std::string* detail) {
  const std::string& out = run.out;
  for (const auto& e : expected) {
    std::string key = e.tag + "\n";
    for (size_t p = out.find(key); p != std::string::npos; p = out.find(key, p + 1)) {
      size_t from = p + key.size();
      std::string got = out.substr(from, e.text.size());
      ++*checked;
      if (got == e.text) continue;
      if (run.status == 1 && from + got.size() == out.size() && e.text.compare(0, got.size(), got) == 0) continue;
      *detail = "after " + e.tag + "\nexpected: " + Visible(e.text) + "\ngot:      " +
                Visible(out.substr(from, e.text.size() + 20));
      return "output differs from the expected text";
    }
  }
  return "";
}

// The run-time stops a translated program may make (exit 1, documented).
bool IsDocumentedStop(const std::string& err) {
  static const std::vector<std::string> kStops = {
      "String Too Big", "Out of Data", "Type mismatch", "Out of bounds in ON", "GOSUB nested too deeply",
      "RETURN without GOSUB", "Bad File Number", "Bad File Mode", "Can't open", "Division by zero",
      "Illegal function call", "Overflow", "Subscript out of range", "Input past end", "Too many files"};
  for (const auto& s : kStops)
    if (Contains(err, s)) return true;
  return false;
}

// The outcome of one program: "" when fine, else the kind of finding and details.
struct Outcome {
  std::string kind, detail;
  bool translated = false;
  std::string stop;  // the message of a documented stop, "" for a run to its end
  int checked = 0;   // known texts compared with the output
};

Outcome Finding(const std::string& kind, const std::string& detail, bool translated) {
  Outcome o;
  o.kind = kind;
  o.detail = detail;
  o.translated = translated;
  return o;
}

class Runner {
 public:
  explicit Runner(Config c) : cfg_(std::move(c)) {
    char tmpl[] = "/tmp/novik_progen_XXXXXX";
    dir_ = mkdtemp(tmpl) ? tmpl : "/tmp";
  }
  ~Runner() { Shell("rm -rf " + Quote(dir_)); }
  Outcome Check(const std::string& basic, const std::string& input, const std::vector<progen::Expectation>& expected);
  // A translatable program for the seed: the generator cannot see how long
  // the C text of an expression gets, so a program refused as too complex
  // (a documented limit) is replaced by the next variant of the seed.
  std::string ProgramOf(unsigned seed, int* statements, std::vector<progen::Expectation>* expected);
  std::string Minimise(const std::string& basic, const std::string& input, const std::string& kind,
                       const std::vector<progen::Expectation>& expected);

 private:
  Config cfg_;
  std::string dir_;
  int Translate(const std::string& basic, std::string* err);
  Run Execute(const std::string& exe, const std::string& input);
};

int Runner::Translate(const std::string& basic, std::string* err) {
  Shell("rm -rf " + Quote(dir_) + "/* 2>/dev/null");
  WriteFile(dir_ + "/prog.bas", basic);
  std::string opts = cfg_.translatorOptions;
  int st = Shell("cd " + Quote(dir_) + " && timeout 20 " + Quote(cfg_.novik) + " prog.bas -x " + opts +
                 " >tr.out 2>tr.err </dev/null");
  *err = ReadFile(dir_ + "/tr.err");
  return st;
}

Run Runner::Execute(const std::string& exe, const std::string& input) {
  std::string run = dir_ + "/run_" + exe;
  Shell("rm -rf " + Quote(run) + " && mkdir " + Quote(run));
  WriteFile(dir_ + "/input.txt", input);
  Run r;
  r.status = Shell("cd " + Quote(run) +
                   " && env -i PATH=/usr/bin:/bin HOME=/tmp LC_ALL=C PROGENVAR=1"
                   " ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1"
                   " timeout 10 ../" + exe + " arg1 <../input.txt >../out.txt 2>../err.txt");
  r.out = ReadFile(dir_ + "/out.txt");
  r.err = ReadFile(dir_ + "/err.txt");
  return r;
}

// Sanitizer reports, hangs, crashes, unexplained exits, self-check faults.
std::string Judge(const Run& r, const std::string& name, bool classic, std::string* detail) {
  *detail = name + " exit " + std::to_string(r.status) + "\n" + r.err.substr(0, 3000);
  if (Contains(r.err, "runtime error") || Contains(r.err, "Sanitizer")) return "sanitizer report (" + name + ")";
  if (r.status == 124) return "timeout (" + name + ")";
  if (r.status > 128) return "crash (" + name + ")";
  if (Contains(r.out, "FAULT ")) {
    size_t p = r.out.find("FAULT ");
    *detail = r.out.substr(p, r.out.find('\n', p) - p);
    return "self-check: " + *detail;
  }
  if (r.status == 1 && !IsDocumentedStop(r.err) && !(classic && IsClassicStop(r.out)))
    return "exit 1 without a documented message (" + name + ")";
  if (classic && r.status == 1 && Contains(r.err, "Out of bounds in ON"))  // GW-BASIC: Illegal function call
    return "classic ON out of bounds with the default dialect's message (" + name + ")";
  if (r.status != 0 && r.status != 1) return "exit " + std::to_string(r.status) + " (" + name + ")";
  return "";
}

Outcome Runner::Check(const std::string& basic, const std::string& input,
                      const std::vector<progen::Expectation>& expected) {
  Outcome o;
  std::string err;
  int st = Translate(basic, &err);
  if (st == 124) return Finding("translator hang", err, false);
  if (st > 128) return Finding("translator crash", err, false);
  if (st != 0 || !std::ifstream(dir_ + "/prog.c")) return Finding("translation refused", err, false);
  o.translated = true;
  std::string inc = " -std=c89 -D_XOPEN_SOURCE=600 -I " + Quote(cfg_.compat) + " ";
  std::vector<std::string> exes;
  if (cfg_.haveClang) {
    std::string cmd = "cd " + Quote(dir_) + " && clang" + inc +
                      "-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -g"
                      " -o san prog.c -lm >cc.txt 2>&1";
    if (Shell(cmd) != 0) return Finding("C does not compile (clang)", ReadFile(dir_ + "/cc.txt").substr(0, 3000), true);
    exes.push_back("san");
  }
  std::string cmd = "cd " + Quote(dir_) + " && gcc" + inc + "-O2 -Wall -o opt prog.c -lm >cc.txt 2>&1";
  if (Shell(cmd) != 0) return Finding("C does not compile (gcc)", ReadFile(dir_ + "/cc.txt").substr(0, 3000), true);
  exes.push_back("opt");
  std::vector<Run> runs;
  for (const auto& e : exes) {
    runs.push_back(Execute(e, input));
    std::string detail, kind = Judge(runs.back(), e == "san" ? "clang+sanitizers" : "gcc -O2", cfg_.classic, &detail);
    o.checked = 0;  // counted for one run
    if (kind.empty()) kind = CheckExpected(runs.back(), expected, &o.checked, &detail);
    if (!kind.empty()) return Finding(kind, detail, true);
  }
  bool orderOnly = cfg_.classic && cfg_.gen.excluded.count("eval-order") && runs.size() == 2 &&
                   runs[0].status == runs[1].status && WithoutMessages(runs[0].out) == WithoutMessages(runs[1].out);
  if (runs.size() == 2 && !orderOnly && (runs[0].out != runs[1].out || runs[0].status != runs[1].status)) {
    size_t i = 0;
    while (i < runs[0].out.size() && i < runs[1].out.size() && runs[0].out[i] == runs[1].out[i]) ++i;
    size_t from = i > 80 ? i - 80 : 0;
    return Finding("output differs between clang and gcc",
            "clang: ..." + runs[0].out.substr(from, 160) + "\ngcc:   ..." + runs[1].out.substr(from, 160), true);
  }
  if (runs.back().status == 1) {
    std::string e = runs.back().err;
    if (cfg_.classic && IsClassicStop(runs.back().out)) e = LastLine(runs.back().out) + "\n";
    size_t p = e.rfind('\n', e.size() > 1 ? e.size() - 2 : 0);
    o.stop = e.substr(p == std::string::npos ? 0 : p + 1);
    while (!o.stop.empty() && o.stop.back() == '\n') o.stop.pop_back();
    // the kind of stop, without the line number
    for (const char* cut : {" near", " in ", " in", "(", "-"})
      if (o.stop.find(cut) != std::string::npos && o.stop.find(cut) > 3) o.stop = o.stop.substr(0, o.stop.find(cut));
  }
  return o;
}

std::string Runner::ProgramOf(unsigned seed, int* statements, std::vector<progen::Expectation>* expected) {
  std::string basic;
  for (unsigned variant = 0; variant < 8; ++variant) {
    progen::Generator g(seed + 1000003u * variant, cfg_.gen);
    basic = g.Program();
    *statements = g.statements();
    *expected = g.expected();
    std::string err;
    Translate(basic, &err);
    if (!Contains(err, "Expression too complex")) break;
  }
  return basic;
}

// Drops lines (and then single statements of a line) for as long as the
// program still shows the same kind of finding.
std::string Runner::Minimise(const std::string& basic, const std::string& input, const std::string& kind,
                             const std::vector<progen::Expectation>& expected) {
  std::vector<std::string> lines;
  std::stringstream ss(basic);
  for (std::string l; std::getline(ss, l);) lines.push_back(l);
  auto join = [](const std::vector<std::string>& v) {
    std::string t;
    for (const auto& l : v) t += l + "\n";
    return t;
  };
  // Chunks of lines first (halves, quarters ...), then single lines.
  int tries = 0;
  for (size_t chunk = lines.size() / 2; chunk >= 1 && tries < 300; chunk = chunk > 1 ? chunk / 2 : 0) {
    for (size_t i = 0; i + chunk <= lines.size() && tries < 300;) {
      std::vector<std::string> cut = lines;
      cut.erase(cut.begin() + static_cast<long>(i), cut.begin() + static_cast<long>(i + chunk));
      ++tries;
      if (Check(join(cut), input, expected).kind == kind) {
        lines = cut;
      } else {
        i += chunk;
      }
    }
  }
  return join(lines);
}

int Main(int argc, char** argv) {
  Config cfg;
  std::vector<std::string> pos;
  std::set<std::string> enabled;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--novik" && i + 1 < argc) cfg.novik = argv[++i];
    else if (a == "--compat" && i + 1 < argc) cfg.compat = argv[++i];
    else if (a == "--checks") cfg.checks = true;
    else if (a == "--classic") cfg.classic = true;
    else if (a == "--minimise") cfg.minimise = true;
    else if (a == "--print") cfg.print = true;
    else if (a == "--quiet") cfg.quiet = true;
    else if (a == "--max-findings" && i + 1 < argc) cfg.maxFindings = std::atoi(argv[++i]);
    else if (a == "--enable" && i + 1 < argc) enabled.insert(argv[++i]);
    else pos.push_back(a);
  }
  if (pos.size() != 2) {
    std::cerr << "usage: novik-progen [--novik PATH] [--compat DIR] [--checks] [--classic] [--enable FAULT|all]"
                 " [--minimise] [--print] [--quiet] FIRST COUNT\n";
    return 2;
  }
  // Open faults stay out unless enabled by name (or all of them).
  for (const auto& f : progen::OpenFaults())
    if (!enabled.count(f) && !enabled.count("all")) cfg.gen.excluded.insert(f);
  cfg.gen.outOfRange = cfg.checks;
  cfg.gen.classic = cfg.classic;
  if (const char* o = std::getenv("NOVIK_PROGEN_OPTS")) cfg.translatorOptions = o;
  if (cfg.classic) cfg.translatorOptions += " --classic";
  if (cfg.checks) {
    const char* c = std::getenv("NOVIK_PROGEN_CHECKS");
    cfg.translatorOptions += std::string(" ") + (c ? c : "-c");
  }
  // The runs happen in a folder of their own: paths are made absolute.
  for (std::string* path : {&cfg.novik, &cfg.compat}) {
    if (path->find('/') == std::string::npos) continue;
    if (char* real = realpath(path->c_str(), nullptr)) {
      *path = real;
      std::free(real);
    }
  }
  cfg.haveClang = Shell("command -v clang >/dev/null 2>&1") == 0;
  unsigned first = static_cast<unsigned>(std::stoul(pos[0]));
  unsigned count = static_cast<unsigned>(std::stoul(pos[1]));

  Runner runner(cfg);
  std::map<std::string, int> kinds, stops;
  long statements = 0, checked = 0;
  int translated = 0, findings = 0;
  for (unsigned seed = first; seed < first + count; ++seed) {
    int n = 0;
    std::vector<progen::Expectation> expected;
    std::string basic = runner.ProgramOf(seed, &n, &expected);
    if (cfg.print) {
      std::cout << "' seed " << seed << "\n" << basic;
      continue;
    }
    std::string input = progen::RandomInput(seed);
    Outcome o = runner.Check(basic, input, expected);
    statements += n;
    translated += o.translated;
    checked += o.checked;
    if (!cfg.quiet) std::cerr << "seed " << seed << ": " << (o.kind.empty() ? "ok" : o.kind) << "\n";
    if (o.kind.empty()) ++stops[o.stop.empty() ? "ran to its end" : "stopped: " + o.stop];
    if (o.kind.empty()) continue;
    ++findings;
    ++kinds[o.kind];
    if (cfg.minimise) basic = runner.Minimise(basic, input, o.kind, expected);
    std::cout << "=== seed " << seed << (cfg.checks ? " (checks)" : "") << (cfg.classic ? " (classic)" : "") << ": "
              << o.kind << "\n"
              << o.detail << "\n--- program\n" << basic << "--- input\n" << input << "---\n";
    if (cfg.maxFindings && findings >= cfg.maxFindings) {
      count = seed - first + 1;
      break;
    }
  }
  if (cfg.print) return 0;
  std::cout << "progen: " << count << " programs, " << statements << " statements, " << translated
            << " translated, " << findings << " findings, " << checked << " known outputs"
            << (cfg.haveClang ? "" : " (no clang: gcc only)") << "\n";
  for (const auto& k : stops) std::cout << "  " << k.second << " x " << k.first << "\n";
  for (const auto& k : kinds) std::cout << "  finding: " << k.second << " x " << k.first << "\n";
  return findings ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) { return Main(argc, argv); }
