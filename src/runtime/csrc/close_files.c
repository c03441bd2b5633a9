/* Closes and clears every open slot even after a failure, then returns the count or -1. */
int CloseFiles_(void)
{
  int i, n = 0, bad = 0;
  for(i = 0; i < MAXFILENUM; i++)
     if(fdList[i] != 0) { if(fclose(fdList[i]) != 0) bad = 1; fdList[i] = 0; n++; }
  return bad ? -1 : n;
}
