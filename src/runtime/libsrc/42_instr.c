/* INSTR(start, a, b): position (1 for the first character) of the first b
   in a at or after position start, 0 when there is none. start is rounded;
   below 1 it counts as 1, beyond the length of a the result is 0. An empty
   b is found at start. Both lengths are measured first, as before; a b
   longer than what is left of a is not searched for; b is compared in
   place at start (strncmp, which also finds an empty b there), then
   searched for with the C library's strstr. Small enough for the C
   compiler to inline. */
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
    if (lb > la - i)
        return 0;
    if (strncmp(a + i, b, lb) == 0)
        return (int)(i + 1);
    f = strstr(a + i, b);
    return f != 0 ? (int)(f - a + 1) : 0;
}
