/*
 * Sums i * 0.5 over fifty million steps of a double counter.
 */
#include <stdio.h>
int main(void) {
  double s = 0, i;
  for (i = 1; i <= 50000000; i++) s = s + i * 0.5;
  printf(" %f \n", s);
  return 0;
}
