/* The position counts from 1, but the length may be 0. */
char *GwMID_(char *s, double p, double l)
{
  /* Checked in its own statement, so a bad position is reported before a bad length. */
  long k = GwInRange_(p, 1, 255);
  return MID_(s, (double)k, (double)GwInRange_(l, 0, 255));
}
