/* LOG10(x): logarithm to base 10; x must be above 0. */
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
double LOG10(double x)
{
    if (!(x > 0.0)) {
        fprintf(stderr, "\nIllegal function call in LOG10");
        exit(1);
    }
    return log10(x);
}
