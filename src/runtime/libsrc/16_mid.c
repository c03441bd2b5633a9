/* MID$(s, p, l): l characters of s from position p (1 is the first). p and
   l are rounded; p below 1 counts as 1, p beyond the end gives "", l is
   clamped to 0 and to what is left of s. s is read only as far as the part
   could reach: memchr over the first p - 1 + l characters finds where s
   ends if it ends before them (it stops at the first NUL, so a shorter s
   is read only up to its end), and memmove copies the part. With one
   library call besides the copy, as with strlen before, MID_ stays small
   enough for the C compiler to inline. */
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
char *MID_(char *s, double p, double l)
{
    char *r = nvRing();
    size_t skip = 0, k = 0, len;
    const char *end;
    if (p >= 1.0)
        skip = (p < 1e9) ? (size_t)(p + 0.5) - 1 : (size_t)1e9;
    if (l > 0.0)
        k = (l < (double)MAXSTRLEN) ? (size_t)(l + 0.5) : (size_t)MAXSTRLEN;
    end = (const char *)memchr(s, '\0', skip + k);
    if (end != 0) {
        len = (size_t)(end - s);
        k = (skip < len) ? len - skip : 0;
    }
    if (k > 0)
        memmove(r, s + skip, k);
    r[k] = '\0';
    return r;
}
