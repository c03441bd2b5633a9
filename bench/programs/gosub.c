/*
 * Calls a counter-incrementing function ten million times and prints the count.
 */
#include <stdio.h>
static double s = 0;
static void sub(void) { s = s + 1; }
int main(void) {
  double i;
  for (i = 1; i <= 10000000; i++) sub();
  printf(" %f \n", s);
  return 0;
}
