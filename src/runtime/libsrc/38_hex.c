/* HEX$(x): x rounded to a whole number (halves to even), in hexadecimal digits.
   A negative x from -2147483648 up is written as its 32-bit two's complement
   (HEX$(-1) is the 32-bit pattern of all ones); outside -2147483648 to
   4294967295 the program stops with an overflow. */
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
char *HEX_(double x)
{
    static char ring[4][16];
    static int next = 0;
    char *r = ring[next];
    double f = floor(x);
    double d = x - f;
    next = (next + 1) % 4;
    if (d > 0.5 || (d == 0.5 && fmod(f, 2.0) != 0.0))
        f += 1.0;
    if (!(f >= -2147483648.0 && f <= 4294967295.0)) {
        fprintf(stderr, "\nOverflow in HEX$");
        exit(1);
    }
    if (f < 0.0)
        f += 4294967296.0;
    sprintf(r, "%lX", (unsigned long)f);
    return r;
}
