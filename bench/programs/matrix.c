/*
 * Multiplies two 201 by 201 matrices of doubles twenty times and prints two elements of the
 * product.
 */
#include <stdio.h>
double MA[201][201], MB[201][201], MC[201][201];
int main(void) {
  double n = 200, r, i, j, k, s;
  for (i = 0; i <= n; i++)
    for (j = 0; j <= n; j++) {
      /* Adding 0.5 before the cast rounds the non-negative double index to the nearest integer. */
      MA[(int)(0.5 + i)][(int)(0.5 + j)] = i + j;
      MB[(int)(0.5 + i)][(int)(0.5 + j)] = i - j;
    }
  for (r = 1; r <= 20; r++)
    for (i = 0; i <= n; i++)
      for (j = 0; j <= n; j++) {
        s = 0;
        for (k = 0; k <= n; k++) s = s + MA[(int)(0.5 + i)][(int)(0.5 + k)] * MB[(int)(0.5 + k)][(int)(0.5 + j)];
        MC[(int)(0.5 + i)][(int)(0.5 + j)] = s;
      }
  printf(" %f  %f \n", MC[200][200], MC[1][2]);
  return 0;
}
