/* STRING$(n, c): n copies of the character of code c (n rounded, clamped
   to 0..MAXSTRLEN). c comes as a number: a character code, or the first
   character of a string, which is negative where char is signed (those
   codes count from 256 down). Code 0, the first character of an empty
   string, gives the empty string; a code outside -128..255 stops the
   program. */
char *STRING_(double n, double c)
{
    static char ring[4][MAXSTRLEN + 1];
    static int next = 0;
    char *r = ring[next];
    size_t k = 0;
    int code;
    next = (next + 1) % 4;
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
