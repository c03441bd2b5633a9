
/* PRINT USING. The format is in GwFmt_, GwAt_ is the place of the next
   field. A numeric field: [+] [** | $$ | **$] #... [, among the #] [. #...]
   [^^^^] [+ | - after it, without a + before]. places counts the digit
   places as GW-BASIC does (** two, $$ one, a comma one), at most 24. */
struct GwField_ {
  int len, plus, trail, stars, dollar, comma, ints, point, decs, expo, places;
};
int GwNumField_(const char *s, struct GwField_ *f)
{
  int i = 0, digits = 0;
  memset(f, 0, sizeof *f);
  if(s[i] == '+') { f->plus = 1; i++; }
  if(s[i] == '*' && s[i + 1] == '*') {
    f->stars = 1; f->ints = 2; i += 2;
    if(s[i] == '$') { f->dollar = 1; i++; }
  } else if(s[i] == '$' && s[i + 1] == '$') {
    f->dollar = 1; f->ints = 2; i += 2; }
  digits = f->ints;
  f->places = f->dollar && !f->stars ? 1 : f->ints;
  for(; s[i] == '#' || (s[i] == ',' && digits > 0); i++) {
    f->places++;
    if(s[i] == '#') { f->ints++; digits++; } else f->comma = 1; }
  if(s[i] == '.' && (digits > 0 || s[i + 1] == '#')) {
    f->point = 1;
    for(i++; s[i] == '#'; i++) { f->decs++; digits++; } }
  if(digits == 0) return 0;
  f->places += f->decs;
  if(strncmp(s + i, "^^^^", 4) == 0) { f->expo = 1; i += 4; }
  if(!f->plus && (s[i] == '+' || s[i] == '-')) { f->trail = s[i]; i++; }
  f->len = i;
  return i;
}
/* The width of a string field at s (-1: the whole string), 0 if none;
   *len gets its length in the format. */
int GwStrField_(const char *s, int *len)
{
  int i = 1;
  if(*s == '!') { *len = 1; return 1; }
  if(*s == '&') { *len = 1; return -1; }
  if(*s != '\\') return 0;
  while(s[i] == ' ') i++;
  if(s[i] != '\\') return 0;
  *len = i + 1;
  return i + 1;
}
int GwIsField_(const char *s)
{
  struct GwField_ f;
  int len;
  return GwNumField_(s, &f) > 0 || GwStrField_(s, &len) != 0;
}
/* The literal text from GwAt_ up to the next field or the end of the
   format; 1 when a field was reached. */
int GwLiteral_(FILE *f, int *stop)
{
  char *s = GwFmt_;
  *stop = 0;
  while(s[GwAt_] != '\0' && !GwIsField_(s + GwAt_)) {
    if(s[GwAt_] == '_' && s[GwAt_ + 1] != '\0') GwAt_++;
    if(GwPutc_(f, (unsigned char)s[GwAt_++]) == EOF) return EOF; }
  *stop = s[GwAt_] != '\0';
  return 0;
}
/* Up to the next field, from the format's start again after its end. */
int GwToField_(FILE *f)
{
  int at;
  if(GwLiteral_(f, &at) == EOF) return EOF;
  if(at) return 0;
  for(at = 0; GwFmt_[at] != '\0' && !GwIsField_(GwFmt_ + at); at++)
    if(GwFmt_[at] == '_' && GwFmt_[at + 1] != '\0') at++;
  if(GwFmt_[at] == '\0') GwStop_("Illegal function call");
  GwAt_ = 0;
  return GwLiteral_(f, &at);
}
/* a (> 0) in seven significant digits rounded to n (>= 1) of them (n may
   be more: zeros follow; a carry makes n + 1 of them): dig[0..n-1]; *x is the exponent of dig[0]. */
void GwRound_(double a, int n, char *dig, int *x)
{
  char m[40];
  int i;
  GwSeven_(a, m);
  *x = atoi(m + 9);
  for(i = 0; i < n; i++) dig[i] = i == 0 ? m[0] : i < 7 ? m[i + 1] : '0';
  if(n < 7 && m[n + 1] >= '5') {
    for(i = n - 1; i >= 0 && dig[i] == '9'; i--) dig[i] = '0';
    if(i >= 0) dig[i]++;
    else {
      memmove(dig + 1, dig, n);
      dig[0] = '1';
      (*x)++; } }
}
/* The digits of a number in a fixed-point field: the whole part (with
   commas) into w, "0" alone when it is zero; 1 when that zero may be left
   out (the value is 0 or has digits after the point). */
int GwFixed_(double a, struct GwField_ *fd, char *w, char *frac)
{
  char dig[420];
  int x = 0, n, i, k = 0, zero = 1;
  double least = 1;
  for(i = 0; i < fd->decs; i++) least /= 10;
  if(a != 0 && a < least) {  /* below the last place: zeros, the 0 kept */
    strcpy(w, "0");
    memset(frac, '0', fd->decs);
    frac[fd->decs] = '\0';
    return 0; }
  if(a != 0) {
    GwSeven_(a, dig);
    x = atoi(dig + 9);
    n = x + fd->decs + 1;
    if(n > 400) n = 400;
    GwRound_(a, n, dig, &x);
    if(x + fd->decs + 1 > n) n++;  /* a carry gave one more digit */
    zero = 0; }
  if(zero || x < 0) w[k++] = '0';
  for(i = 0; !zero && i <= x; i++) {
    if(fd->comma && i > 0 && (x - i) % 3 == 2) w[k++] = ',';
    w[k++] = i < n ? dig[i] : '0'; }
  w[k] = '\0';
  for(i = 0; i < fd->decs; i++) {
    int j = x + 1 + i;
    frac[i] = zero || j < 0 || j >= n ? '0' : dig[j]; }
  frac[fd->decs] = '\0';
  return zero || x < 0;
}
/* The mantissa and exponent of an exponent field into w. */
void GwExpo_(double a, struct GwField_ *fd, char *w)
{
  char dig[64];
  int x = 0, i, k = fd->ints, n;
  if(!fd->plus && !fd->trail && k > 0) k--;
  n = k + fd->decs;
  if(n < 1) n = 1;
  if(n > 40) n = 40;
  if(a != 0) {
    int carried;
    GwRound_(a, n, dig, &carried);
    GwSeven_(a, w);
    x = atoi(w + 9) - k + 1;  /* GW-BASIC keeps the exponent after a carry */
  } else {
    memset(dig, '0', n); }
  for(i = 0; i < k; i++) *w++ = dig[i];
  if(fd->point) *w++ = '.';
  for(i = 0; i < fd->decs; i++) *w++ = dig[k + i];
  sprintf(w, "E%c%02d", x < 0 ? '-' : '+', x < 0 ? -x : x);
}
int GwUsingNum_(FILE *f, double v)
{
  struct GwField_ fd;
  char body[520], w[460], frac[40], *p = body;
  int neg = v < 0, optional = 0, over = 0, len;
  double a = GwSng_(neg ? -v : v);
  if(GwToField_(f) == EOF) return EOF;
  if(GwNumField_(GwFmt_ + GwAt_, &fd) == 0) GwStop_("Type mismatch");
  if(fd.places > 24) GwStop_("Illegal function call");
  GwAt_ += fd.len;
  if(fd.plus) *p++ = neg ? '-' : '+';
  else if(neg && !fd.trail) *p++ = '-';
  if(fd.dollar) *p++ = '$';
  if(a != a || a - a != 0) {  /* no digits: the value's name, shown as too wide */
    strcpy(p, a != a ? "nan" : "inf");
    p += 3;
    over = 1;
  } else if(fd.expo) {
    GwExpo_(a, &fd, p);
    p += strlen(p);
  } else {
    optional = GwFixed_(a, &fd, w, frac);
    if(optional && fd.dollar) optional = 2;  /* after $ the 0 is left out */
    if(optional == 2 && fd.decs > 0) strcpy(w, "");
    strcpy(p, w);
    p += strlen(p);
    if(fd.point) *p++ = '.';
    strcpy(p, frac);
    p += strlen(p); }
  if(fd.trail == '+') *p++ = neg ? '-' : '+';
  if(fd.trail == '-') *p++ = neg ? '-' : ' ';
  *p = '\0';
  len = (int)strlen(body);
  if(len > fd.len && optional == 1 && fd.decs > 0) {  /* no room: drop the 0 */
    char *z = strchr(body, '0');
    memmove(z, z + 1, strlen(z));
    len--; }
  if(len > fd.len || over) {
    memmove(body + 1, body, len + 1);
    body[0] = '%';
  } else {
    memmove(body + fd.len - len, body, len + 1);
    memset(body, fd.stars ? '*' : ' ', fd.len - len); }
  return GwItem_(f, body);
}
int GwUsingStr_(FILE *f, char *s)
{
  char buf[MAXSTRLEN + 1];
  int len, w;
  if(GwToField_(f) == EOF) return EOF;
  w = GwStrField_(GwFmt_ + GwAt_, &len);
  if(w == 0) GwStop_("Type mismatch");
  GwAt_ += len;
  if(w < 0) return GwItem_(f, s);
  sprintf(buf, "%-*.*s", w, w, s);
  return GwItem_(f, buf);
}
/* After the last item: the literal text up to the next field. */
int GwUsingEnd_(FILE *f)
{
  int stop;
  return GwLiteral_(f, &stop);
}
