// libFuzzer entry point: each input is a BASIC source, translated in-process
// exactly as `novik prog.bas -x` would, in a private working folder that
// holds a copy of LIB.DAT. Crashes, sanitizer reports and hangs are findings.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/driver.h"

namespace {

void Prepare() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  const char* lib = std::getenv("NOVIK_FUZZ_LIB");
  std::string libdat = lib ? lib : "LIB.DAT";
  char tmpl[] = "/tmp/novik_fuzz_XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  std::string copy = std::string("cp '") + libdat + "' '" + tmpl + "/LIB.DAT' 2>/dev/null";
  if (std::system(copy.c_str()) != 0) {
    // Without LIB.DAT builtins end with "Can't Open": still a valid path.
  }
  if (chdir(tmpl) != 0) std::abort();
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Prepare();
  FILE* f = std::fopen("prog.bas", "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  char arg0[] = "novik", arg1[] = "prog.bas", arg2[] = "-x";
  char* argv[] = {arg0, arg1, arg2, nullptr};
  novik_main(3, argv);
  std::remove("prog.c");
  return 0;
}
