/* strmid.bas by hand: the same shapes, with the positions and lengths
   checked against the string's length as MID$ does. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
/* Holds the latest result of mid() only; the next call overwrites it. */
static char buf[256];
/* MID$(s, p, l) for p >= 1 and l >= 0. */
static char *mid(const char *s, size_t p, size_t l) {
  size_t len = strlen(s);
  /* Testing p first keeps the unsigned len - p + 1 below from wrapping. A start past the end gives
     an empty string; the pointer is still formed, so p - 1 must stay within the caller's array, as
     229 does in l's 256 bytes. */
  if (p > len) l = 0;
  else if (l > len - p + 1) l = len - p + 1;
  memcpy(buf, s + p - 1, l);
  buf[l] = 0;
  return buf;
}
int main(int argc, char **argv) {
  int k = argc > 1 ? atoi(argv[1]) : 0, u;
  double r = 20000000, n = 0, i, j;
  char s[256] = "hello world", p[] = "abcdefghijklmnopqrstuvwxyz", l[256] = "";
  size_t a = 1, b = 6, c = 11, d = 110, e = 220, f = 100, g = 200, h = 255, q = 20, z = 230;
  for (u = 0; u < 99; u++) l[u] = p[u % 26];
  strcpy(l + 99, "MID");
  for (u = 0; u < 115; u++) l[102 + u] = p[u % 26];
  strcpy(l + 217, "END");
  if (k == 0 || k == 1) for (i = 1; i <= r; i++) n += (unsigned char)mid(s, a, 1)[0];
  if (k == 0 || k == 2) for (i = 1; i <= r; i++) n += (unsigned char)mid(s, b, 1)[0];
  if (k == 0 || k == 3) for (i = 1; i <= r; i++) n += (unsigned char)mid(s, c, 1)[0];
  if (k == 0 || k == 4) for (i = 1; i <= r; i++) n += (unsigned char)mid(l, a, 1)[0];
  if (k == 0 || k == 5) for (i = 1; i <= r; i++) n += (unsigned char)mid(l, d, 1)[0];
  if (k == 0 || k == 6) for (i = 1; i <= r; i++) n += (unsigned char)mid(l, e, 1)[0];
  /* Walks through all 220 positions instead of repeating one. The outer loop makes 90909 passes,
     so there are 19999980 calls, close to the r calls of the other loops. */
  if (k == 0 || k == 7)
    for (i = 1; i <= r / 220; i++)
      for (j = 1; j <= 220; j++) n += (unsigned char)mid(l, (size_t)j, 1)[0];
  if (k == 0 || k == 8) for (i = 1; i <= r; i++) n += strlen(mid(l, a, f));
  if (k == 0 || k == 9) for (i = 1; i <= r; i++) n += strlen(mid(l, f, f));
  /* From position 200 of 220 only 21 characters remain (220 - 200 + 1), so the length of 255 is
     cut to 21. */
  if (k == 0 || k == 10) for (i = 1; i <= r; i++) n += strlen(mid(l, g, h));
  /* Position 20 lies past the 11 characters, so the result is empty and only the + 1 adds to the
     total. */
  if (k == 0 || k == 11) for (i = 1; i <= r; i++) n += strlen(mid(s, q, 1)) + 1;
  if (k == 0 || k == 12) for (i = 1; i <= r; i++) n += strlen(mid(l, z, 1)) + 1;
  printf(" %f \n", n);
  return 0;
}
