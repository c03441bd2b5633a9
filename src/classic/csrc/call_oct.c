/* Negative values go in as 16 bits: -2 reaches OCT_ as 65534. */
char *GwOCT_(double x)
{
  return OCT_(GwWord_(x));
}
