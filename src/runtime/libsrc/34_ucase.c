/* UCASE$(s): s with the letters a to z made upper case. */
#include <ctype.h>
char *UCASE_(char *s)
{
    static char ring[4][MAXSTRLEN + 1];
    static int next = 0;
    char *r = ring[next];
    size_t i;
    next = (next + 1) % 4;
    for (i = 0; i < MAXSTRLEN && s[i] != '\0'; i++)
        r[i] = (char)toupper((unsigned char)s[i]);
    r[i] = '\0';
    return r;
}
