/* Returns x unchanged, stopping on NaN, the one value unequal to itself. */
static double nn_(double x, unsigned line)
{
  if(ck_rare_(x != x)) ckstop_(1, line);
  return x;
}
