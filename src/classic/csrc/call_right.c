/* The count is rounded half up, so 2.5 asks for 3 characters. */
char *GwRIGHT_(char *s, double n)
{
  return RIGHT_(s, (double)GwInRange_(n, 0, 255));
}
