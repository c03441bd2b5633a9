/* MID$(s, p, l): l characters of s from position p (1 is the first). p and
   l are rounded; p below 1 counts as 1, p beyond the end gives "", l is
   clamped to 0 and to what is left of s. */
char *MID_(char *s, double p, double l)
{
    static char ring[4][MAXSTRLEN + 1];
    static int next = 0;
    char *r = ring[next];
    size_t len = strlen(s);
    size_t start = 1;
    size_t k = 0;
    next = (next + 1) % 4;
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
