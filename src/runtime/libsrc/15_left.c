/* LEFT$(s, n): the first n characters of s (n rounded, clamped to 0 and to
   the length of s). The result stays valid while three more LEFT$ results
   are made, enough for any one expression. */
char *LEFT_(char *s, double n)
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
    memmove(r, s, k);
    r[k] = '\0';
    return r;
}
