/* Takes the floor of x + 0.5: -2.7 gives y = -2.2, cast to -2, lowered to -3. */
static int ri_(double x, unsigned line)
{
  double y = x + 0.5;
  int i;
  if(ck_rare_(y != y)) ckstop_(1, line);
  if(ck_rare_(!(y >= -2147483648.0 && y < 2147483648.0))) ckstop_(2, line);
  i = (int)y;
  return (i > y) ? i - 1 : i;
}
