/* FREEFILE: the lowest file number that is not open; the program stops
   when all MAXFILENUM numbers are in use. The argument is not used. The
   file table is declared here too (a second declaration of the same table
   is harmless), so FREEFILE also works in a program without file
   statements. */
#ifndef MAXFILENUM
#define MAXFILENUM  255
#endif
FILE *fdList[MAXFILENUM];

double FREEFILE(double unused)
{
    int i;
    (void)unused;
    for (i = 0; i < MAXFILENUM; i++)
        if (fdList[i] == 0)
            return (double)(i + 1);
    fprintf(stderr, "\nToo many files");
    exit(1);
    return 0.0;
}
