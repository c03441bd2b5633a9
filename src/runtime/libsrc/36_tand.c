/* TAND(x): tangent of x degrees, exact at the multiples of 45; at 90 and
   270 (plus multiples of 360) the tangent has no value and the program
   stops. */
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
double TAND(double x)
{
    double d = fmod(x, 360.0);
    if (d < 0.0)
        d += 360.0;
    if (d == 0.0 || d == 180.0 || d == 360.0)
        return 0.0;
    if (d == 45.0 || d == 225.0)
        return 1.0;
    if (d == 135.0 || d == 315.0)
        return -1.0;
    if (d == 90.0 || d == 270.0) {
        fprintf(stderr, "\nDivision by zero in TAND");
        exit(1);
    }
    return TAN(d * (DEGRAD));
}
