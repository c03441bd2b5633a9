/* Runs at exit, so failure uses _Exit: calling exit again here is undefined. */
void FlushAll_(void)
{
  int bad = 0;
#ifdef MAXFILENUM
  if(CloseFiles_() < 0) bad = 1;
#endif
  if(fflush(stdout) != 0) bad = 1;
  if(bad) {
     fprintf(stderr,"\nPRINT failed");
     _Exit(1); }
  if(ferror(stdout)) _Exit(1);
}
