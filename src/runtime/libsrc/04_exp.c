/* EXP(x): e to the power x; a result too large for a double stops the
   program. */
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
double EXP(double x)
{
    double r = exp(x);
    if (r == HUGE_VAL) {
        fprintf(stderr, "\nOverflow in EXP");
        exit(1);
    }
    return r;
}
