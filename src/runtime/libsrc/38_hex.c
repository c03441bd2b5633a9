/* HEX$(x): x rounded to a whole number (halves to even), in hexadecimal digits.
   A negative x from -2147483648 up is written as its 32-bit two's complement
   (HEX$(-1) is the 32-bit pattern of all ones); outside -2147483648 to
   4294967295 the program stops with an overflow. */
#ifndef NV_RING_INCLUDED
#define NV_RING_INCLUDED
/* Every routine that returns a string hands out the next buffer of one
   ring. A result must live until its caller has read it, at the latest
   until the end of the C statement, which holds at most two expression
   texts of 205 characters. The shortest string call is 7 characters plus
   its argument (TRIM_(A_)), so a text holds at most (205 - 2) / 7 = 29
   calls and a statement 58: no result is reused while it can be read.
   The ring has 64 buffers, the power of two above 58, so that the step to
   the next one is a mask instead of a division. */
#define NV_RING 64
static char *nvRing(void)
{
    static char ring[NV_RING][MAXSTRLEN + 1];
    static unsigned next = 0;
    char *r = ring[next];
    next = (next + 1) & (NV_RING - 1);
    return r;
}
#endif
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
    char *r = nvRing();
    double f = floor(x);
    double d = x - f;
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
