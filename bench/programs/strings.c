/*
 * Joins, cuts and searches short strings two million times.
 */
#include <stdio.h>
#include <string.h>
int main(void) {
  char a[256], b[256], c[256];
  double n = 0, i;
  for (i = 1; i <= 2000000; i++) {
    strcpy(a, "hello");
    strcat(a, " world");
    memcpy(b, a, 5); b[5] = 0;
    memcpy(c, a + 6, 5); c[5] = 0;
    /* Each pass adds 5 + 5 + 7 = 17. */
    n = n + strlen(b) + strlen(c) + (strstr(a, "wor") - a + 1);
  }
  printf(" %f \n", n);
  return 0;
}
