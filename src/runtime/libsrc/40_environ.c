/* ENVIRON$: EnvS_(name) is the value of the environment variable name (""
   when it is not set); EnvN_(n) is the n-th entry of the environment, 1 for
   the first, as NAME=value ("" below 1 or beyond the last entry). Results
   longer than MAXSTRLEN are cut. */
extern char **environ;

static char *nvENVcopy(const char *s)
{
    static char ring[4][MAXSTRLEN + 1];
    static int next = 0;
    char *r = ring[next];
    next = (next + 1) % 4;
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
