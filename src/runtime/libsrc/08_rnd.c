/* RND(x): x > 0 (and RND alone) gives the next number in [0,1), x = 0
   repeats the last one, x < 0 restarts the sequence from a seed made of x
   (the same x gives the same number). Driven by rand(), so RANDOMIZE's
   srand() changes the sequence; prand holds the last number. */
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
double RND(double x)
{
    if (x < 0.0) {
        double m = fmod(-x * 65536.0, 4294967296.0);
        if (!(m >= 0.0 && m < 4294967296.0))
            m = 0.0;
        srand((unsigned int)(unsigned long)m);
    }
    else if (x == 0.0 && prand >= 0.0)
        return prand;
    prand = (double)rand() / ((double)RAND_MAX + 1.0);
    return prand;
}
