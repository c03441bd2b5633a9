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


/* The headers above define macros that a BASIC program may well use as
   names of its own (ECHO, TAB0, B9600, EIO, ...): the routines above have
   used them, so they go, and the program's names mean its variables.
   tools/reserved-names conio lists them. */
#undef B0
#undef B1000000
#undef B110
#undef B115200
#undef B1152000
#undef B1200
#undef B134
#undef B150
#undef B1500000
#undef B1800
#undef B19200
#undef B200
#undef B2000000
#undef B230400
#undef B2400
#undef B2500000
#undef B300
#undef B3000000
#undef B3500000
#undef B38400
#undef B4000000
#undef B460800
#undef B4800
#undef B50
#undef B500000
#undef B57600
#undef B576000
#undef B600
#undef B75
#undef B921600
#undef B9600
#undef BRKINT
#undef BS0
#undef BS1
#undef BSDLY
#undef CLOCAL
#undef CR0
#undef CR1
#undef CR2
#undef CR3
#undef CRDLY
#undef CREAD
#undef CS5
#undef CS6
#undef CS7
#undef CS8
#undef CSIZE
#undef CSTOPB
#undef E2BIG
#undef EACCES
#undef EADDRINUSE
#undef EADV
#undef EAGAIN
#undef EALREADY
#undef EBADE
#undef EBADF
#undef EBADFD
#undef EBADMSG
#undef EBADR
#undef EBADRQC
#undef EBADSLT
#undef EBFONT
#undef EBUSY
#undef ECANCELED
#undef ECHILD
#undef ECHO
#undef ECHOE
#undef ECHOK
#undef ECHONL
#undef ECHRNG
#undef ECOMM
#undef ECONNRESET
#undef EDEADLK
#undef EDEADLOCK
#undef EDOM
#undef EDOTDOT
#undef EDQUOT
#undef EEXIST
#undef EFAULT
#undef EFBIG
#undef EHOSTDOWN
#undef EHWPOISON
#undef EIDRM
#undef EILSEQ
#undef EINTR
#undef EINVAL
#undef EIO
#undef EISCONN
#undef EISDIR
#undef EISNAM
#undef EL2HLT
#undef EL2NSYNC
#undef EL3HLT
#undef EL3RST
#undef ELIBACC
#undef ELIBBAD
#undef ELIBEXEC
#undef ELIBMAX
#undef ELIBSCN
#undef ELNRNG
#undef ELOOP
#undef EMFILE
#undef EMLINK
#undef EMSGSIZE
#undef EMULTIHOP
#undef ENAVAIL
#undef ENETDOWN
#undef ENETRESET
#undef ENFILE
#undef ENOANO
#undef ENOBUFS
#undef ENOCSI
#undef ENODATA
#undef ENODEV
#undef ENOENT
#undef ENOEXEC
#undef ENOKEY
#undef ENOLCK
#undef ENOLINK
#undef ENOMEDIUM
#undef ENOMEM
#undef ENOMSG
#undef ENONET
#undef ENOPKG
#undef ENOSPC
#undef ENOSR
#undef ENOSTR
#undef ENOSYS
#undef ENOTBLK
#undef ENOTCONN
#undef ENOTDIR
#undef ENOTEMPTY
#undef ENOTNAM
#undef ENOTSOCK
#undef ENOTSUP
#undef ENOTTY
#undef ENOTUNIQ
#undef ENXIO
#undef EOPNOTSUPP
#undef EOVERFLOW
#undef EOWNERDEAD
#undef EPERM
#undef EPIPE
#undef EPROTO
#undef EPROTOTYPE
#undef ERANGE
#undef EREMCHG
#undef EREMOTE
#undef EREMOTEIO
#undef ERESTART
#undef ERFKILL
#undef EROFS
#undef ESHUTDOWN
#undef ESPIPE
#undef ESRCH
#undef ESRMNT
#undef ESTALE
#undef ESTRPIPE
#undef ETIME
#undef ETIMEDOUT
#undef ETXTBSY
#undef EUCLEAN
#undef EUNATCH
#undef EUSERS
#undef EXDEV
#undef EXFULL
#undef FF0
#undef FF1
#undef FFDLY
#undef HUPCL
#undef ICANON
#undef ICRNL
#undef IEXTEN
#undef IGNBRK
#undef IGNCR
#undef IGNPAR
#undef IMAXBEL
#undef INLCR
#undef INPCK
#undef ISIG
#undef ISTRIP
#undef IUCLC
#undef IUTF8
#undef IXANY
#undef IXOFF
#undef IXON
#undef NCCS
#undef NL0
#undef NL1
#undef NLDLY
#undef NOFLSH
#undef OCRNL
#undef OFDEL
#undef OFILL
#undef OLCUC
#undef ONLCR
#undef ONLRET
#undef ONOCR
#undef OPOST
#undef PARENB
#undef PARMRK
#undef PARODD
#undef TAB0
#undef TAB1
#undef TAB2
#undef TAB3
#undef TABDLY
#undef TCIFLUSH
#undef TCIOFF
#undef TCIOFLUSH
#undef TCION
#undef TCOFLUSH
#undef TCOOFF
#undef TCOON
#undef TCSADRAIN
#undef TCSAFLUSH
#undef TCSANOW
#undef TOSTOP
#undef VDISCARD
#undef VEOF
#undef VEOL
#undef VEOL2
#undef VERASE
#undef VINTR
#undef VKILL
#undef VLNEXT
#undef VMIN
#undef VQUIT
#undef VREPRINT
#undef VSTART
#undef VSTOP
#undef VSUSP
#undef VSWTC
#undef VT0
#undef VT1
#undef VTDLY
#undef VTIME
#undef VWERASE

#endif
