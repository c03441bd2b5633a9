/*
 * Bubble-sorts 5001 doubles from descending to ascending order, four times over.
 */
#include <stdio.h>
double A[5001];
int main(void) {
  double n = 5000, r, i, j, k, t;
  for (r = 1; r <= 4; r++) {
    /* Refilled each round, because a sorted array would leave nothing to swap. */
    for (i = 0; i <= n; i++) A[(int)(0.5 + i)] = n - i;
    for (i = 0; i <= n - 1; i++) {
      for (j = 0; j <= n - 1 - i; j++) {
        k = j + 1;
        if (A[(int)(0.5 + j)] > A[(int)(0.5 + k)]) {
          t = A[(int)(0.5 + j)];
          A[(int)(0.5 + j)] = A[(int)(0.5 + k)];
          A[(int)(0.5 + k)] = t;
        }
      }
    }
  }
  printf(" %f  %f \n", A[0], A[5000]);
  return 0;
}
