/* A numeric INPUT item that begins with "&": a whole &H or &O number
   (GwRadix_) of at most MAXSTRLEN characters, else the item is refused as
   getnum() refuses one (_err 1, on stdin the rest of the line read and one
   line end put back). Any other item is getnum()'s. */
static int GwLineEnd_(FILE *f, int c)
{
  if(c == '\r' && (c = getc(f)) != '\n' && c != EOF) ungetc(c, f);
  return 3;
}
double GwGetNum_(FILE *f)
{
  char item[MAXSTRLEN + 1];
  int c, end, over = 0;
  size_t n = 0;
  double v = 0.0;
  if(f == stdin && _err == 3) return getnum(f);
  while((c = getc(f)) == ' ' || c == '\t')
    ;
  if(c != '&') {
    if(c != EOF) ungetc(c, f);
    return getnum(f);
  }
  for(; c != EOF && c != ',' && c != '\n' && c != '\r'; c = getc(f))
    if(n < MAXSTRLEN) item[n++] = (char)c;
    else over = 1;
  item[n] = '\0';
  end = c == ',' ? 2 : GwLineEnd_(f, c);
  if(!over && GwRadix_(item, &v, 1) == 1) {
    _err = end;
    return v;
  }
  _err = 1;
  if(f != stdin) return 0.0;
  if(end == 2) {
    while((c = getc(f)) != EOF && c != '\n' && c != '\r')
      ;
    GwLineEnd_(f, c);
  }
  ungetc('\n', f);
  return 0.0;
}
