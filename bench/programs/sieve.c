/*
 * Counts the primes up to 2000000 ten times with a sieve of doubles and prints the last count.
 */
#include <stdio.h>
double F[2000001];
int main(void) {
  double c = 0, r, i, j;
  for (r = 1; r <= 10; r++) {
    for (i = 2; i <= 2000000; i++) F[(int)(0.5 + i)] = 0;
    c = 0;
    for (i = 2; i <= 2000000; i++) {
      if (F[(int)(0.5 + i)] == 0) {
        c = c + 1;
        for (j = i + i; j <= 2000000; j += i) F[(int)(0.5 + j)] = 1;
      }
    }
  }
  printf(" %f \n", c);
  return 0;
}
