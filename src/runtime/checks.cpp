// Run-time checks of the generated program (option -c). Each check is a call
// of a small static helper that the compilers inline at -O2: the common path
// is one or two comparisons and the conversion; the stop is a separate
// routine, ckstop_(), which prints the message with the BASIC line on stderr
// and calls exit(1), so that FlushAll_() (atexit) writes the buffered output
// of the screen and the open files first. The helpers' names are lower case
// and end in "_": no BASIC name becomes one (BASIC names are upper case).
// A program gets only the helpers it calls: an unused static function would
// be a compiler warning.
#include "runtime/checks.h"

#include <string>

#include "emit/emit.h"
#include "runtime/classic.h"

CheckState checks;

namespace {

enum Helper : unsigned { kIx, kRi, kTi, kUs, kNn, kHelperCount };

struct HelperText {
  const char* declaration;  // also the first line of the definition
  const char* body;         // the lines between the braces, each after "\n"
};

// us_ takes the absolute value itself, so that a checked RANDOMIZE needs no
// ABS() from the library.
// x + 0.5 is exact or rounds the way (int)(0.5+x) does without -c, so every
// subscript in range selects the element it selects without the check; a
// whole number below 2^31 less a half converts exactly in ri_.
const HelperText kHelpers[kHelperCount] = {
    {"static int ix_(double x, int bound, unsigned line)",
     "\n  double y = x + 0.5;"
     "\n  if(!(y >= 0.0 && y < bound + 1.0)) ckstop_(0, line);"
     "\n  return (int)y;"},
    {"static int ri_(double x, unsigned line)",
     "\n  double y = x + 0.5;"
     "\n  int i;"
     "\n  if(y != y) ckstop_(1, line);"
     "\n  if(!(y >= -2147483648.0 && y < 2147483648.0)) ckstop_(2, line);"
     "\n  i = (int)y;"
     "\n  return (i > y) ? i - 1 : i;"},
    {"static int ti_(double x, unsigned line)",
     "\n  if(x != x) ckstop_(1, line);"
     "\n  if(!(x > -2147483649.0 && x < 2147483648.0)) ckstop_(2, line);"
     "\n  return (int)x;"},
    {"static unsigned int us_(double x, unsigned line)",
     "\n  if(x < 0.0) x = -x;"
     "\n  if(x != x) ckstop_(1, line);"
     "\n  if(!(x < (double)(unsigned int)-1 + 1.0)) ckstop_(2, line);"
     "\n  return (unsigned int)x;"},
    {"static double nn_(double x, unsigned line)",
     "\n  if(x != x) ckstop_(1, line);"
     "\n  return x;"},
};

const char kStopDeclaration[] = "static void ckstop_(int what, unsigned line)";
const char kStopBody[] =
    "\n  static const char *msg[3] = {\"Subscript out of range\", \"Illegal function call\", \"Overflow\"};"
    "\n  fprintf(stderr, \"\\n%s in Line-%u\", msg[what], line);"
    "\n  exit(1);";
// In classic mode the stop names the running line's label as GW-BASIC does.
const char kClassicStopBody[] =
    "\n  static const char *msg[3] = {\"Subscript out of range\", \"Illegal function call\", \"Overflow\"};"
    "\n  (void)line;"
    "\n  GwStop_(msg[what]);";

std::string Call(Helper h, const std::string& args) {
  checks.used |= 1u << h;
  std::string decl = kHelpers[h].declaration;
  size_t name = decl.rfind(' ', decl.find('(')) + 1;
  return decl.substr(name, decl.find('(') - name) + "(" + args + ")";
}

void Definition(const char* declaration, const char* body) {
  emit(out.ffun, "\n%s", declaration);
  emit(out.ffun, "\n{");
  emit(out.ffun, "%s", body);
  emit(out.ffun, "\n}");
}

}  // namespace

std::string CheckedSubscript(const std::string& x, double bound, unsigned line) {
  return Call(kIx, x + "," + std::to_string(static_cast<long>(bound)) + "," + std::to_string(line));
}

std::string CheckedSubscriptAt(const std::string& x, const std::string& bound, unsigned line) {
  return Call(kIx, x + "," + bound + "," + std::to_string(line));
}

std::string CheckedRound(const std::string& x, unsigned line) { return Call(kRi, x + "," + std::to_string(line)); }
std::string CheckedTrunc(const std::string& x, unsigned line) { return Call(kTi, x + "," + std::to_string(line)); }
std::string CheckedUnsigned(const std::string& x, unsigned line) { return Call(kUs, x + "," + std::to_string(line)); }
std::string CheckedNumber(const std::string& x, unsigned line) { return Call(kNn, x + "," + std::to_string(line)); }

void ChecksPrc() {
  if (!checks.on || checks.used == 0) return;
  emit(out.fout, "\n%s;", kStopDeclaration);
  for (unsigned h = 0; h < kHelperCount; ++h)
    if (checks.used & (1u << h)) emit(out.fout, "\n%s;", kHelpers[h].declaration);
  Definition(kStopDeclaration, classic.on ? kClassicStopBody : kStopBody);
  for (unsigned h = 0; h < kHelperCount; ++h)
    if (checks.used & (1u << h)) Definition(kHelpers[h].declaration, kHelpers[h].body);
}
