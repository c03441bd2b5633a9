// Classic mode's checked calls of the library routines: a stand-in for each
// routine whose argument GW-BASIC refuses, which stops the program as
// GW-BASIC does ("Illegal function call in 30", through GwStop_) before the
// routine's own stop (which names no line) could, and otherwise calls the
// routine. EXP past GW-BASIC's range prints "Overflow" and goes on; HEX$ and
// OCT$ take 16-bit numbers; STR$ shows a number as PRINT does ("STR_D" is
// its stand-in for a double-precision number). A stand-in is written into the program at its
// routine's first use, so it only calls routines the program has.
#include <cstring>

#include "emit/emit.h"
#include "classic/classic.h"

namespace {

struct CheckedCall {
  const char* routine;      // the library routine's C name
  const char* name;         // its stand-in's
  const char* declaration;  // old-style, ahead of main()
  const char* definition;
};

// The argument helpers of the stand-ins: a whole number as GW-BASIC takes
// it (GwInt16_: Overflow past 16 bits) that must lie in lo..hi.
const char kInRange[] = R"(
long GwInRange_(double x, long lo, long hi)
{
  long n = GwInt16_(x);
  if(n < lo || n > hi) GwStop_("Illegal function call");
  return n;
}
/* STR$: the number as PRINT shows it, without the blank after it, in the
   buffer r that the library's STR$ handed out. */
char *GwStrForm_(char *r, double x, int digits, int mark)
{
  char buf[48];
  GwNumForm_(x, buf, digits, mark);
  r[0] = ' ';
  strcpy(x < 0 ? r : r + 1, buf);
  return r;
}
/* HEX$ and OCT$ take -32768..65535, the negative ones as 16 bits. */
double GwWord_(double x)
{
  long n;
  if(x != x || x <= -32768.5 || x >= 65535.5) GwStop_("Overflow");
  n = x < 0 ? -(long)(0.5 - x) : (long)(x + 0.5);
  return n < 0 ? n + 65536.0 : (double)n;
}
)";

// A file number that is not open stops EOF and LOF.
#define GW_FILE_NUMBER_ \
  "\n  int k = (n >= 0.5 && n < (double)MAXFILENUM + 0.5) ? (int)(n + 0.5) : 0;" \
  "\n  if(k == 0 || fdList[k - 1] == 0) GwStop_(\"Bad file number\");"

const CheckedCall kCalls[] = {
    {"SQR", "GwSQR_", "double GwSQR_();", R"(
double GwSQR_(double x)
{
  if(x < 0) GwStop_("Illegal function call");
  return SQR(x);
})"},
    {"LOG", "GwLOG_", "double GwLOG_();", R"(
double GwLOG_(double x)
{
  if(x <= 0) GwStop_("Illegal function call");
  return LOG(x);
})"},
    {"EXP", "GwEXP_", "double GwEXP_();", R"(
double GwEXP_(double x)
{
  if(x > 88.8) return GwOverflow_(0);
  return GwRange_(EXP(x));
})"},
    {"CHR_", "GwCHR_", "char *GwCHR_();", R"(
char *GwCHR_(double x)
{
  return CHR_((double)GwInRange_(x, 0, 255));
})"},
    {"ASC", "GwASC_", "double GwASC_();", R"(
double GwASC_(char *s)
{
  if(*s == '\0') GwStop_("Illegal function call");
  return ASC(s);
})"},
    {"STRING_", "GwSTRING_", "char *GwSTRING_();", R"(
char *GwSTRING_(double n, double c)
{
  long k = GwInRange_(n, 0, 255);
  return STRING_((double)k, (double)GwInRange_(c, 0, 255));
})"},
    {"SPACE_", "GwSPACE_", "char *GwSPACE_();", R"(
char *GwSPACE_(double n)
{
  return SPACE_((double)GwInRange_(n, 0, 255));
})"},
    {"LEFT_", "GwLEFT_", "char *GwLEFT_();", R"(
char *GwLEFT_(char *s, double n)
{
  return LEFT_(s, (double)GwInRange_(n, 0, 255));
})"},
    {"RIGHT_", "GwRIGHT_", "char *GwRIGHT_();", R"(
char *GwRIGHT_(char *s, double n)
{
  return RIGHT_(s, (double)GwInRange_(n, 0, 255));
})"},
    {"MID_", "GwMID_", "char *GwMID_();", R"(
char *GwMID_(char *s, double p, double l)
{
  long k = GwInRange_(p, 1, 255);
  return MID_(s, (double)k, (double)GwInRange_(l, 0, 255));
})"},
    {"INSTR", "GwINSTR_", "int GwINSTR_();", R"(
int GwINSTR_(double start, char *a, char *b)
{
  return INSTR((double)GwInRange_(start, 1, 255), a, b);
})"},
    {"HEX_", "GwHEX_", "char *GwHEX_();", R"(
char *GwHEX_(double x)
{
  return HEX_(GwWord_(x));
})"},
    {"OCT_", "GwOCT_", "char *GwOCT_();", R"(
char *GwOCT_(double x)
{
  return OCT_(GwWord_(x));
})"},
    {"STR_", "GwSTR_", "char *GwSTR_();", R"(
char *GwSTR_(double x)
{
  return GwStrForm_(STR_(x), x, 7, 'E');
})"},
    {"STR_D", "GwSTRD_", "char *GwSTRD_();", R"(
char *GwSTRD_(double x)
{
  return GwStrForm_(STR_(x), x, 16, 'D');
})"},
    // GW-BASIC's truth is -1: WHILE NOT EOF(1) must end (NOT 1 is -2).
    {"eof", "GwEOF_", "int GwEOF_();", "\nint GwEOF_(double n)\n{" GW_FILE_NUMBER_ "\n  return eof(n) ? -1 : 0;\n}"},
    {"LOF", "GwLOF_", "double GwLOF_();", "\ndouble GwLOF_(double n)\n{" GW_FILE_NUMBER_ "\n  return LOF(n);\n}"},
};

}  // namespace

const char* ClassicCheckedCall(const std::string& routine) {
  constexpr unsigned kCount = sizeof kCalls / sizeof kCalls[0];
  static_assert(kCount <= 32, "one bit of ClassicState::calls each");
  for (unsigned i = 0; i < kCount; ++i) {
    const CheckedCall& c = kCalls[i];
    if (routine != c.routine) continue;
    if (classic.calls == 0) emit(out.ffun, "%s", kInRange);
    if ((classic.calls & (1u << i)) == 0) {
      emit(out.fout, "\n%s", c.declaration);
      emit(out.ffun, "%s\n", c.definition);
      classic.calls |= 1u << i;
    }
    return c.name;
  }
  return nullptr;
}
