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

#include <cstring>
#include <string>

#include "csrc/runtime.h"
#include "emit/emit.h"
#include "runtime/runtime.h"

CheckState checks;

namespace {

enum Helper : unsigned { kIx, kRi, kTi, kUs, kNn, kHelperCount };

// The helpers' C files (csrc/check_*.c), in the order of Helper; the first
// line of each is its declaration.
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
const char* const kHelpers[kHelperCount] = {
    runtime_csrc::kCheckIx, runtime_csrc::kCheckRi, runtime_csrc::kCheckTi,
    runtime_csrc::kCheckUs, runtime_csrc::kCheckNn,
};

// The stop never returns and is called only on the way out: gcc and clang
// are told so (csrc/check_macros.c), and that each test of a helper is almost
// never true, so that they lay the calls out of the loops' way. ck_cold_ and
// ck_rare_ are nothing to another C89 compiler. The stop itself is the
// dialect's (RuntimeRules::check_stop).
const char kStopPrototype[] = "static ck_cold_ void ckstop_(int what, unsigned line)";

std::string Declaration(Helper h) {
  const char* text = kHelpers[h];
  return std::string(text, std::strchr(text, '\n'));
}

std::string Call(Helper h, const std::string& args) {
  checks.used |= 1u << h;
  std::string decl = Declaration(h);
  size_t name = decl.rfind(' ', decl.find('(')) + 1;
  return decl.substr(name, decl.find('(') - name) + "(" + args + ")";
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
  EmitLines(out.fout, runtime_csrc::kCheckMacros);
  emit(out.fout, "\n%s;", kStopPrototype);
  for (unsigned h = 0; h < kHelperCount; ++h)
    if (checks.used & (1u << h)) emit(out.fout, "\n%s;", Declaration(static_cast<Helper>(h)).c_str());
  EmitLines(out.ffun, rtrules->check_stop);
  for (unsigned h = 0; h < kHelperCount; ++h)
    if (checks.used & (1u << h)) EmitLines(out.ffun, kHelpers[h]);
}
