/* strleft.bas by hand: the same shapes, with the counts checked against
   the string's length as LEFT$ and RIGHT$ do. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
/* One buffer shared by left() and right(): each call overwrites the previous result, so a result
   must be used before the next call. */
static char buf[256];
static char *left(const char *s, size_t k) {
  size_t len = strlen(s);
  /* A count past the end takes the whole string: 20 characters of "hello world" become 11. */
  if (k > len) k = len;
  memcpy(buf, s, k);
  buf[k] = 0;
  return buf;
}
static char *right(const char *s, size_t k) {
  size_t len = strlen(s);
  /* This must come before the copy: with k above len, s + len - k would point ahead of the string.
     For "hello world" and k = 1 the copy starts at offset 10, the "d". */
  if (k > len) k = len;
  memcpy(buf, s + len - k, k);
  buf[k] = 0;
  return buf;
}
int main(int argc, char **argv) {
  /* With no argument or 0 every loop runs; 1 to 11 selects a single one, and another number runs
     none and prints zero. */
  int k = argc > 1 ? atoi(argv[1]) : 0, u;
  double r = 20000000, n = 0, i;
  char s[256] = "hello world", p[] = "abcdefghijklmnopqrstuvwxyz", l[256] = "";
  size_t a = 1, c = 11, q = 20, d = 110, h = 255;
  for (u = 0; u < 99; u++) l[u] = p[u % 26];
  strcpy(l + 99, "MID");
  for (u = 0; u < 115; u++) l[102 + u] = p[u % 26];
  strcpy(l + 217, "END");
  if (k == 0 || k == 1) for (i = 1; i <= r; i++) n += (unsigned char)left(s, a)[0];
  if (k == 0 || k == 2) for (i = 1; i <= r; i++) n += strlen(left(s, c));
  if (k == 0 || k == 3) for (i = 1; i <= r; i++) n += strlen(left(s, q));
  if (k == 0 || k == 4) for (i = 1; i <= r; i++) n += (unsigned char)left(l, a)[0];
  if (k == 0 || k == 5) for (i = 1; i <= r; i++) n += strlen(left(l, d));
  /* The string has 220 characters, so the count of 255 is cut to 220. */
  if (k == 0 || k == 6) for (i = 1; i <= r; i++) n += strlen(left(l, h));
  if (k == 0 || k == 7) for (i = 1; i <= r; i++) n += (unsigned char)right(s, a)[0];
  if (k == 0 || k == 8) for (i = 1; i <= r; i++) n += strlen(right(s, c));
  if (k == 0 || k == 9) for (i = 1; i <= r; i++) n += (unsigned char)right(l, a)[0];
  if (k == 0 || k == 10) for (i = 1; i <= r; i++) n += strlen(right(l, d));
  if (k == 0 || k == 11) for (i = 1; i <= r; i++) n += strlen(right(l, h));
  printf(" %f \n", n);
  return 0;
}
