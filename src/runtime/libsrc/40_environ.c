/* ENVIRON$: EnvS_(name) is the value of the environment variable name (""
   when it is not set); EnvN_(n) is the n-th entry of the environment, 1 for
   the first, as NAME=value ("" below 1 or beyond the last entry). Results
   longer than MAXSTRLEN are cut. */
#ifndef NV_RING_INCLUDED
#define NV_RING_INCLUDED
/* Every routine that returns a string hands out the next buffer of one
   ring. A result must live until its caller has read it, at the latest
   until the end of the C statement, which holds at most two expression
   texts of 205 characters. The shortest string call is 7 characters plus
   its argument (TRIM_(A_)), so a text holds at most (205 - 2) / 7 = 29
   calls and a statement 58: no result is reused while it can be read.
   The ring has 64 buffers, the power of two above 58, so that the step to
   the next one is a mask instead of a division. */
#define NV_RING 64
static char *nvRing(void)
{
    static char ring[NV_RING][MAXSTRLEN + 1];
    static unsigned next = 0;
    char *r = ring[next];
    next = (next + 1) & (NV_RING - 1);
    return r;
}
#endif
extern char **environ;

static char *nvENVcopy(const char *s)
{
    char *r = nvRing();
    r[0] = '\0';
    if (s != 0)
        strncat(r, s, MAXSTRLEN);
    return r;
}

char *EnvS_(char *name)
{
    return nvENVcopy(name[0] != '\0' ? getenv(name) : (char *)0);
}

char *EnvN_(double n)
{
    char **e = environ;
    double i;
    if (e == 0 || !(n >= 0.5))
        return nvENVcopy((char *)0);
    for (i = 1.5; *e != 0 && i <= n; i += 1.0)
        e++;
    return nvENVcopy(*e);
}
