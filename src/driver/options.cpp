// The translator's command line: "novik file [-x] [option...]". The option
// table below is the one list of what the command accepts after the file;
// the help text is written from it. -x keeps its fixed place as the second
// argument; -h/--help and -V/--version are recognised only when they are the
// sole argument, so that every other command line means what it always has.
#include <cstdio>
#include <cstring>

#include "driver/driver.h"

#ifndef NOVIK_VERSION
#define NOVIK_VERSION "1.0"
#endif

namespace {

struct OptionRow {
  const char* name;
  bool Options::*flag;
  bool second_only;  // counts only as the argument right after the file
  const char* help;
};

// One row per option given after the file.
const OptionRow kOptionTable[] = {
    {"-x", &Options::no_line_comments, true, "leave out the /* Line = n */ comments (second argument only)"},
};

const OptionRow* FindOption(const char* arg) {
  for (const OptionRow& row : kOptionTable)
    if (std::strcmp(row.name, arg) == 0) return &row;
  return nullptr;
}

bool IsHelp(const char* a) { return std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0; }
bool IsVersion(const char* a) { return std::strcmp(a, "-V") == 0 || std::strcmp(a, "--version") == 0; }

// Arguments from the third on: any table row that may stand there is taken.
void ParseLater(int argc, char** argv, Options& opts) {
  for (int i = 3; i < argc; ++i) {
    const OptionRow* row = FindOption(argv[i]);
    if (row != nullptr && !row->second_only) {
      opts.*(row->flag) = true;
    } else if (row != nullptr) {
      std::fprintf(stderr, "novik: %s counts only as the second argument; ignored\n", argv[i]);
    } else {
      std::fprintf(stderr, "novik: unknown option %s ignored\n", argv[i]);
    }
  }
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
  Options opts;
  if (argc == 2 && IsHelp(argv[1])) opts.action = Options::kHelp;
  if (argc == 2 && IsVersion(argv[1])) opts.action = Options::kVersion;
  if (argc < 3) return opts;
  const OptionRow* row = FindOption(argv[2]);
  if (row != nullptr)
    opts.*(row->flag) = true;
  else
    std::fprintf(stderr, "novik: unknown option %s ignored\n", argv[2]);
  ParseLater(argc, argv, opts);
  return opts;
}

int ShowInfo(const Options& opts) {
  if (opts.action == Options::kVersion) {
    std::printf("novik %s\n", NOVIK_VERSION);
    return 0;
  }
  std::printf("Usage: novik file [-x] [option...]\n"
              "       novik -h | --help | -V | --version\n\n"
              "Translates the BASIC program in file (file.bas when the name has no \".\")\n"
              "into a C89 file named up to the first \".\" of file, followed by \"c\".\n\n");
  for (const OptionRow& row : kOptionTable) std::printf("  %-14s%s\n", row.name, row.help);
  std::printf("  %-14s%s\n", "-h, --help", "show this help and exit (sole argument)");
  std::printf("  %-14s%s\n", "-V, --version", "show the version and exit (sole argument)");
  std::printf("\nOther options after the file are reported on stderr and ignored.\n"
              "LIB.DAT is read from the current folder, else from $NOVIK_LIB, else from\n"
              "share/novik/LIB.DAT of the installation. Compile the C with\n"
              "  cc -std=c89 -D_XOPEN_SOURCE=600 -I <prefix>/share/novik/include -o prog prog.c -lm\n"
              "or translate, compile and run in one step with novik-run. See novik(1).\n");
  return 0;
}
