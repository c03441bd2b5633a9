/* LEN(s): the number of characters in s. */
int LEN(char *s)
{
    return (int)strlen(s);
}
