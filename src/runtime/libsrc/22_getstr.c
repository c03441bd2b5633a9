/* getstr(f, s): reads the next string item of an INPUT line from stream f
   into s. Items are separated by commas; blanks and tabs before an item are
   skipped; a line end ("\n" or "\r\n") or the end of the input ends the
   last item. A quoted item keeps its commas and blanks, loses its quotes,
   and any text between the closing quote and the separator is ignored; an
   item left unquoted loses its trailing blanks. s gets at most MAXSTRLEN
   characters; the rest of a longer item is read and dropped. _err tells how
   the item ended: 2 at a comma, 3 at the line end, 0 at the end of the
   input with nothing read (s is then ""). On stdin the end of the input
   before the first item of a pass (_err 0) stops the program with "Input
   past end"; after a comma it ends an empty last item.
   On stdin, for the retry loop of console INPUT: a call made while _err is
   3 (an earlier item of this pass ended the line: too few items) reads
   nothing, leaves "" in s, puts one "\n" back and reports 1, so that the
   flush loop of the caller stops at once. */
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
static int nvGSend(FILE *f, int c)
{
    if (c == ',')
        return 2;
    if (c == '\r') {
        c = getc(f);
        if (c != '\n' && c != EOF)
            ungetc(c, f);
    }
    return 3;
}

static int nvGSstop(int c)
{
    return c == EOF || c == ',' || c == '\n' || c == '\r';
}

int getstr(FILE *f, char *s)
{
    int c;
    size_t n = 0;
    s[0] = '\0';
    if (f == stdin && _err == 3) {
        ungetc('\n', f);
        _err = 1;
        return 0;
    }
    while ((c = getc(f)) == ' ' || c == '\t')
        ;
    if (c == EOF) {
        if (f == stdin && _err != 2)
            nvPastEnd();
        _err = 0;
        return 0;
    }
    if (c == '"') {
        while ((c = getc(f)) != EOF && c != '"' && c != '\n' && c != '\r')
            if (n < MAXSTRLEN)
                s[n++] = (char)c;
        if (c == '"')
            while (!nvGSstop(c = getc(f)))
                ;
    }
    else {
        for (; !nvGSstop(c); c = getc(f))
            if (n < MAXSTRLEN)
                s[n++] = (char)c;
        while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t'))
            n--;
    }
    s[n] = '\0';
    _err = nvGSend(f, c);
    return (int)n;
}
