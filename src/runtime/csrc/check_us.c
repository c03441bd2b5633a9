/* Drops the sign, then the fraction: -3.7 gives 3. */
static unsigned int us_(double x, unsigned line)
{
  if(x < 0.0) x = -x;
  if(ck_rare_(x != x)) ckstop_(1, line);
  if(ck_rare_(!(x < (double)(unsigned int)-1 + 1.0))) ckstop_(2, line);
  return (unsigned int)x;
}
