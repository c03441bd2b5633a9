/* Negative values go in as 16 bits: -1 reaches HEX_ as 65535. */
char *GwHEX_(double x)
{
  return HEX_(GwWord_(x));
}
