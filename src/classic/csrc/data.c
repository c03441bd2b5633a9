/* One DATA statement of line `line`: its items, quoted where kinds has 'q'. */
void GwData_(long line, char *kinds, char **items)
{
  for(; *kinds != '\0'; kinds++, items++) {
    if(GwDatCount_ == GwDatRoom_) {
      GwDatRoom_ = GwDatRoom_ ? 2 * GwDatRoom_ : 64;
      GwDat_ = (struct GwDatum_ *)realloc(GwDat_, (size_t)GwDatRoom_ * sizeof *GwDat_);
      if(GwDat_ == 0) {
        fprintf(stderr, "\nOut of memory");
        exit(1); } }
    GwDat_[GwDatCount_].text = *items;
    GwDat_[GwDatCount_].line = line;
    GwDat_[GwDatCount_].quoted = *kinds == 'q';
    GwDatCount_++;
  }
}
/* The next item; past the last one the program stops. */
struct GwDatum_ *GwNextDatum_(void)
{
  if(GwDatAt_ >= GwDatCount_) GwStop_("Out of DATA");
  return &GwDat_[GwDatAt_++];
}
char *GwRead_(void)
{
  return GwNextDatum_()->text;
}
/* An unquoted item as a number, as GW-BASIC reads one: blanks anywhere are
   skipped; a sign, digits with a point, an exponent (E or D, its sign and
   digits may be missing) and a type mark (!, # or %). Nothing, a lone sign
   or a lone point is 0. &H and &O numbers are read by GwRadix_. Returns 0
   when the text is no number, 2 when it is one past 16 bits (Overflow). */
int GwDataNum_(const char *s, double *v)
{
  char t[MAXSTRLEN + 1];
  int n = 0, i = 0, digits = 0;
  for(; *s != '\0' && n < MAXSTRLEN; s++)
    if(*s != ' ' && *s != '\t') t[n++] = *s;
  t[n] = '\0';
  if(t[0] == '&') return GwRadix_(t, v, 1);
  for(n = 0; t[n] != '\0'; n++)
    if(t[n] == 'd' || t[n] == 'D') t[n] = 'E';
  if(t[i] == '+' || t[i] == '-') i++;
  for(; t[i] >= '0' && t[i] <= '9'; i++) digits++;
  if(t[i] == '.')
    for(i++; t[i] >= '0' && t[i] <= '9'; i++) digits++;
  if(digits > 0 && (t[i] == 'E' || t[i] == 'e')) {
    i++;
    if(t[i] == '+' || t[i] == '-') i++;
    while(t[i] >= '0' && t[i] <= '9') i++;
  }
  if(t[i] == '!' || t[i] == '#' || t[i] == '%') t[i++] = '\0';
  if(t[i] != '\0') return 0;
  *v = strtod(t, (char **)0);
  return 1;
}
/* READ into a number: an item that is no number is a syntax error of its
   DATA line, one past 16 bits an Overflow there. */
double GwReadNum_(void)
{
  struct GwDatum_ *d = GwNextDatum_();
  double v = 0.0;
  int r = d->quoted ? 0 : GwDataNum_(d->text, &v);
  if(r != 1) {
    GwLine_ = d->line;
    GwStop_(r == 2 ? "Overflow" : "Syntax error");
  }
  return v;
}
/* RESTORE n: the next READ takes the first item on line n or after it. */
void GwRestore_(long n)
{
  for(GwDatAt_ = 0; GwDatAt_ < GwDatCount_ && GwDat_[GwDatAt_].line < n; GwDatAt_++)
    ;
}
