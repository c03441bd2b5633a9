long GwInRange_(double x, long lo, long hi)
{
  long n = GwInt16_(x);
  if(n < lo || n > hi) GwStop_("Illegal function call");
  return n;
}
/* STR$: the number as PRINT shows it, without the blank after it, in the
   buffer r that the library's STR$ handed out. */
char *GwStrForm_(char *r, double x, int digits, int mark)
{
  char buf[48];
  GwNumForm_(x, buf, digits, mark);
  r[0] = ' ';
  strcpy(x < 0 ? r : r + 1, buf);
  return r;
}
/* HEX$ and OCT$ take -32768..65535, the negative ones as 16 bits. */
double GwWord_(double x)
{
  long n;
  if(x != x || x <= -32768.5 || x >= 65535.5) GwStop_("Overflow");
  n = x < 0 ? -(long)(0.5 - x) : (long)(x + 0.5);
  return n < 0 ? n + 65536.0 : (double)n;
}
