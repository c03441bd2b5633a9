/* FIX(x): x with its fraction dropped (towards zero). */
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
double FIX(double x)
{
    double r = (x < 0.0) ? ceil(x) : floor(x);
    return (r == 0.0) ? 0.0 : r;
}
