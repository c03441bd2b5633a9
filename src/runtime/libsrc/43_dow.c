/* DOW(day, month, year): day of the week of a date of the Gregorian
   calendar, 0 for Sunday, 1 for Monday ... 6 for Saturday. The arguments are
   rounded; a date that does not exist (years 1 to 9999) stops the
   program. */
double DOW(double day, double month, double year)
{
    static const int shift[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    static const int mdays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    long d, m, y;
    if (!(day >= 0.5 && day < 31.5 && month >= 0.5 && month < 12.5 && year >= 0.5 && year < 9999.5)) {
        fprintf(stderr, "\nIllegal function call in DOW");
        exit(1);
    }
    d = (long)(day + 0.5);
    m = (long)(month + 0.5);
    y = (long)(year + 0.5);
    if (d > mdays[m - 1] || (m == 2 && d == 29 && !(y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)))) {
        fprintf(stderr, "\nIllegal function call in DOW");
        exit(1);
    }
    if (m < 3)
        y -= 1;
    return (double)((y + y / 4 - y / 100 + y / 400 + shift[m - 1] + d) % 7);
}
