/* TIMER: seconds since midnight (local time), with the fraction of the
   current second. The argument is not used. */
#include <time.h>
#include <sys/time.h>
double TIMER(double unused)
{
    struct timeval tv;
    time_t now;
    struct tm *t;
    (void)unused;
    if (gettimeofday(&tv, (void *)0) != 0)
        return 0.0;
    now = (time_t)tv.tv_sec;
    t = localtime(&now);
    if (t == 0)
        return 0.0;
    return (double)t->tm_hour * 3600.0 + (double)t->tm_min * 60.0 + (double)t->tm_sec
           + (double)tv.tv_usec / 1000000.0;
}
