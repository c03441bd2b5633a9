/* EOF(n): 1 when the next read of file n would meet the end of the file,
   else 0. The test reads one character and puts it back. A number outside
   1..MAXFILENUM, or one that is not open, stops the program. */
static FILE *nvEOFfile(double x)
{
    int n = (x >= 0.5 && x < (double)MAXFILENUM + 0.5) ? (int)(x + 0.5) : 0;
    if (n == 0 || fdList[n - 1] == 0) {
        fprintf(stderr, "\nBad File Number(%g) in EOF", x);
        exit(1);
    }
    return fdList[n - 1];
}

int eof(double n)
{
    FILE *f = nvEOFfile(n);
    int c = getc(f);
    if (c == EOF)
        return 1;
    ungetc(c, f);
    return 0;
}
