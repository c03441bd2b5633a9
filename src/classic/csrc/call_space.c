/* At most 255 blanks: 255.5 rounds to 256 and stops. */
char *GwSPACE_(double n)
{
  return SPACE_((double)GwInRange_(n, 0, 255));
}
