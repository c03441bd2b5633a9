/* SPACE$(n): n blanks (n rounded, clamped to 0..MAXSTRLEN). */
char *SPACE_(double n)
{
    static char ring[4][MAXSTRLEN + 1];
    static int next = 0;
    char *r = ring[next];
    size_t k = 0;
    next = (next + 1) % 4;
    if (n > 0.0)
        k = (n < (double)MAXSTRLEN) ? (size_t)(n + 0.5) : (size_t)MAXSTRLEN;
    memset(r, ' ', k);
    r[k] = '\0';
    return r;
}
