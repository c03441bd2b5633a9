/* STR_ supplies the buffer, rewritten with up to 16 digits and a D exponent. */
char *GwSTRD_(double x)
{
  return GwStrForm_(STR_(x), x, 16, 'D');
}
