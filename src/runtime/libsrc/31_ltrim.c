/* LTRIM$(s): s without its leading blanks. */
char *LTRIM_(char *s)
{
    static char ring[4][MAXSTRLEN + 1];
    static int next = 0;
    char *r = ring[next];
    size_t k;
    next = (next + 1) % 4;
    while (*s == ' ')
        s++;
    k = strlen(s);
    if (k > MAXSTRLEN)
        k = MAXSTRLEN;
    /* s may point into r when it is an older result, so the copy must allow overlap. */
    memmove(r, s, k);
    r[k] = '\0';
    return r;
}
