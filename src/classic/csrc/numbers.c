/* a (> 0) in seven significant digits as "%.6e" writes them ("d.dddddde+xx"),
   but rounded half up, as GW-BASIC rounds (printf rounds a half to even:
   3827160.5 shows as 3827161). */
void GwSeven_(double a, char *m)
{
  char w[40];
  int i, x;
  sprintf(w, "%.15e", a);
  x = atoi(w + 18);
  if(w[8] >= '5') {
    for(i = 7; i >= 0; i--) {
      if(i == 1) continue;
      if(w[i] != '9') { w[i]++; break; }
      w[i] = '0'; }
    if(i < 0) { w[0] = '1'; x++; } }
  sprintf(m, "%.8se%c%02d", w, x < 0 ? '-' : '+', x < 0 ? -x : x);
}
/* v in `digits` significant digits (7 for single precision, 16 for
   double), "-" before a negative value: fixed notation unless the value
   has more whole digits than that, or fixed notation would need more than
   digits + 1 places after the first digit's position; E-form with the
   exponent letter `mark` (E, or D for double precision). */
char *GwNumForm_(double v, char *buf, int digits, int mark)
{
  char m[40], dig[16], *p = buf;
  int n, x, i;
  if(digits == 7) v = GwSng_(v);
  if(v == 0) { strcpy(buf, "0"); return buf; }
  if(v != v || v - v != 0) { sprintf(buf, "%g", v); return buf; }
  if(v < 0) { *p++ = '-'; v = -v; }
  if(digits == 7) GwSeven_(v, m);
  else sprintf(m, "%.*e", digits - 1, v);
  dig[0] = m[0];
  for(i = 1; i < digits; i++) dig[i] = m[i + 1];
  x = atoi(m + digits + 2);
  for(n = digits; n > 1 && dig[n - 1] == '0'; n--)
    ;
  if(x > digits - 1 || n - x > digits + 1) {
    *p++ = dig[0];
    if(n > 1) *p++ = '.';
    for(i = 1; i < n; i++) *p++ = dig[i];
    sprintf(p, "%c%c%02d", mark, x < 0 ? '-' : '+', x < 0 ? -x : x);
    return buf;
  }
  if(x < 0) {
    *p++ = '.';
    for(i = 1; i < -x; i++) *p++ = '0';
    for(i = 0; i < n; i++) *p++ = dig[i];
  } else {
    for(i = 0; i <= x || i < n; i++) {
      if(i == x + 1) *p++ = '.';
      *p++ = i < n ? dig[i] : '0'; }
  }
  *p = '\0';
  return buf;
}
char *GwNumStr_(double v, char *buf)
{
  return GwNumForm_(v, buf, 7, 'E');
}
/* v as the single-precision number GW-BASIC would hold (when it is in
   range), so that its seventh digit rounds as there: 102911.95 is
   102911.953125 and shows as 102912. */
double GwSng_(double v)
{
  return v > -3.4e38 && v < 3.4e38 ? (double)(float)v : v;
}
/* PRINT's number: a blank or "-" before it, a blank after it. */
int GwNumItem_(FILE *f, double v, int digits, int mark)
{
  char buf[48];
  buf[0] = ' ';
  GwNumForm_(v, buf + 1, digits, mark);
  strcat(buf, " ");
  return GwItem_(f, buf[1] == '-' ? buf + 1 : buf);
}
int GwNumD_(FILE *f, double v)
{
  return GwNumItem_(f, v, 16, 'D');
}
int GwNum_(FILE *f, double v)
{
  return GwNumItem_(f, v, 7, 'E');
}
int GwStr_(FILE *f, char *s)
{
  return GwItem_(f, s);
}
