/* STR$(x): x as text, a blank before a number that is not negative (a minus
   sign before a negative one). The digits are the fewest that read back as
   exactly x, so there are no trailing zeros: STR$(2.5) is " 2.5", STR$(-3)
   is "-3", STR$(1/3) is " 0.3333333333333333". Exponents from -5 to 15 are
   written out in full; others take the form 1.5E+20. */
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
#include <float.h>
static void nvSTRdigits(double x, char *dg, int *ndg, int *e10)
{
    char buf[40];
    char *p;
    int prec;
    for (prec = 1; prec <= 17; prec++) {
        sprintf(buf, "%.*e", prec - 1, x);
        if (strtod(buf, (char **)0) == x)
            break;
    }
    *ndg = 0;
    for (p = buf; *p != 'e'; p++)
        if (*p >= '0' && *p <= '9')
            dg[(*ndg)++] = *p;
    while (*ndg > 1 && dg[*ndg - 1] == '0')
        (*ndg)--;
    dg[*ndg] = '\0';
    *e10 = atoi(p + 1);
}

static void nvSTRlayout(char *out, const char *dg, int ndg, int e10)
{
    int i;
    if (e10 < -5 || e10 > 15) {
        *out++ = dg[0];
        if (ndg > 1) {
            *out++ = '.';
            for (i = 1; i < ndg; i++)
                *out++ = dg[i];
        }
        sprintf(out, "E%c%02d", e10 < 0 ? '-' : '+', e10 < 0 ? -e10 : e10);
        return;
    }
    if (e10 < 0) {
        *out++ = '0';
        *out++ = '.';
        for (i = -1; i > e10; i--)
            *out++ = '0';
        for (i = 0; i < ndg; i++)
            *out++ = dg[i];
    }
    else {
        for (i = 0; i <= e10 || i < ndg; i++) {
            if (i == e10 + 1)
                *out++ = '.';
            *out++ = (i < ndg) ? dg[i] : '0';
        }
    }
    *out = '\0';
}

char *STR_(double x)
{
    char *r = nvRing();
    char dg[24];
    int ndg, e10;
    if (x != x) {
        strcpy(r, " NaN");
        return r;
    }
    if (x > DBL_MAX || x < -DBL_MAX) {
        strcpy(r, x < 0.0 ? "-Inf" : " Inf");
        return r;
    }
    r[0] = (x < 0.0) ? '-' : ' ';
    if (x == 0.0) {
        strcpy(r + 1, "0");
        return r;
    }
    nvSTRdigits(x < 0.0 ? -x : x, dg, &ndg, &e10);
    nvSTRlayout(r + 1, dg, ndg, e10);
    return r;
}
