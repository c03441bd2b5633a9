/* idiv(a, b) and mod(a, b): the operators \ and MOD. Both operands are
   first rounded to whole numbers (halves to even); \ drops the fraction of
   the quotient, MOD's result has the sign of the dividend (-7 MOD 3 = -1).
   A divisor that rounds to 0 stops the program. */
#ifndef NV_MATH_INCLUDED
#define NV_MATH_INCLUDED
/* X/Open's math.h defines MAXFLOAT too: keep the library's own value
   without a redefinition warning. */
#ifdef MAXFLOAT
#undef MAXFLOAT
#include <math.h>
#undef MAXFLOAT
#define MAXFLOAT  2.1E+9
#else
#include <math.h>
#endif
#endif
static double nvIDIVround(double x)
{
    double f = floor(x);
    double d = x - f;
    if (d > 0.5 || (d == 0.5 && fmod(f, 2.0) != 0.0))
        f += 1.0;
    return f;
}

static void nvIDIVcheck(double b)
{
    if (b == 0.0) {
        fprintf(stderr, "\nDivision by zero");
        exit(1);
    }
}

double idiv(double a, double b)
{
    double q;
    a = nvIDIVround(a);
    b = nvIDIVround(b);
    nvIDIVcheck(b);
    q = (a - fmod(a, b)) / b;
    return (q == 0.0) ? 0.0 : q;
}

double mod(double a, double b)
{
    double r;
    a = nvIDIVround(a);
    b = nvIDIVround(b);
    nvIDIVcheck(b);
    r = fmod(a, b);
    return (r == 0.0) ? 0.0 : r;
}
