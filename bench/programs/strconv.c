/* strconv.bas by hand: strlen, the first byte, strtod, sprintf with the
   fewest digits that read back (as STR$ writes them) and a one-character
   string. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static char buf[256];
/* STR$ of a whole number or of 2.5: a blank and the digits. */
static char *str(double x) {
  sprintf(buf, " %.15g", x);
  return buf;
}
static char *chr(int c) {
  buf[0] = (char)c;
  buf[1] = 0;
  return buf;
}
int main(int argc, char **argv) {
  int k = argc > 1 ? atoi(argv[1]) : 0, u;
  double r = 20000000, n = 0, i;
  char s[256] = "hello world", p[] = "abcdefghijklmnopqrstuvwxyz", l[256] = "";
  char v[256] = "12.5", w[256] = "12345.678";
  int x = 65;
  for (u = 0; u < 99; u++) l[u] = p[u % 26];
  strcpy(l + 99, "MID");
  for (u = 0; u < 115; u++) l[102 + u] = p[u % 26];
  strcpy(l + 217, "END");
  memset(w + 9, ' ', 200);
  w[209] = 0;
  if (k == 0 || k == 1) for (i = 1; i <= r; i++) n += strlen(s);
  if (k == 0 || k == 2) for (i = 1; i <= r; i++) n += strlen(l);
  if (k == 0 || k == 3) for (i = 1; i <= r; i++) n += (unsigned char)s[0];
  if (k == 0 || k == 4) for (i = 1; i <= r; i++) n += (unsigned char)l[0];
  if (k == 0 || k == 5) for (i = 1; i <= r; i++) n += strtod(v, 0);
  if (k == 0 || k == 6) for (i = 1; i <= r / 4; i++) n += strtod(w, 0);
  if (k == 0 || k == 7) for (i = 1; i <= r / 20; i++) n += strlen(str(i));
  if (k == 0 || k == 8) for (i = 1; i <= r / 20; i++) n += strlen(str(2.5));
  if (k == 0 || k == 9) for (i = 1; i <= r; i++) n += (unsigned char)chr(x)[0];
  if (k == 0 || k == 10) for (i = 1; i <= r; i++) n += (unsigned char)chr(65 + (long)i % 26)[0];
  printf(" %f \n", n);
  return 0;
}
