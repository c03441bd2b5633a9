/* RTRIM$(s): s without its trailing blanks. */
char *RTRIM_(char *s)
{
    /* A result is overwritten by the fourth later call. */
    static char ring[4][MAXSTRLEN + 1];
    static int next = 0;
    char *r = ring[next];
    size_t k = strlen(s);
    next = (next + 1) % 4;
    while (k > 0 && s[k - 1] == ' ')
        k--;
    if (k > MAXSTRLEN)
        k = MAXSTRLEN;
    /* s may already lie in this buffer, so the copy must allow overlap. */
    memmove(r, s, k);
    r[k] = '\0';
    return r;
}
