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
