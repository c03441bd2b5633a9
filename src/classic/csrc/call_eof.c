/* File n must have an open stream in fdList[n - 1]; true is -1. */
int GwEOF_(double n)
{
  int k = (n >= 0.5 && n < (double)MAXFILENUM + 0.5) ? (int)(n + 0.5) : 0;
  if(k == 0 || fdList[k - 1] == 0) GwStop_("Bad file number");
  return eof(n) ? -1 : 0;
}
