// libFuzzer entry point: each input is a BASIC source, translated in-process
// as `novik prog.bas -x` would, in a fresh private folder that is made for
// that input and removed after it, so no run leaves a folder behind. The
// process never changes its working folder (libFuzzer's relative corpus
// paths, in -merge too, stay valid); LIB.DAT is found through NOVIK_LIB, set
// once from NOVIK_FUZZ_LIB. Crashes, sanitizer reports, hangs and a file
// the translator left in the folder are findings.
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
  // Without a library builtins end with "Can't Open LIB.DAT": still a valid path.
  if (const char* lib = std::getenv("NOVIK_FUZZ_LIB")) {
    char* absolute = realpath(lib, nullptr);
    setenv("NOVIK_LIB", absolute ? absolute : lib, 1);
    std::free(absolute);
  }
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Prepare();
  // No point in the folder's path: the C file is named after the first one.
  char tmpl[] = "/tmp/novik_fuzz_XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  const std::string dir = tmpl, source = dir + "/prog.bas", cfile = dir + "/prog.c";
  FILE* f = std::fopen(source.c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  char arg0[] = "novik", arg2[] = "-x";
  std::string arg1 = source;
  char* argv[] = {arg0, &arg1[0], arg2, nullptr};
  novik_main(3, argv);
  std::remove(cfile.c_str());
  std::remove(source.c_str());
  if (rmdir(dir.c_str()) != 0) std::abort();  // the translator left a file there
  return 0;
}
