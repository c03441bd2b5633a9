/* TIME$: the time of day as HH:MM:SS (24 hours). The argument is not used. */
#include <time.h>
char *TIME_(double unused)
{
    static char ring[4][32];
    static int next = 0;
    char *r = ring[next];
    time_t now = time((time_t *)0);
    struct tm *t = localtime(&now);
    (void)unused;
    next = (next + 1) % 4;
    if (t == 0)
        strcpy(r, "00:00:00");
    else
        sprintf(r, "%02d:%02d:%02d", t->tm_hour, t->tm_min, t->tm_sec);
    return r;
}
