/* strinstr.bas by hand: the same searches with strstr, from a start
   position checked against the string's length as INSTR does. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
/* Positions count from 1, and 0 means not found. start must be at least 1, because start - 1 is
   added to the pointer. */
static int instr(size_t start, const char *a, const char *b) {
  const char *f;
  /* Keeps strstr() from starting past the terminator; a start equal to the length still searches
     the last character. */
  if (start > strlen(a)) return 0;
  f = strstr(a + start - 1, b);
  /* The offset is taken from a, not from the start position: "o w" in "hello world" is found at
     offset 4, which gives 5. */
  return f ? (int)(f - a + 1) : 0;
}
int main(int argc, char **argv) {
  int k = argc > 1 ? atoi(argv[1]) : 0, u;
  double r = 20000000, n = 0, i;
  char s[256] = "hello world", p[] = "abcdefghijklmnopqrstuvwxyz", l[256] = "";
  char t1[256] = "he", t2[256] = "o w", t3[256] = "ld", t4[256] = "xyz";
  char u1[256] = "abc", u2[256] = "MID", u3[256] = "END", u4[256] = "zzz", u5[256] = "E";
  size_t d = 110, e = 220;
  /* Builds 220 characters with MID at position 100 and END at 218, the only capitals, so those
     searches scan far into the string. */
  for (u = 0; u < 99; u++) l[u] = p[u % 26];
  strcpy(l + 99, "MID");
  for (u = 0; u < 115; u++) l[102 + u] = p[u % 26];
  strcpy(l + 217, "END");
  if (k == 0 || k == 1) for (i = 1; i <= r; i++) n += instr(1, s, t1);
  if (k == 0 || k == 2) for (i = 1; i <= r; i++) n += instr(1, s, t2);
  if (k == 0 || k == 3) for (i = 1; i <= r; i++) n += instr(1, s, t3);
  /* The search fails and yields 0; the + 1 still makes every pass add to the total. */
  if (k == 0 || k == 4) for (i = 1; i <= r; i++) n += instr(1, s, t4) + 1;
  if (k == 0 || k == 5) for (i = 1; i <= r; i++) n += instr(1, l, u1);
  if (k == 0 || k == 6) for (i = 1; i <= r; i++) n += instr(1, l, u2);
  if (k == 0 || k == 7) for (i = 1; i <= r; i++) n += instr(1, l, u3);
  if (k == 0 || k == 8) for (i = 1; i <= r; i++) n += instr(1, l, u4) + 1;
  if (k == 0 || k == 9) for (i = 1; i <= r; i++) n += instr(d, l, u3);
  if (k == 0 || k == 10) for (i = 1; i <= r; i++) n += instr(e, l, t4) + 1;
  if (k == 0 || k == 11) for (i = 1; i <= r; i++) n += instr(1, l, u5);
  printf(" %f \n", n);
  return 0;
}
