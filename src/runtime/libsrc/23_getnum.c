/* getnum(f): reads the next numeric item of an INPUT line from stream f.
   Items are separated by commas; blanks and tabs around an item are
   skipped; a line end ("\n" or "\r\n") or the end of the input ends the
   last item. An empty item is 0. _err tells how the item ended: 2 at a
   comma (more items follow on this line), 3 at the line end, 1 when the
   item is not a number (the result is then 0), 0 at the end of the input
   with nothing read (result 0). On stdin the end of the input before the
   first item of a pass (_err 0) stops the program with "Input past end";
   after a comma it ends an empty last item.
   On stdin, for the retry loop of console INPUT: a call made while _err is
   3 (an earlier item of this pass ended the line: too few items) reads
   nothing and reports 1; whenever 1 is reported, the rest of the line is
   read and one "\n" is put back, so that the flush loop of the caller
   consumes exactly the rest of this line. */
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
static int nvGNend(FILE *f, int c)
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

static int nvGNisnum(const char *s)
{
    int digits = 0;
    while (*s == ' ' || *s == '\t')
        s++;
    if (*s == '\0')
        return 1;
    if (*s == '+' || *s == '-')
        s++;
    for (; *s >= '0' && *s <= '9'; s++)
        digits++;
    if (*s == '.')
        for (s++; *s >= '0' && *s <= '9'; s++)
            digits++;
    if (digits == 0)
        return 0;
    if (*s == 'E' || *s == 'e' || *s == 'D' || *s == 'd') {
        s++;
        if (*s == '+' || *s == '-')
            s++;
        if (!(*s >= '0' && *s <= '9'))
            return 0;
        while (*s >= '0' && *s <= '9')
            s++;
    }
    while (*s == ' ' || *s == '\t')
        s++;
    return *s == '\0';
}

static void nvGNreject(FILE *f, int end)
{
    int c;
    _err = 1;
    if (f != stdin)
        return;
    if (end == 2) {
        while ((c = getc(f)) != EOF && c != '\n' && c != '\r')
            ;
        nvGNend(f, c);
    }
    ungetc('\n', f);
}

double getnum(FILE *f)
{
    char item[MAXSTRLEN + 1];
    int c, end;
    size_t n = 0, i;
    int over = 0;
    if (f == stdin && _err == 3) {
        nvGNreject(f, 3);
        return 0.0;
    }
    while ((c = getc(f)) == ' ' || c == '\t')
        ;
    if (c == EOF) {
        if (f == stdin && _err != 2)
            nvPastEnd();
        _err = 0;
        return 0.0;
    }
    for (; c != EOF && c != ',' && c != '\n' && c != '\r'; c = getc(f)) {
        if (n < MAXSTRLEN)
            item[n++] = (char)c;
        else
            over = 1;
    }
    item[n] = '\0';
    end = nvGNend(f, c);
    if (over || !nvGNisnum(item)) {
        nvGNreject(f, end);
        return 0.0;
    }
    _err = end;
    for (i = 0; i < n; i++)
        if (item[i] == 'D' || item[i] == 'd')
            item[i] = 'E';
    return strtod(item, (char **)0);
}
