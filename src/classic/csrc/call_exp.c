/* Above 88.8 EXP is not called; GwRange_ catches smaller overflows such as EXP(88.5). */
double GwEXP_(double x)
{
  if(x > 88.8) return GwOverflow_(0);
  return GwRange_(EXP(x));
}
