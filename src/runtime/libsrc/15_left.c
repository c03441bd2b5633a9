/* LEFT$(s, n): the first n characters of s (n rounded, clamped to 0 and to
   the length of s). Reads no further than the n characters it copies. */
#ifndef NV_RING_INCLUDED
#define NV_RING_INCLUDED
/* Every routine that returns a string hands out the next buffer of one
   ring. A result must live until its caller has read it, at the latest
   until the end of the C statement, which holds at most two expression
   texts of 205 characters. The shortest string call is 7 characters plus
   its argument (TRIM_(A_)), so a text holds at most (205 - 2) / 7 = 29
   calls and a statement 58: no result is reused while it can be read. */
#define NV_RING 58
static char *nvRing(void)
{
    static char ring[NV_RING][MAXSTRLEN + 1];
    static int next = 0;
    char *r = ring[next];
    next = (next + 1) % NV_RING;
    return r;
}
#endif
char *LEFT_(char *s, double n)
{
    char *r = nvRing();
    size_t k = 0, i;
    if (n > 0.0)
        k = (n < (double)MAXSTRLEN) ? (size_t)(n + 0.5) : (size_t)MAXSTRLEN;
    for (i = 0; i < k && s[i] != '\0'; i++)
        r[i] = s[i];
    r[i] = '\0';
    return r;
}
