// Translation throughput measured in-process with Google Benchmark: the same
// kind of generated source as bench/genbas.awk, at several sizes, translated
// by novik_main() in a private folder. Reports source lines per second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/driver.h"

namespace {

const char* kBlock =
    "X = X + 1\n"
    "A$ = \"abc\" + \"def\"\n"
    "IF X > 10 THEN\n"
    "  Z = X * 2 + Y\n"
    "ELSE\n"
    "  Z = (X + Y) / 3\n"
    "END IF\n"
    "FOR I = 1 TO 10\n"
    "  Z = Z + I * 0.5\n"
    "NEXT I\n";
constexpr int kBlockLines = 10;

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  char tmpl[] = "/tmp/novik_bench_XXXXXX";
  if (!mkdtemp(tmpl) || chdir(tmpl) != 0) std::abort();
  std::string cp = std::string("cp '") + NOVIK_LIBDAT + "' LIB.DAT";
  if (std::system(cp.c_str()) != 0) std::abort();
}

// The translator's banner and summary go to /dev/null, the report does not.
int Quiet(int argc, char** argv) {
  std::fflush(stdout);
  int saved = dup(1);
  int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  int status = novik_main(argc, argv);
  std::fflush(stdout);
  dup2(saved, 1);
  close(saved);
  close(null);
  return status;
}

void WriteSource(int64_t lines) {
  FILE* f = std::fopen("prog.bas", "w");
  for (int64_t n = 0; n < lines; n += kBlockLines) std::fputs(kBlock, f);
  std::fclose(f);
}

void BM_Translate(benchmark::State& state) {
  Setup();
  WriteSource(state.range(0));
  char a0[] = "novik", a1[] = "prog.bas", a2[] = "-x";
  char* argv[] = {a0, a1, a2, nullptr};
  for (auto _ : state) {
    if (Quiet(3, argv) != 0) state.SkipWithError("translation failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                 benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_Translate)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
