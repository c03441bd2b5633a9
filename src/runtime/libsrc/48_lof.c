/* LOF(n): the length of file n in bytes; the read or write position stays
   where it was. A number outside 1..MAXFILENUM, or one that is not open,
   stops the program. */
static FILE *nvLOFfile(double x)
{
    int n = (x >= 0.5 && x < (double)MAXFILENUM + 0.5) ? (int)(x + 0.5) : 0;
    if (n == 0 || fdList[n - 1] == 0) {
        fprintf(stderr, "\nBad File Number(%g) in LOF", x);
        exit(1);
    }
    return fdList[n - 1];
}

double LOF(double n)
{
    FILE *f = nvLOFfile(n);
    long pos = ftell(f);
    long len;
    if (pos < 0L || fseek(f, 0L, SEEK_END) != 0)
        return 0.0;
    len = ftell(f);
    fseek(f, pos, SEEK_SET);
    return (len < 0L) ? 0.0 : (double)len;
}
