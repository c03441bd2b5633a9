/* LEFT$(s, n): the first n characters of s (n rounded, clamped to 0 and to
   the length of s). Up to 32 characters are copied one by one, up to the
   end of s, without measuring s; more are copied by memmove after strlen. */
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
char *LEFT_(char *s, double n)
{
    char *r = nvRing();
    size_t len, k = 0, i;
    if (n > 0.0)
        k = (n < (double)MAXSTRLEN) ? (size_t)(n + 0.5) : (size_t)MAXSTRLEN;
    if (k <= 32) {
        for (i = 0; i < k && s[i] != '\0'; i++)
            r[i] = s[i];
        r[i] = '\0';
        return r;
    }
    len = strlen(s);
    if (k > len)
        k = len;
    memmove(r, s, k);
    r[k] = '\0';
    return r;
}
