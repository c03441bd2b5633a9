/* getline(f, s): reads a whole line from stream f into s, without its line
   end ("\n", "\r\n" or a lone "\r"). s gets at most MAXSTRLEN characters;
   the rest of a longer line is read and dropped. At the end of the input s
   is "". */
int getline(FILE *f, char *s)
{
    int c;
    size_t n = 0;
    while ((c = getc(f)) != EOF && c != '\n' && c != '\r')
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
