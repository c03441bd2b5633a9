/* Truncates toward zero, so -2147483648.5 still fits and both limits are exclusive. */
static int ti_(double x, unsigned line)
{
  if(ck_rare_(x != x)) ckstop_(1, line);
  if(ck_rare_(!(x > -2147483649.0 && x < 2147483648.0))) ckstop_(2, line);
  return (int)x;
}
