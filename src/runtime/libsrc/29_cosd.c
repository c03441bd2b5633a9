/* COSD(x): cosine of x degrees, exact at the angles whose cosine is 0, 1/2
   or 1. */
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
double COSD(double x)
{
    double d = fmod(x, 360.0);
    if (d < 0.0)
        d += 360.0;
    if (d == 0.0 || d == 360.0)
        return 1.0;
    if (d == 180.0)
        return -1.0;
    if (d == 90.0 || d == 270.0)
        return 0.0;
    if (d == 60.0 || d == 300.0)
        return 0.5;
    if (d == 120.0 || d == 240.0)
        return -0.5;
    return COS(d * (DEGRAD));
}
