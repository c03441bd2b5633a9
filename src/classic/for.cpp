// Classic mode's FOR ... NEXT as a C for loop (in a program whose loops nest
// as blocks), computed as GW-BASIC's FOR and NEXT compute it:
//  - the end and the step are taken once, at FOR, into the file-scope
//    doubles GwTo<k>_ and GwBy<k>_ of loop k (a whole-number constant stays
//    in place);
//  - a FOR whose body is not to run goes on at its NEXT, which steps the
//    index once: the step before the for statement;
//  - each step rounds the index to its type (GwCint_ for an integer index,
//    GwSng_ for a single-precision one, so that FOR X = 0 TO 1 STEP .1 runs
//    as often as in GW-BASIC; a whole-number constant start and step need
//    no rounding);
//  - a step whose sign is known only at run time (or STEP 0) tests the end
//    in its direction at the top of the loop, and STEP 0, which GW-BASIC
//    runs once when the index is below the end and for ever otherwise, ends
//    at the NEXT (its tail) when the index is below the end.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "emit/emit.h"
#include "lexer/lexer.h"
#include "runtime/checks.h"
#include "classic/classic.h"
#include "classic/statements.h"
#include "classic/lex.h"
#include "statements/statements.h"

namespace {

// The loops so far (loop k keeps its end and step in GwTo<k>_ and GwBy<k>_).
int for_loops = 0;

}  // namespace

void ResetClassicFor() { for_loops = 0; }

bool ClassicDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

bool ClassicConstant(const std::string& text, double* v) {
  std::string t = text;
  bool neg = t.compare(0, 2, "0-") == 0 || t.compare(0, 1, "-") == 0;
  if (neg) t = t.substr(t[0] == '-' ? 1 : 2);
  if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '.')) return false;
  char* end = nullptr;
  *v = std::strtod(t.c_str(), &end);
  if (end == nullptr || *end != '\0') return false;
  if (neg) *v = -*v;
  return true;
}

namespace {

// Whether single-precision steps need no rounding: a whole-number start
// and step keep the index a whole number (exact below 2^24).
bool exact_steps = false;

// The index after one step of `by` (a negative whole number as "-n"),
// rounded to the index's type.
std::string Stepped(const std::string& i, const std::string& by) {
  std::string sum = by[0] == '-' ? i + " - " + by.substr(1) : i + " + " + by;
  if (ClassicIntName(i.c_str())) return i + " = GwCint_(" + sum + ")";
  return i + " = " + (exact_steps ? sum : "GwSng_(" + sum + ")");
}

void Line(const std::string& text) { emit(out.ftmp, "\n%s%s", out.indent, text.c_str()); }

// The for head of a step whose sign is known: `sign` 1 or -1.
// With -c a NaN index stops the program at the test (the end was checked
// at FOR).
void KnownSign(const std::string& i, const std::string& to, const std::string& by, int sign, bool runs) {
  const char* past = sign > 0 ? " > " : " < ";
  const char* within = sign > 0 ? " <= " : " >= ";
  std::string x = checks.on ? CheckedNumber(i, lexer.lincount) : i;
  if (!runs) Line("if(" + x + past + to + ") " + Stepped(i, by) + ";");
  Line("for(; " + x + within + to + "; " + Stepped(i, by) + "){");
  SetIndent();
}

// The for head of a step whose sign is known at run time only; with -c a
// NaN index stops the program (the end and step were checked at FOR).
void RunTimeSign(const std::string& i, const std::string& to, const std::string& by) {
  std::string x = checks.on ? CheckedNumber(i, lexer.lincount) : i;
  std::string past = by + " > 0.0 ? " + x + " > " + to + " : " + by + " < 0.0 && " + x + " < " + to;
  Line("if(" + past + ") " + Stepped(i, by) + ";");
  Line("for(;; " + Stepped(i, by) + "){");
  SetIndent();
  Line("if(" + past + ") break;");
}

}  // namespace

std::string ClassicForLoop(const std::string& i, const std::string& start, const std::string& end,
                           const std::string& step) {
  int k = ++for_loops;
  unsigned line = lexer.lincount;
  Line(i + " = " + start + ";");
  double from = 0, to_value = 0, by_value = 1;
  bool from_known = ClassicConstant(start, &from), to_known = ClassicConstant(end, &to_value);
  bool by_known = ClassicConstant(step, &by_value);
  exact_steps = from_known && by_known && from == std::floor(from) && by_value == std::floor(by_value);
  std::string to = ClassicDigits(end) ? end : "GwTo" + std::to_string(k) + "_";
  if (to != end) {
    emit(out.fout, "\ndouble %s;", to.c_str());
    Line(to + " = " + (checks.on && !to_known ? CheckedNumber("(" + end + ")", line) : end) + ";");
  }
  std::string by = ClassicDigits(step) ? step : "GwBy" + std::to_string(k) + "_";
  if (step.compare(0, 2, "0-") == 0 && ClassicDigits(step.substr(2))) by = "-" + step.substr(2);
  if (step[0] == '-' && ClassicDigits(step.substr(1))) by = step;
  if (by[0] == 'G') {
    emit(out.fout, "\ndouble %s;", by.c_str());
    Line(by + " = " + (checks.on && !by_known ? CheckedNumber("(" + step + ")", line) : step) + ";");
  }
  if (by_known && by_value != 0) {
    int sign = by_value > 0 ? 1 : -1;
    bool runs = from_known && to_known && (sign > 0 ? from <= to_value : from >= to_value);
    KnownSign(i, to, by, sign, runs);
    return "";
  }
  RunTimeSign(i, to, by);
  std::string x = checks.on ? CheckedNumber(i, line) : i;
  return "if(" + by + " == 0.0 && " + x + " < " + to + ") break;";
}

// GW-BASIC has no double-precision FOR index.
bool ClassicIndexAllowed(const char* name) {
  size_t n = std::strlen(name);
  return !(n > 2 && name[n - 2] == '_' && name[n - 1] == 'D');
}

// An integer index (I%) takes its start, end and step rounded, and each
// step stops with Overflow past the integer range, as GW-BASIC's do; a
// single-precision one takes them in single precision. A constant is
// rounded here (and stays a constant); `text` is the last expression read.
std::string ClassicBound(const std::string& index, const std::string& text) {
  char type = ClassicNumType(index.c_str());
  if (type == 0) return text;
  double v = 0;
  if (type == '%' && ClassicConstant(text, &v) && v > -32768.5 && v < 32767.5) {
    double r = v < 0 ? -std::floor(0.5 - v) : std::floor(v + 0.5);
    return r == v ? text : std::to_string(static_cast<long>(r));
  }
  if (type != '%' && ClassicConstant(text, &v) && v > -3.4e38 && v < 3.4e38) {
    double s = static_cast<float>(v);
    if (s == v) return text;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", s);
    return buf;
  }
  return (type == '%' ? "GwCint_((double)(" : "GwSng_((double)(") + text + "))";
}
