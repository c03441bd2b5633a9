/* STRING$(n, c): n copies of the character of code c (n rounded, clamped
   to 0..MAXSTRLEN). c comes as a number: a character code, or the first
   character of a string, which is negative where char is signed (those
   codes count from 256 down). Code 0, the first character of an empty
   string, gives the empty string; a code outside -128..255 stops the
   program. */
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
char *STRING_(double n, double c)
{
    char *r = nvRing();
    size_t k = 0;
    int code;
    if (!(c >= -128.5 && c < 255.5)) {
        fprintf(stderr, "\nIllegal function call in STRING$");
        exit(1);
    }
    code = (c < 0.0) ? 256 - (int)(0.5 - c) : (int)(c + 0.5);
    if (code == 256)
        code = 0;
    if (n > 0.0 && code != 0)
        k = (n < (double)MAXSTRLEN) ? (size_t)(n + 0.5) : (size_t)MAXSTRLEN;
    memset(r, code, k);
    r[k] = '\0';
    return r;
}
