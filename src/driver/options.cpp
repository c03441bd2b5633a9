// The translator's command line: "novik file [-x] [option...]". The option
// table below is the one list of what the command accepts after the file;
// the help text is written from it. -x keeps its fixed place as the second
// argument; -h/--help and -V/--version are recognised only when they are the
// sole argument, so that every other command line means what it always has.
#include <cstdio>
#include <cstring>
#include <string>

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
  std::string Options::*text = nullptr;  // set from "name=TEXT" instead of a flag
};

// One row per option given after the file.
const OptionRow kOptionTable[] = {
    {"-x", &Options::no_line_comments, true, "leave out the /* Line = n */ comments (second argument only)"},
    {"-g", &Options::line_directives, false, "write #line directives: compiler, debugger and sanitizers name file.bas lines"},
    {"--line-file=", nullptr, false, "with -g: the BASIC file's name in the #line directives (PATH)",
     &Options::line_file},
    {"--explain", &Options::explain, false, "show the source line, a caret and a hint under each error"},
    {"-c", &Options::checks, false, "the program checks subscripts and number conversions at run time"},
    {"--classic", &Options::classic, false, "classic GW-BASIC programs: GW-BASIC's values and PRINT layout"},
};

const OptionRow* FindOption(const char* arg) {
  for (const OptionRow& row : kOptionTable) {
    if (row.text != nullptr && std::strncmp(row.name, arg, std::strlen(row.name)) == 0) return &row;
    if (std::strcmp(row.name, arg) == 0) return &row;
  }
  return nullptr;
}

// Sets what a row stands for from its argument.
void Take(const OptionRow& row, const char* arg, Options& opts) {
  if (row.text != nullptr)
    opts.*(row.text) = arg + std::strlen(row.name);
  else
    opts.*(row.flag) = true;
}

bool IsHelp(const char* a) { return std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0; }
bool IsVersion(const char* a) { return std::strcmp(a, "-V") == 0 || std::strcmp(a, "--version") == 0; }

// Arguments from the third on: any table row that may stand there is taken.
void ParseLater(int argc, char** argv, Options& opts) {
  for (int i = 3; i < argc; ++i) {
    const OptionRow* row = FindOption(argv[i]);
    if (row != nullptr && !row->second_only) {
      Take(*row, argv[i], opts);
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
    Take(*row, argv[2], opts);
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
  for (const OptionRow& row : kOptionTable)
    std::printf("  %-18s%s\n", row.text ? (std::string(row.name) + "PATH").c_str() : row.name, row.help);
  std::printf("  %-18s%s\n", "-h, --help", "show this help and exit (sole argument)");
  std::printf("  %-18s%s\n", "-V, --version", "show the version and exit (sole argument)");
  std::printf("\nOther options after the file are reported on stderr and ignored.\n"
              "LIB.DAT is read from the current folder, else from $NOVIK_LIB, else from\n"
              "share/novik/LIB.DAT of the installation. Compile the C with\n"
              "  cc -std=c89 -D_XOPEN_SOURCE=600 -I <prefix>/share/novik/include -o prog prog.c -lm\n"
              "or translate, compile and run in one step with novik-run. See novik(1).\n");
  return 0;
}
