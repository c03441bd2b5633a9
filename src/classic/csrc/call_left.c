/* A count of 0 is accepted; one past 255 after rounding stops. */
char *GwLEFT_(char *s, double n)
{
  return LEFT_(s, (double)GwInRange_(n, 0, 255));
}
