/* Helpers for DIM: a bound is rounded and checked, then zero-filled storage is allocated; each
   failure ends the program. */
int GwDimBound_(double x)
{
  /* Written as a negation so that NaN, which fails both comparisons, stops here too. */
  if(!(x > -32768.5 && x < 32767.5)) {
    fprintf(stderr, "\nOverflow");
    exit(1); }
  if(x < -0.5) {
    fprintf(stderr, "\nIllegal function call");
    exit(1); }
  return x < 0.0 ? 0 : (int)(x + 0.5);
}
void *GwDimAlloc_(long count, long size)
{
  void *p = calloc((size_t)count, (size_t)size);
  if(p == 0) {
    fprintf(stderr, "\nOut of memory");
    exit(1); }
  return p;
}
void GwDimTwice_(void)
{
  fprintf(stderr, "\nDuplicate Definition");
  exit(1);
}
