char *GwSTRING_(double n, double c)
{
  /* C leaves the order of arguments open; this statement makes the count's error come first. */
  long k = GwInRange_(n, 0, 255);
  return STRING_((double)k, (double)GwInRange_(c, 0, 255));
}
