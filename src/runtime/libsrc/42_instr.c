/* INSTR(start, a, b): position (1 for the first character) of the first b
   in a at or after position start, 0 when there is none. start is rounded;
   below 1 it counts as 1, beyond the length of a the result is 0. An empty
   b is found at start. The first character of b is looked for with memchr
   where b still fits in a (tried in place first), the candidate compared
   with memcmp; when it is not b, the C library's strstr searches on from
   the next position. */
int INSTR(double start, char *a, char *b)
{
    size_t la = strlen(a);
    size_t lb = strlen(b);
    size_t i = 0;
    char *f;
    if (start >= (double)la + 0.5)
        return 0;
    if (start >= 1.0)
        i = (size_t)(start + 0.5) - 1;
    if (lb == 0)
        return (int)(i + 1);
    if (lb > la - i)
        return 0;
    f = (a[i] == b[0]) ? a + i : (char *)memchr(a + i, b[0], la - lb - i + 1);
    if (f == 0)
        return 0;
    if (memcmp(f, b, lb) != 0)
        f = strstr(f + 1, b);
    return f != 0 ? (int)(f - a + 1) : 0;
}
