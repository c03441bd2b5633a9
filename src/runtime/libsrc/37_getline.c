/* getline(f, s): reads a whole line from stream f into s, without its line
   end ("\n", "\r\n" or a lone "\r"). s gets at most MAXSTRLEN characters;
   the rest of a longer line is read and dropped. At the end of the input s
   is "", except on stdin, where the program stops with "Input past end". */
#ifndef NV_PASTEND_INCLUDED
#define NV_PASTEND_INCLUDED
/* Console INPUT and LINE INPUT at the end of the standard input: the
   program stops, as BASIC does, instead of reading 0 or "" for ever. */
static void nvPastEnd(void)
{
    fflush(stdout);
    fprintf(stderr, "\nInput past end");
    exit(1);
}
#endif
int getline(FILE *f, char *s)
{
    int c;
    size_t n = 0;
    c = getc(f);
    if (c == EOF && f == stdin)
        nvPastEnd();
    for (; c != EOF && c != '\n' && c != '\r'; c = getc(f))
        if (n < MAXSTRLEN)
            s[n++] = (char)c;
    if (c == '\r') {
        c = getc(f);
        if (c != '\n' && c != EOF)
            ungetc(c, f);
    }
    s[n] = '\0';
    return (int)n;
}
