/* TRIM$(s): s without its leading and trailing blanks. */
char *TRIM_(char *s)
{
    static char ring[4][MAXSTRLEN + 1];
    static int next = 0;
    char *r = ring[next];
    size_t k;
    next = (next + 1) % 4;
    while (*s == ' ')
        s++;
    k = strlen(s);
    while (k > 0 && s[k - 1] == ' ')
        k--;
    if (k > MAXSTRLEN)
        k = MAXSTRLEN;
    memmove(r, s, k);
    r[k] = '\0';
    return r;
}
