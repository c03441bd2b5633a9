/* RIGHT$(s, n): the last n characters of s (n rounded, clamped to 0 and to
   the length of s). */
char *RIGHT_(char *s, double n)
{
    static char ring[4][MAXSTRLEN + 1];
    static int next = 0;
    char *r = ring[next];
    size_t len = strlen(s);
    size_t k = 0;
    next = (next + 1) % 4;
    if (n > 0.0)
        k = (n < (double)MAXSTRLEN) ? (size_t)(n + 0.5) : (size_t)MAXSTRLEN;
    if (k > len)
        k = len;
    memmove(r, s + len - k, k);
    r[k] = '\0';
    return r;
}
