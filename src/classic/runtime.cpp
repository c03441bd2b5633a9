// Classic mode's switch, its extra vocabulary and the support code of a
// classic program's PRINT: numbers in the shortest single-precision form
// (seven significant digits, E-form for large and very small values) between
// a sign or blank and a trailing blank, 14-column print zones, TAB and SPC,
// the output column of each stream and the wrap at 80 columns on the
// console (files have no width).
#include "classic/classic.h"
#include "classic/rules.h"

#include <string>

#include "emit/emit.h"
#include "lexer/lexer.h"

ClassicState classic;

void ResetClassic() { classic = ClassicState{}; }

void ClassicInit() {
  instal("TAB", TOK_KEYWORD, 0);
  instal("SPC", TOK_KEYWORD, 0);
  const char* deftypes[] = {"DEFINT", "DEFSNG", "DEFDBL", "DEFSTR"};
  for (int k = 0; k < 4; ++k) instal(deftypes[k], TOK_STATEMENT, kClassicDefInt + k);
  InstallOperatorWords(kClassicExpr);
}

namespace {

// Declarations ahead of main(): old-style, as stdio.h comes after them.
const char kDeclarations[] =
    "\nint GwNum_();"
    "\nint GwStr_();"
    "\nint GwComma_();"
    "\nint GwTab_();"
    "\nint GwSpc_();"
    "\nint GwNewline_();"
    "\nvoid GwLineStart_();"
    "\nvoid GwOpened_();"
    "\nvoid GwSeven_();"
    "\nchar *GwNumStr_();"
    "\nint GwNumD_();"
    "\ndouble GwSng_();"
    "\ndouble GwRange_();"
    "\ndouble GwDiv_();"
    "\ndouble GwPow_();"
    "\ndouble GwIdiv_();"
    "\ndouble GwMod_();"
    "\ndouble GwAnd_();"
    "\ndouble GwOr_();"
    "\ndouble GwXor_();"
    "\ndouble GwEqv_();"
    "\ndouble GwImp_();"
    "\ndouble GwNot_();"
    "\ndouble GwCint_();";

// The routines. Each writing one returns EOF when the stream fails.
const char kRoutines[] = R"(
/* Classic output: the column (from 1) of each stream written to, and
   whether its last character filled the line, so that the cursor went on
   to the next row by itself. Slot 0 is the console's, slot k that of file
   number k (OPEN starts it at column 1 again); the last file looked up is
   kept. */
#ifdef MAXFILENUM
#define GWSTREAMS_ (MAXFILENUM + 1)
#else
#define GWSTREAMS_ 1
#endif
int GwCol_[GWSTREAMS_] = {1};
int GwWrapped_[GWSTREAMS_];
FILE *GwLastFile_ = 0;
int GwLastSlot_ = 0;
int GwSlot_(FILE *f)
{
#ifdef MAXFILENUM
  int i;
  if(f == stdout) return 0;
  if(f == GwLastFile_) return GwLastSlot_;
  for(i = 0; i < MAXFILENUM; i++)
    if(fdList[i] == f) {
      GwLastFile_ = f;
      GwLastSlot_ = i + 1;
      return i + 1; }
#else
  (void)f;
#endif
  return 0;
}
int *GwColOf_(FILE *f)
{
  return &GwCol_[GwSlot_(f)];
}
/* File number k has been opened: its line starts at column 1. */
void GwOpened_(int k)
{
  GwLastFile_ = 0;
  GwCol_[k] = 1;
  GwWrapped_[k] = 0;
}
/* The line width: 80 on the console, none (0) on files. */
int GwWidth_(FILE *f)
{
  return f == stdout ? 80 : 0;
}
void GwLineStart_(FILE *f)
{
  int i = GwSlot_(f);
  GwCol_[i] = 1;
  GwWrapped_[i] = 0;
}
/* One character. The console's cursor stays on the last column after
   filling it (the stream is "wrapped"); the next character goes on at the
   start of the next row, and a line end then leaves that row empty. A
   file's column counts on from 256 to 1 again, as GW-BASIC keeps it in a
   byte. */
int GwPutc_(FILE *f, int c)
{
  int i = GwSlot_(f);
  int w = GwWidth_(f);
  if(c == '\n') {
    if(GwWrapped_[i] && putc('\n', f) == EOF) return EOF;
    GwCol_[i] = 1;
    GwWrapped_[i] = 0;
    return putc(c, f) == EOF ? EOF : 0; }
  if(GwWrapped_[i]) {
    GwCol_[i] = 1;
    GwWrapped_[i] = 0; }
  if(putc(c, f) == EOF) return EOF;
  if(w > 0 && GwCol_[i] == w)
    GwWrapped_[i] = 1;
  else if(w == 0 && GwCol_[i] == 256)
    GwCol_[i] = 1;
  else
    GwCol_[i]++;
  return 0;
}
int GwSpaces_(FILE *f, long n)
{
  for(; n > 0; n--)
    if(GwPutc_(f, ' ') == EOF) return EOF;
  return 0;
}
int GwNewline_(FILE *f)
{
  return GwPutc_(f, '\n');
}
/* A new line for an item, a zone or a TAB that does not fit: a single
   line end, also when the line was filled. */
int GwBreak_(FILE *f)
{
  GwLineStart_(f);
  return putc('\n', f) == EOF ? EOF : 0;
}
/* An item that does not fit in the rest of the line starts a new one. */
int GwItem_(FILE *f, char *s)
{
  int *col = GwColOf_(f);
  int w = GwWidth_(f);
  if(w > 0 && *col > 1 && *col + (long)strlen(s) - 1 > w && GwBreak_(f) == EOF) return EOF;
  for(; *s != '\0'; s++)
    if(GwPutc_(f, (unsigned char)*s) == EOF) return EOF;
  return 0;
}
/* a (> 0) in seven significant digits as "%.6e" writes them ("d.dddddde+xx"),
   but rounded half up, as GW-BASIC rounds (printf rounds a half to even:
   3827160.5 shows as 3827161). */
void GwSeven_(double a, char *m)
{
  char w[40];
  int i, x;
  sprintf(w, "%.15e", a);
  x = atoi(w + 18);
  if(w[8] >= '5') {
    for(i = 7; i >= 0; i--) {
      if(i == 1) continue;
      if(w[i] != '9') { w[i]++; break; }
      w[i] = '0'; }
    if(i < 0) { w[0] = '1'; x++; } }
  sprintf(m, "%.8se%c%02d", w, x < 0 ? '-' : '+', x < 0 ? -x : x);
}
/* v in `digits` significant digits (7 for single precision, 16 for
   double), "-" before a negative value: fixed notation unless the value
   has more whole digits than that, or fixed notation would need more than
   digits + 1 places after the first digit's position; E-form with the
   exponent letter `mark` (E, or D for double precision). */
char *GwNumForm_(double v, char *buf, int digits, int mark)
{
  char m[40], dig[16], *p = buf;
  int n, x, i;
  if(digits == 7) v = GwSng_(v);
  if(v == 0) { strcpy(buf, "0"); return buf; }
  if(v != v || v - v != 0) { sprintf(buf, "%g", v); return buf; }
  if(v < 0) { *p++ = '-'; v = -v; }
  if(digits == 7) GwSeven_(v, m);
  else sprintf(m, "%.*e", digits - 1, v);
  dig[0] = m[0];
  for(i = 1; i < digits; i++) dig[i] = m[i + 1];
  x = atoi(m + digits + 2);
  for(n = digits; n > 1 && dig[n - 1] == '0'; n--)
    ;
  if(x > digits - 1 || n - x > digits + 1) {
    *p++ = dig[0];
    if(n > 1) *p++ = '.';
    for(i = 1; i < n; i++) *p++ = dig[i];
    sprintf(p, "%c%c%02d", mark, x < 0 ? '-' : '+', x < 0 ? -x : x);
    return buf;
  }
  if(x < 0) {
    *p++ = '.';
    for(i = 1; i < -x; i++) *p++ = '0';
    for(i = 0; i < n; i++) *p++ = dig[i];
  } else {
    for(i = 0; i <= x || i < n; i++) {
      if(i == x + 1) *p++ = '.';
      *p++ = i < n ? dig[i] : '0'; }
  }
  *p = '\0';
  return buf;
}
char *GwNumStr_(double v, char *buf)
{
  return GwNumForm_(v, buf, 7, 'E');
}
/* v as the single-precision number GW-BASIC would hold (when it is in
   range), so that its seventh digit rounds as there: 102911.95 is
   102911.953125 and shows as 102912. */
double GwSng_(double v)
{
  return v > -3.4e38 && v < 3.4e38 ? (double)(float)v : v;
}
/* PRINT's number: a blank or "-" before it, a blank after it. */
int GwNumItem_(FILE *f, double v, int digits, int mark)
{
  char buf[48];
  buf[0] = ' ';
  GwNumForm_(v, buf + 1, digits, mark);
  strcat(buf, " ");
  return GwItem_(f, buf[1] == '-' ? buf + 1 : buf);
}
int GwNumD_(FILE *f, double v)
{
  return GwNumItem_(f, v, 16, 'D');
}
int GwNum_(FILE *f, double v)
{
  return GwNumItem_(f, v, 7, 'E');
}
int GwStr_(FILE *f, char *s)
{
  return GwItem_(f, s);
}
/* ",": the next 14-column zone; from the last zone of the line, a new line. */
int GwComma_(FILE *f)
{
  int col = *GwColOf_(f);
  int w = GwWidth_(f);
  int next = (col - 1) / 14 + 1;
  if(w > 0 && next >= w / 14) return GwBreak_(f);
  return GwSpaces_(f, 1 + 14 * (long)next - col);
}
/* A TAB or SPC argument rounded to a whole number and kept in range. */
long GwCount_(double n)
{
  if(n > 32767) return 32767;
  if(!(n >= -32768)) return -32768;  /* a NaN too */
  return n < 0 ? -(long)(0.5 - n) : (long)(n + 0.5);
}
/* TAB(n): column n (modulo the width); left of the column, on the next line. */
int GwTab_(FILE *f, double n)
{
  long pos = GwCount_(n);
  int col = *GwColOf_(f);
  int w = GwWidth_(f);
  if(pos < 0) pos &= 255;
  if(pos < 1) pos = 1;
  if(w > 0) pos = (pos - 1) % w + 1;
  if(pos < col) {
    if(GwBreak_(f) == EOF) return EOF;
    return GwSpaces_(f, pos - 1); }
  return GwSpaces_(f, pos - col);
}
/* SPC(n): n blanks (modulo the width). */
int GwSpc_(FILE *f, double n)
{
  long k = GwCount_(n);
  int w = GwWidth_(f);
  if(k < 0) k &= 255;
  if(w > 0) k %= w;
  return GwSpaces_(f, k);
}
/* Whole numbers as GW-BASIC makes them: halves away from zero, within
   the 16-bit range of its integers (else the program stops). */
long GwInt16_(double x)
{
  if(x != x || x <= -32768.5 || x >= 32767.5) GwStop_("Overflow");
  return x < 0 ? -(long)(0.5 - x) : (long)(x + 0.5);
}
double GwCint_(double x)
{
  return (double)GwInt16_(x);
}
#ifndef NV_MATH_INCLUDED
#define NV_MATH_INCLUDED
#ifdef MAXFLOAT
#undef MAXFLOAT
#include <math.h>
#undef MAXFLOAT
#define MAXFLOAT  2.1E+9
#else
#include <math.h>
#endif
#endif
/* GW-BASIC's numbers: magnitudes from 2^-128 (smaller ones are 0) to
   below 2^127. Past that it reports an overflow and goes on with its
   largest number, signed as the result. */
#define GWHUGE_ 1.7014117331926443e+38
double GwOverflow_(int neg)
{
  GwStr_(stdout, "Overflow");
  GwNewline_(stdout);
  return neg ? -GWHUGE_ : GWHUGE_;
}
double GwRange_(double x)
{
  if(x >= 1.7014118346046923e+38 || x <= -1.7014118346046923e+38) return GwOverflow_(x < 0);
  if(x < 2.938735877055719e-39 && x > -2.938735877055719e-39) return 0.0;
  return x;
}
/* A divisor of 0: GW-BASIC reports it and goes on with its largest
   number, signed as the dividend. */
double GwDivZero_(double a)
{
  GwStr_(stdout, "Division by zero");
  GwNewline_(stdout);
  return a < 0 ? -GWHUGE_ : GWHUGE_;
}
double GwDiv_(double a, double b)
{
  return b == 0 ? GwDivZero_(a) : GwRange_(a / b);
}
/* a ^ b: 0 to a negative power divides by 0, a negative base needs a
   whole exponent. */
double GwPow_(double a, double b)
{
  if(a == 0 && b < 0) return GwDivZero_(1.0);
  if(a < 0 && b != floor(b)) GwStop_("Illegal function call");
  return GwRange_(pow(a, b));
}
double GwIdiv_(double a, double b)
{
  long n = GwInt16_(a), d = GwInt16_(b);
  return d == 0 ? GwDivZero_((double)n) : (double)(n / d);
}
double GwMod_(double a, double b)
{
  long n = GwInt16_(a), d = GwInt16_(b);
  return d == 0 ? GwDivZero_((double)n) : (double)(n % d);
}
double GwAnd_(double a, double b)
{
  return (double)(GwInt16_(a) & GwInt16_(b));
}
double GwOr_(double a, double b)
{
  return (double)(GwInt16_(a) | GwInt16_(b));
}
double GwXor_(double a, double b)
{
  return (double)(GwInt16_(a) ^ GwInt16_(b));
}
double GwEqv_(double a, double b)
{
  return (double)~(GwInt16_(a) ^ GwInt16_(b));
}
double GwImp_(double a, double b)
{
  long x = GwInt16_(a);
  return (double)(~x | GwInt16_(b));
}
double GwNot_(double a)
{
  return (double)~GwInt16_(a);
}
)";

// With ON ERROR a handler set makes Overflow and Division by zero stops
// that it traps, as GW-BASIC does (in the handler they end the program).
std::string TrappedRoutines() {
  std::string text = kRoutines;
  if (!classic.on_error) return text;
  for (const char* what : {"Overflow", "Division by zero"}) {
    const std::string head = std::string("  GwStr_(stdout, \"") + what + "\");\n";
    text.insert(text.find(head), std::string("  if(GwOnErr_) GwStop_(\"") + what + "\");\n");
  }
  return text;
}

}  // namespace

void ClassicRuntime() {
  emit(out.fout, "%s", kDeclarations);
  emit(out.ffun, "%s", TrappedRoutines().c_str());
  ClassicIoRuntime();
  if (classic.on_error) ClassicTrapRuntime();
}

const RuntimeRules kClassicRuntime = {0};
