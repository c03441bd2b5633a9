/* VAL(s): the value of the longest numeric start of s after leading blanks
   (sign, digits, point, exponent); 0 when s does not begin with a number.
   Unlike str2num it never reports an error. */
double VAL(char *s)
{
    int saved = _err;
    double v = str2num(s);
    _err = saved;
    return v;
}
