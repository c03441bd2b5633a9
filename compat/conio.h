/* conio.h for NOVIK programs on POSIX systems: the console routines that
   SLEEP uses. getch() reads one byte without echo and without waiting for
   the line end; kbhit() tells, without waiting, whether a byte can be read;
   novik_waitkey(n) waits up to n seconds or until a byte can be read. When the standard input is not a terminal (a pipe or a file), getch()
   simply reads a byte and kbhit() tells whether one is there: at the end of
   the input it answers 0 and getch() returns EOF (which is not 0, so a
   "while(!getch())" loop ends). */
#ifndef NOVIK_CONIO_H
#define NOVIK_CONIO_H

#include <errno.h>
#include <stdio.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <sys/select.h>
#include <sys/time.h>

#ifdef __GNUC__
#define NOVIK_CONIO_UNUSED __attribute__((unused))
#else
#define NOVIK_CONIO_UNUSED
/* Seconds on the monotonic clock, which no change of the date or time of
   day (nor midnight) moves. */
static double novik_clock(void) NOVIK_CONIO_UNUSED;
static double novik_clock(void)
{
    struct timespec ts;
    if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0)
        return 0.0;
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

/* SLEEP n: waits until n seconds have passed on the monotonic clock or a
   byte can be read from the standard input, whichever comes first, asleep
   in select() rather than polling. A byte seen is put back with ungetc(), as
   kbhit() does. Once the input has reached its end the rest of the time is
   slept without watching it. Returns 1 when a byte ended the wait. */
static int novik_waitkey(double seconds) NOVIK_CONIO_UNUSED;
static int novik_waitkey(double seconds)
{
    struct termios saved;
    struct timeval tv;
    fd_set fds;
    double end, left;
    int raw, ready, c, watch = 1, key = 0;
    fflush(stdout);
    raw = novik_rawmode(&saved);
    end = novik_clock() + seconds;
    while (!key && (left = end - novik_clock()) > 0.0) {
        if (left > 86400.0)
            left = 86400.0;
        tv.tv_sec = (long)left;
        tv.tv_usec = (long)((left - (double)tv.tv_sec) * 1e6);
        FD_ZERO(&fds);
        if (watch)
            FD_SET(STDIN_FILENO, &fds);
        ready = select(watch ? STDIN_FILENO + 1 : 0, &fds, (fd_set *)0, (fd_set *)0, &tv);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0) {
            c = getchar();
            if (c == EOF) {
                clearerr(stdin);
                watch = 0;
            }
            else {
                ungetc(c, stdin);
                key = 1;
            }
        }
    }
    if (raw)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return key;
}

#endif

/* Switches a terminal to byte-at-a-time input without echo; returns 1 when
   *saved holds the mode to restore. */
static int novik_rawmode(struct termios *saved) NOVIK_CONIO_UNUSED;
static int novik_rawmode(struct termios *saved)
{
    struct termios raw;
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, saved) != 0)
        return 0;
    raw = *saved;
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    return 1;
}

static int getch(void) NOVIK_CONIO_UNUSED;
static int getch(void)
{
    struct termios saved;
    int c, raw;
    fflush(stdout);
    raw = novik_rawmode(&saved);
    c = getchar();
    if (raw)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return c;
}

/* A byte that select() reports is read and put back with ungetc(), so that
   the end of a pipe or file (readable, but nothing there) answers 0. */
static int kbhit(void) NOVIK_CONIO_UNUSED;
static int kbhit(void)
{
    struct termios saved;
    struct timeval tv;
    fd_set fds;
    int raw, ready, c = EOF;
    fflush(stdout);
    raw = novik_rawmode(&saved);
    FD_ZERO(&fds);
    FD_SET(STDIN_FILENO, &fds);
    tv.tv_sec = 0;
    tv.tv_usec = 0;
    ready = select(STDIN_FILENO + 1, &fds, (fd_set *)0, (fd_set *)0, &tv) > 0;
    if (ready) {
        c = getchar();
        if (c == EOF)
            clearerr(stdin);
        else
            ungetc(c, stdin);
    }
    if (raw)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return c != EOF;
}

/* Seconds on the monotonic clock, which no change of the date or time of
   day (nor midnight) moves. */
static double novik_clock(void) NOVIK_CONIO_UNUSED;
static double novik_clock(void)
{
    struct timespec ts;
    if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0)
        return 0.0;
    return (double)ts.tv_sec + (double)ts.tv_nsec / 1e9;
}

/* SLEEP n: waits until n seconds have passed on the monotonic clock or a
   byte can be read from the standard input, whichever comes first, asleep
   in select() rather than polling. A byte seen is put back with ungetc(), as
   kbhit() does. Once the input has reached its end the rest of the time is
   slept without watching it. Returns 1 when a byte ended the wait. */
static int novik_waitkey(double seconds) NOVIK_CONIO_UNUSED;
static int novik_waitkey(double seconds)
{
    struct termios saved;
    struct timeval tv;
    fd_set fds;
    double end, left;
    int raw, ready, c, watch = 1, key = 0;
    fflush(stdout);
    raw = novik_rawmode(&saved);
    end = novik_clock() + seconds;
    while (!key && (left = end - novik_clock()) > 0.0) {
        if (left > 86400.0)
            left = 86400.0;
        tv.tv_sec = (long)left;
        tv.tv_usec = (long)((left - (double)tv.tv_sec) * 1e6);
        FD_ZERO(&fds);
        if (watch)
            FD_SET(STDIN_FILENO, &fds);
        ready = select(watch ? STDIN_FILENO + 1 : 0, &fds, (fd_set *)0, (fd_set *)0, &tv);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0) {
            c = getchar();
            if (c == EOF) {
                clearerr(stdin);
                watch = 0;
            }
            else {
                ungetc(c, stdin);
                key = 1;
            }
        }
    }
    if (raw)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return key;
}

#endif
