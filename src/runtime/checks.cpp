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
#include "classic/classic.h"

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
// ix_ is the check in the innermost loops. With gcc and clang on a machine
// whose double is IEEE binary64 and as wide as a long, it is one unsigned
// comparison of the bits of y with those of bound + 1.0: the bits of the
// doubles from +0.0 up to +infinity count up as unsigned numbers, and a
// negative double (sign bit) or a NaN counts above every bit pattern of a
// finite positive bound. y is never -0.0 (x + 0.5 rounds to +0.0 when x is
// -0.5), so the comparison accepts exactly the y of 0 <= y < bound + 1.0
// that the two comparisons of the portable form accept. Compiling with
// -DNOVIK_PLAIN_CHECKS selects the portable form everywhere. The index is
// a long, as wide as an address on the machines of the bit form, so that it
// needs no sign extension there before it is scaled.
const HelperText kHelpers[kHelperCount] = {
    {"static long ix_(double x, int bound, unsigned line)",
     "\n  double y = x + 0.5;"
     "\n#if defined(__GNUC__) && !defined(NOVIK_PLAIN_CHECKS) && __SIZEOF_LONG__ == 8 && __SIZEOF_DOUBLE__ == 8 && __DBL_MANT_DIG__ == 53"
     "\n  union { double d; unsigned long u; } at, top;"
     "\n  at.d = y;"
     "\n  top.d = bound + 1.0;"
     "\n  if(ck_rare_(bound < 0 || at.u >= top.u)) ckstop_(0, line);"
     "\n#else"
     "\n  if(ck_rare_(!(y >= 0.0 && y < bound + 1.0))) ckstop_(0, line);"
     "\n#endif"
     "\n  return (long)y;"},
    {"static int ri_(double x, unsigned line)",
     "\n  double y = x + 0.5;"
     "\n  int i;"
     "\n  if(ck_rare_(y != y)) ckstop_(1, line);"
     "\n  if(ck_rare_(!(y >= -2147483648.0 && y < 2147483648.0))) ckstop_(2, line);"
     "\n  i = (int)y;"
     "\n  return (i > y) ? i - 1 : i;"},
    {"static int ti_(double x, unsigned line)",
     "\n  if(ck_rare_(x != x)) ckstop_(1, line);"
     "\n  if(ck_rare_(!(x > -2147483649.0 && x < 2147483648.0))) ckstop_(2, line);"
     "\n  return (int)x;"},
    {"static unsigned int us_(double x, unsigned line)",
     "\n  if(x < 0.0) x = -x;"
     "\n  if(ck_rare_(x != x)) ckstop_(1, line);"
     "\n  if(ck_rare_(!(x < (double)(unsigned int)-1 + 1.0))) ckstop_(2, line);"
     "\n  return (unsigned int)x;"},
    {"static double nn_(double x, unsigned line)",
     "\n  if(ck_rare_(x != x)) ckstop_(1, line);"
     "\n  return x;"},
};

// The stop never returns and is called only on the way out: gcc and clang
// are told so, and that each test of a helper is almost never true, so that
// they lay the calls out of the loops' way. ck_cold_ and ck_rare_ are
// nothing to another C89 compiler.
const char kAttributes[] =
    "\n#if defined(__GNUC__)"
    "\n#define ck_cold_ __attribute__((noreturn, cold))"
    "\n#define ck_rare_(c) __builtin_expect((c) != 0, 0)"
    "\n#else"
    "\n#define ck_cold_"
    "\n#define ck_rare_(c) (c)"
    "\n#endif";
const char kStopPrototype[] = "static ck_cold_ void ckstop_(int what, unsigned line)";
const char kStopDeclaration[] = "static void ckstop_(int what, unsigned line)";
const char kStopBody[] =
    "\n  static const char *msg[3] = {\"Subscript out of range\", \"Illegal function call\", \"Overflow\"};"
    "\n  fprintf(stderr, \"\\n%s in Line-%u\\n\", msg[what], line);"
    "\n  exit(1);";
// In classic mode the stop names the running line's label as GW-BASIC does;
// GwStop_() ends the program, the exit(1) after it says so to the compiler.
const char kClassicStopBody[] =
    "\n  static const char *msg[3] = {\"Subscript out of range\", \"Illegal function call\", \"Overflow\"};"
    "\n  (void)line;"
    "\n  GwStop_(msg[what]);"
    "\n  exit(1);";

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
  emit(out.fout, "%s", kAttributes);
  emit(out.fout, "\n%s;", kStopPrototype);
  for (unsigned h = 0; h < kHelperCount; ++h)
    if (checks.used & (1u << h)) emit(out.fout, "\n%s;", kHelpers[h].declaration);
  Definition(kStopDeclaration, classic.on ? kClassicStopBody : kStopBody);
  for (unsigned h = 0; h < kHelperCount; ++h)
    if (checks.used & (1u << h)) Definition(kHelpers[h].declaration, kHelpers[h].body);
}
