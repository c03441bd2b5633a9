/* Rounds x with halves up, so 2.5 gives 3, and stops outside 0..bound. */
static long ix_(double x, int bound, unsigned line)
{
  double y = x + 0.5;
#if defined(__GNUC__) && !defined(NOVIK_PLAIN_CHECKS) && __SIZEOF_LONG__ == 8 && __SIZEOF_DOUBLE__ == 8 && __DBL_MANT_DIG__ == 53
  union { double d; unsigned long u; } at, top;
  at.d = y;
  top.d = bound + 1.0;
  /* As unsigned bits, negatives and NaN exceed a positive top; a negative bound needs its own
     test. */
  if(ck_rare_(bound < 0 || at.u >= top.u)) ckstop_(0, line);
#else
  if(ck_rare_(!(y >= 0.0 && y < bound + 1.0))) ckstop_(0, line);
#endif
  return (long)y;
}
