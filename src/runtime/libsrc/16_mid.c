/* MID$(s, p, l): l characters of s from position p (1 is the first). p and
   l are rounded; p below 1 counts as 1, p beyond the end gives "", l is
   clamped to 0 and to what is left of s. Reads s only up to the last
   character copied (no strlen of the whole string). */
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
char *MID_(char *s, double p, double l)
{
    char *r = nvRing();
    size_t start = 1, k = 0, i;
    if (p >= 1.0)
        start = (p < 1e9) ? (size_t)(p + 0.5) : (size_t)1e9;
    if (l > 0.0)
        k = (l < (double)MAXSTRLEN) ? (size_t)(l + 0.5) : (size_t)MAXSTRLEN;
    for (i = 1; i < start && *s != '\0'; i++)
        s++;
    for (i = 0; i < k && s[i] != '\0'; i++)
        r[i] = s[i];
    r[i] = '\0';
    return r;
}
