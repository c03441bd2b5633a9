/* DATE$: today's date as MM-DD-YYYY. The argument is not used. */
#include <time.h>
char *DATE_(double unused)
{
    static char ring[4][32];
    static int next = 0;
    char *r = ring[next];
    time_t now = time((time_t *)0);
    struct tm *t = localtime(&now);
    (void)unused;
    next = (next + 1) % 4;
    if (t == 0 || t->tm_year + 1900 > 9999 || t->tm_year + 1900 < 0)
        strcpy(r, "00-00-0000");
    else
        sprintf(r, "%02d-%02d-%04d", t->tm_mon + 1, t->tm_mday, t->tm_year + 1900);
    return r;
}
