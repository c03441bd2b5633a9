/* VAL: &H and &O numbers as GW-BASIC reads them (the digits up to the
   first character that is none), Overflow past 16 bits; any other text as
   the library's VAL reads it. */
double GwVAL_(char *s)
{
  double v = 0.0;
  int r = GwRadix_(s, &v, 0);
  if(r == 2) GwStop_("Overflow");
  return r == 0 ? VAL(s) : v;
}
