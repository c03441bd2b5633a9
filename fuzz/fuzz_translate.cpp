// libFuzzer entry point: each input is a BASIC source, translated in-process
// in a fresh private folder that is made for that input and removed after
// it, so no run leaves a folder behind. The process never changes its
// working folder (libFuzzer's relative corpus paths, in -merge too, stay
// valid); LIB.DAT is found through NOVIK_LIB, set once from NOVIK_FUZZ_LIB.
// Crashes, sanitizer reports, hangs and a file the translator left in the
// folder are findings; so are a C file after a failed run, none after a
// successful one, and with -g a line mark left in the C file.
//
// An input whose first byte is below 0x80 (every text seed) is translated as
// `novik prog.bas -x`. A first byte from 0x80 up chooses the options instead
// and is not part of the source; its bits (see kOptionBits):
//   0x01 --classic   0x02 -c   0x04 -g   0x08 --explain
//   0x10 no -x       0x20 --line-file= with a name that needs escaping
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace {

constexpr uint8_t kOptionByte = 0x80;
constexpr uint8_t kNoX = 0x10;
constexpr uint8_t kDirectives = 0x04;

struct OptionBit {
  uint8_t bit;
  const char* arg;
};

// The options after -x, in the order they are passed.
const OptionBit kOptionBits[] = {
    {0x01, "--classic"},
    {0x02, "-c"},
    {0x04, "-g"},
    {0x08, "--explain"},
    {0x20, "--line-file=a \"b\\c*/\n.bas"},
};

void Prepare() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  // Without a library builtins end with "Can't Open LIB.DAT": still a valid path.
  if (const char* lib = std::getenv("NOVIK_FUZZ_LIB")) {
    char* absolute = realpath(lib, nullptr);
    setenv("NOVIK_LIB", absolute ? absolute : lib, 1);
    std::free(absolute);
  }
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
}

// The command line for an input's option byte (0 for a plain `-x` run).
std::vector<std::string> Arguments(const std::string& source, uint8_t options) {
  std::vector<std::string> args = {"novik", source};
  if (!(options & kNoX)) args.push_back("-x");
  for (const OptionBit& o : kOptionBits)
    if (options & o.bit) args.push_back(o.arg);
  return args;
}

// The C file of a run: none after a failed run, one after a successful run,
// and the -g pass leaves none of its line marks (emit/emit.h) in it.
void CheckCFile(const std::string& cfile, int status, uint8_t options) {
  FILE* c = std::fopen(cfile.c_str(), "rb");
  if ((c != nullptr) != (status == 0)) std::abort();
  if (!c) return;
  int ch;
  if (options & kDirectives)
    while ((ch = std::getc(c)) != EOF)
      if (ch == '\001' || ch == '\002') std::abort();
  std::fclose(c);
}

int Run(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  return novik_main(static_cast<int>(args.size()), argv.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Prepare();
  uint8_t options = 0;
  if (size > 0 && data[0] >= kOptionByte) {
    options = data[0];
    ++data;
    --size;
  }
  // No point in the folder's path: the C file is named after the first one.
  char tmpl[] = "/tmp/novik_fuzz_XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  const std::string dir = tmpl, source = dir + "/prog.bas", cfile = dir + "/prog.c";
  FILE* f = std::fopen(source.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  std::vector<std::string> args = Arguments(source, options);
  CheckCFile(cfile, Run(args), options);
  std::remove(cfile.c_str());
  std::remove(source.c_str());
  if (rmdir(dir.c_str()) != 0) std::abort();  // the translator left a file there
  return 0;
}
