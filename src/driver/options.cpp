// The translator's command line: "novik [option...] file [option...]". The
// option table below is the one list of what the command accepts; the help
// text is written from it. -h/--help and -V/--version are recognised only
// when they are the sole argument, so that every other command line means
// what it always has.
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
  const char* help;
  std::string Options::*text = nullptr;  // set from "name=TEXT", or from the next argument
  bool takes_next = false;               // the text is the next argument ("-o FILE")
};

const OptionRow kOptionTable[] = {
    {"-x", &Options::no_line_comments, "leave out the /* Line = n */ comments"},
    {"-g", &Options::line_directives, "write #line directives: compiler, debugger and sanitizers name file.bas lines"},
    {"--line-file=", nullptr, "the BASIC file's name in the #line directives of -g and the gnu reports (PATH)",
     &Options::line_file},
    {"--explain", &Options::explain, "show the source line, a caret and a hint under each error"},
    {"-c", &Options::checks, "the program checks subscripts and number conversions at run time"},
    {"--classic", &Options::classic, "classic GW-BASIC programs: GW-BASIC's values and PRINT layout"},
    {"--fast-gosub", &Options::fast_gosub, "GOSUB and RETURN as numbered jumps instead of setjmp/longjmp"},
    {"-o", nullptr, "write the C to FILE instead of file.c (\"-\": the standard output)", &Options::output, true},
    {"-q", &Options::quiet, "quiet: no banner and no summary"},
    {"--diagnostics=", nullptr, "gnu: reports as file:line:column: error: text (novik: as designed)",
     &Options::diagnostics},
    {"--std=", nullptr, "C for a newer standard (c99, c11, c17 or c23): prototypes, int main",
     &Options::standard},
};

const OptionRow* FindOption(const char* arg) {
  for (const OptionRow& row : kOptionTable) {
    bool prefix = row.text != nullptr && !row.takes_next;
    if (prefix && std::strncmp(row.name, arg, std::strlen(row.name)) == 0) return &row;
    if (std::strcmp(row.name, arg) == 0) return &row;
  }
  return nullptr;
}

bool IsHelp(const char* a) { return std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0; }
bool IsVersion(const char* a) { return std::strcmp(a, "-V") == 0 || std::strcmp(a, "--version") == 0; }

// An unknown word also makes a later -x ignored: "novik file word -x" has
// always kept the source comments, and still does.
bool unknown_seen = false;

void Ignored(const char* arg) {
  std::fprintf(stderr, "novik: unknown option %s ignored\n", arg);
  unknown_seen = true;
}

// Sets what a row stands for from argv[i]; returns the index of the last
// argument used (i, or i + 1 for a row that takes the next one).
int Take(const OptionRow& row, int i, int argc, char** argv, Options& opts) {
  if (row.takes_next) {
    if (i + 1 >= argc) {
      std::fprintf(stderr, "novik: %s needs a file name\n", row.name);
      opts.action = Options::kUsageError;
      return i;
    }
    opts.*(row.text) = argv[i + 1];
    return i + 1;
  }
  if (row.text == &Options::standard) opts.standard_given = true;
  if (row.text != nullptr)
    opts.*(row.text) = argv[i] + std::strlen(row.name);
  else
    opts.*(row.flag) = true;
  return i;
}

// A word that is no option: the file when there is none yet, else reported.
void TakeWord(const char* arg, Options& opts) {
  if (opts.has_file) {
    Ignored(arg);
    return;
  }
  opts.file = arg;
  opts.has_file = true;
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
  Options opts;
  if (argc == 2 && IsHelp(argv[1])) opts.action = Options::kHelp;
  if (argc == 2 && IsVersion(argv[1])) opts.action = Options::kVersion;
  if (opts.action != Options::kTranslate) return opts;
  bool options_end = false;
  unknown_seen = false;
  for (int i = 1; i < argc && opts.action == Options::kTranslate; ++i) {
    const char* arg = argv[i];
    const OptionRow* row = options_end ? nullptr : FindOption(arg);
    if (row != nullptr && row->flag == &Options::no_line_comments && unknown_seen) {
      std::fprintf(stderr, "novik: %s counts only as the second argument; ignored\n", arg);
    } else if (row != nullptr) {
      i = Take(*row, i, argc, argv, opts);
    } else if (!options_end && std::strcmp(arg, "--") == 0) {
      options_end = true;
    } else if (options_end || i == 1 || arg[0] != '-' || std::strcmp(arg, "-") == 0) {
      TakeWord(arg, opts);
    } else {
      Ignored(arg);
    }
  }
  return opts;
}

int ShowInfo(const Options& opts) {
  if (opts.action == Options::kVersion) {
    std::printf("novik %s\n", NOVIK_VERSION);
    return 0;
  }
  std::printf("Usage: novik file [-x] [option...]\n"
              "       novik [option...] [--] file [option...]\n"
              "       novik -h | --help | -V | --version\n\n"
              "Translates the BASIC program in file (file.bas when the name has no \".\")\n"
              "into a C89 file named up to the first \".\" of file, followed by \"c\".\n"
              "A file \"-\" is the standard input; its C goes to the standard output\n"
              "(unless -o names a file), and the banner and summary to stderr.\n\n");
  for (const OptionRow& row : kOptionTable) {
    std::string name = row.name;
    if (row.text != nullptr) name += row.takes_next ? " FILE" : row.text == &Options::standard      ? "STD"
                                                                    : row.text == &Options::diagnostics ? "FORM"
                                                                                                        : "PATH";
    std::printf("  %-20s %s\n", name.c_str(), row.help);
  }
  std::printf("  %-20s %s\n", "--", "ends the options (for a file name that starts with -)");
  std::printf("  %-20s %s\n", "-h, --help", "show this help and exit (sole argument)");
  std::printf("  %-20s %s\n", "-V, --version", "show the version and exit (sole argument)");
  std::printf("\nOptions may stand before or after the file. Other options, and further\n"
              "words after the file, are reported on stderr and ignored.\n"
              "LIB.DAT is read from the current folder, else from $NOVIK_LIB, else from\n"
              "share/novik/LIB.DAT of the installation. Compile the C with\n"
              "  cc -std=c89 -D_XOPEN_SOURCE=600 -I <prefix>/share/novik/include -o prog prog.c -lm\n"
              "or translate, compile and run in one step with novik-run. See novik(1).\n");
  return 0;
}
