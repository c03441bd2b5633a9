/* ",": the next 14-column zone; from the last zone of the line, a new line. */
int GwComma_(FILE *f)
{
  int col = *GwColOf_(f);
  int w = GwWidth_(f);
  int next = (col - 1) / 14 + 1;
  if(w > 0 && next >= w / 14) return GwBreak_(f);
  return GwSpaces_(f, 1 + 14 * (long)next - col);
}
/* A TAB or SPC argument rounded to a whole number and kept in range. */
long GwCount_(double n)
{
  if(n > 32767) return 32767;
  if(!(n >= -32768)) return -32768;  /* a NaN too */
  return n < 0 ? -(long)(0.5 - n) : (long)(n + 0.5);
}
/* TAB(n): column n (modulo the width); left of the column, on the next line. */
int GwTab_(FILE *f, double n)
{
  long pos = GwCount_(n);
  int col = *GwColOf_(f);
  int w = GwWidth_(f);
  if(pos < 0) pos &= 255;
  if(pos < 1) pos = 1;
  if(w > 0) pos = (pos - 1) % w + 1;
  if(pos < col) {
    if(GwBreak_(f) == EOF) return EOF;
    return GwSpaces_(f, pos - 1); }
  return GwSpaces_(f, pos - col);
}
/* SPC(n): n blanks (modulo the width). */
int GwSpc_(FILE *f, double n)
{
  long k = GwCount_(n);
  int w = GwWidth_(f);
  if(k < 0) k &= 255;
  if(w > 0) k %= w;
  return GwSpaces_(f, k);
}
