/* The number that s writes as GW-BASIC's &H (hexadecimal), &O or & (octal)
   constant, blanks before it and after its letter skipped: the digits of
   its base, none at all being 0, as a 16-bit integer in *v (past &H7FFF it
   is negative: &HFFFF is -1). `whole`: nothing but blanks may follow the
   digits; otherwise they end at the first character that is none. Returns
   1, 2 when the value takes more than 16 bits (Overflow, *v is 0), 0 when
   s holds no such number. */
int GwRadix_(const char *s, double *v, int whole)
{
  long n = 0;
  int base = 8, d;
  while(*s == ' ' || *s == '\t') s++;
  if(*s++ != '&') return 0;
  if(*s == 'H' || *s == 'h') base = 16;
  if(*s == 'H' || *s == 'h' || *s == 'O' || *s == 'o') s++;
  while(*s == ' ' || *s == '\t') s++;
  for(;; s++) {
    if(*s >= '0' && *s <= '9') d = *s - '0';
    else if(*s >= 'A' && *s <= 'F') d = *s - 'A' + 10;
    else if(*s >= 'a' && *s <= 'f') d = *s - 'a' + 10;
    else break;
    if(d >= base) break;
    if(n <= 0xFFFFL) n = n * base + d;
  }
  while(whole && (*s == ' ' || *s == '\t')) s++;
  if(whole && *s != '\0') return 0;
  *v = n > 0xFFFFL ? 0.0 : n > 0x7FFFL ? (double)(n - 0x10000L) : (double)n;
  return n > 0xFFFFL ? 2 : 1;
}
