/* strmake.bas by hand: memset, a join checked against the 255-character
   limit, toupper over the string, and the blanks skipped at both ends. */
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static char buf[256];
/* k may be at most 255, so that the terminator still fits in buf. */
static char *fill(size_t k, int c) {
  memset(buf, c, k);
  buf[k] = 0;
  return buf;
}
static char *upper(const char *s) {
  size_t i;
  /* The cast matters because toupper() is undefined for negative values other than EOF, which a
     signed char could give. The loop leaves i at the length, where the terminator goes. */
  for (i = 0; s[i]; i++) buf[i] = (char)toupper((unsigned char)s[i]);
  buf[i] = 0;
  return buf;
}
static char *trim(const char *s) {
  size_t k;
  while (*s == ' ') s++;
  /* Measured after the leading blanks are skipped. For a string of blanks only, k is 0 here and
     the result is empty; the k > 0 test below keeps s[k - 1] inside the string. */
  k = strlen(s);
  while (k > 0 && s[k - 1] == ' ') k--;
  memcpy(buf, s, k);
  buf[k] = 0;
  return buf;
}
static void join(char *to, const char *a, const char *b) {
  size_t la = strlen(a), lb = strlen(b);
  /* 255 characters and the terminator exactly fill a 256-byte destination, so the check has to
     precede both copies. */
  if (la + lb > 255) { fprintf(stderr, "\nString Too Big"); exit(1); }
  memcpy(to, a, la);
  /* The extra byte copies b's terminator, which ends the joined string. */
  memcpy(to + la, b, lb + 1);
}
int main(int argc, char **argv) {
  int k = argc > 1 ? atoi(argv[1]) : 0, u;
  double r = 20000000, n = 0, i;
  char s[256] = "hello world", p[] = "abcdefghijklmnopqrstuvwxyz", l[256] = "";
  char m[256], b[256] = "  hello  ", c[256], j[256];
  size_t a = 1, g = 200;
  for (u = 0; u < 99; u++) l[u] = p[u % 26];
  strcpy(l + 99, "MID");
  for (u = 0; u < 115; u++) l[102 + u] = p[u % 26];
  strcpy(l + 217, "END");
  memcpy(m, l, 110); m[110] = 0;
  /* 50 blanks, 120 characters and 50 blanks: trim() has work at both ends and returns 120
     characters. c starts uninitialized, so the terminator is set by hand. */
  memset(c, ' ', 50); memcpy(c + 50, l, 120); memset(c + 170, ' ', 50); c[220] = 0;
  if (k == 0 || k == 1) for (i = 1; i <= r; i++) n += strlen(fill(a, ' '));
  if (k == 0 || k == 2) for (i = 1; i <= r; i++) n += strlen(fill(g, ' '));
  if (k == 0 || k == 3) for (i = 1; i <= r; i++) n += strlen(fill(a, 65));
  if (k == 0 || k == 4) for (i = 1; i <= r; i++) n += strlen(fill(g, 65));
  if (k == 0 || k == 5) for (i = 1; i <= r / 4; i++) { join(j, s, s); n += strlen(j); }
  /* Joins 110 and 110 characters into 220, below the limit. */
  if (k == 0 || k == 6) for (i = 1; i <= r / 4; i++) { join(j, m, m); n += strlen(j); }
  if (k == 0 || k == 7) for (i = 1; i <= r; i++) n += strlen(upper(s));
  if (k == 0 || k == 8) for (i = 1; i <= r / 20; i++) n += strlen(upper(l));
  if (k == 0 || k == 9) for (i = 1; i <= r; i++) n += strlen(trim(b));
  if (k == 0 || k == 10) for (i = 1; i <= r; i++) n += strlen(trim(c));
  printf(" %f \n", n);
  return 0;
}
