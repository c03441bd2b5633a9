/* ASC(s): code of the first character of s (0 to 255); an empty s stops
   the program. */
double ASC(char *s)
{
    if (s[0] == '\0') {
        fprintf(stderr, "\nIllegal function call in ASC: empty string");
        exit(1);
    }
    return (double)(unsigned char)s[0];
}
