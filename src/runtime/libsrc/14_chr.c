/* CHR$(x): the character of code x (rounded; 0 to 255, else the program
   stops). CHR$(0) is the empty string, since a C string cannot hold a NUL. */
char *CHR_(double x)
{
    static char ring[4][2];
    static int next = 0;
    char *r = ring[next];
    next = (next + 1) % 4;
    if (!(x >= -0.5 && x < 255.5)) {
        fprintf(stderr, "\nIllegal function call in CHR$");
        exit(1);
    }
    r[0] = (char)(int)(x + 0.5);
    r[1] = '\0';
    return r;
}
