/* power(x, y): the operator ^. A negative base needs a whole exponent; 0 to
   a negative power is a division by zero; a result too large for a double
   is an overflow. Each of these stops the program. */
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
double power(double x, double y)
{
    double r;
    if (x == 0.0 && y < 0.0) {
        fprintf(stderr, "\nDivision by zero");
        exit(1);
    }
    if (x < 0.0 && y != floor(y)) {
        fprintf(stderr, "\nIllegal function call in power");
        exit(1);
    }
    r = pow(x, y);
    if (r == HUGE_VAL || r == -HUGE_VAL) {
        fprintf(stderr, "\nOverflow in power");
        exit(1);
    }
    return r;
}
