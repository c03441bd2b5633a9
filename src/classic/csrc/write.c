/* WRITE: a number without the blanks PRINT puts around it, a string
   between double quotes. */
int GwWriteNum_(FILE *f, double v)
{
  char buf[48];
  return GwItem_(f, GwNumStr_(v, buf));
}
int GwWriteNumD_(FILE *f, double v)
{
  char buf[48];
  return GwItem_(f, GwNumForm_(v, buf, 16, 'D'));
}
int GwWriteStr_(FILE *f, char *s)
{
  if(GwPutc_(f, '"') == EOF) return EOF;
  for(; *s != '\0'; s++)
    if(GwPutc_(f, (unsigned char)*s) == EOF) return EOF;
  return GwPutc_(f, '"');
}
