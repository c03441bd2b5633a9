/* str2num(s): the number that the text s denotes: blanks or tabs, an
   optional sign, digits with an optional decimal point (at least one digit),
   an optional exponent (E or D, optional sign, digits), blanks or tabs. An
   empty or all-blank text is 0. Anything else sets _err to 1 and gives the
   value of the longest numeric start of s (0 when there is none). _err is
   never cleared here. */
double str2num(char *s)
{
    char num[MAXSTRLEN + 1];
    size_t i = 0, start, end, n, k;
    int digits = 0;
    while (s[i] == ' ' || s[i] == '\t')
        i++;
    start = i;
    if (s[i] == '+' || s[i] == '-')
        i++;
    for (; s[i] >= '0' && s[i] <= '9'; i++)
        digits++;
    if (s[i] == '.')
        for (i++; s[i] >= '0' && s[i] <= '9'; i++)
            digits++;
    end = digits ? i : start;
    if (digits && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        k = i + 1;
        if (s[k] == '+' || s[k] == '-')
            k++;
        if (s[k] >= '0' && s[k] <= '9') {
            while (s[k] >= '0' && s[k] <= '9')
                k++;
            end = k;
        }
    }
    for (i = end; s[i] == ' ' || s[i] == '\t'; i++)
        ;
    if (s[i] != '\0')
        _err = 1;
    n = end - start;
    if (n > MAXSTRLEN)
        n = MAXSTRLEN;
    for (k = 0; k < n; k++)
        num[k] = (s[start + k] == 'D' || s[start + k] == 'd') ? 'E' : s[start + k];
    num[n] = '\0';
    return n ? strtod(num, (char **)0) : 0.0;
}
