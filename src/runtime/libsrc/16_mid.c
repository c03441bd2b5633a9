/* MID$(s, p, l): l characters of s from position p (1 is the first). p and
   l are rounded; p below 1 counts as 1, p beyond the end gives "", l is
   clamped to 0 and to what is left of s. strlen measures s and memmove
   copies the part: with one library call besides the copy MID_ stays small
   enough for the C compiler to inline. (A memchr bounded by p - 1 + l read
   less of a long string, but glibc's memchr on a short one ran four times
   slower in some runs, depending on where the stack lay.) */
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
    size_t len = strlen(s);
    size_t start = 1;
    size_t k = 0;
    if (p >= 1.0)
        start = (p < (double)len + 1.0) ? (size_t)(p + 0.5) : len + 1;
    if (l > 0.0)
        k = (l < (double)MAXSTRLEN) ? (size_t)(l + 0.5) : (size_t)MAXSTRLEN;
    if (start > len)
        k = 0;
    else if (k > len - start + 1)
        k = len - start + 1;
    if (k > 0)
        memmove(r, s + start - 1, k);
    r[k] = '\0';
    return r;
}
