/* conio.h for NOVIK programs on POSIX systems: the two console routines
   that SLEEP uses. getch() reads one byte without echo and without waiting
   for the line end; kbhit() tells, without waiting, whether a byte can be
   read. When the standard input is not a terminal (a pipe or a file), getch()
   simply reads a byte and kbhit() tells whether one is there: at the end of
   the input it answers 0 and getch() returns EOF (which is not 0, so a
   "while(!getch())" loop ends). */
#ifndef NOVIK_CONIO_H
#define NOVIK_CONIO_H

#include <stdio.h>
#include <termios.h>
#include <unistd.h>
#include <sys/select.h>
#include <sys/time.h>

#ifdef __GNUC__
#define NOVIK_CONIO_UNUSED __attribute__((unused))
#else
#define NOVIK_CONIO_UNUSED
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

#endif
