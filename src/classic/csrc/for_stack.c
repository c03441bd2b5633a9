/* FOR statement k runs: it stops the program when the text has no NEXT for
   it, sets the index and opens its loop. 1 when the body is not to run at
   all: the program goes on at its NEXT, which steps the index once. An
   integer index (whole, 1) is stepped as an integer, another one in single
   precision. STEP 0 always runs the body. */
int GwFor_(int k, double *v, int whole, double start, double end, double step)
{
  int i;
  if(GwForNx_[k] < 0) GwStop_("FOR without NEXT");
  if(GwForNx_[k] > 0) {
    GwLine_ = GwForNx_[k];
    GwStop_("NEXT without FOR"); }
  *v = start;
  for(i = GwForTop_ - 1; i >= 0 && GwForId_[i] != k; i--)
    ;
  if(i >= 0) GwForTop_ = i;
  i = GwForTop_++;
  GwForId_[i] = k;
  GwForVar_[i] = v;
  GwForEnd_[i] = end;
  GwForStep_[i] = step;
  GwForInt_[i] = whole;
  return step > 0.0 ? start > end : step < 0.0 && end > start;
}
/* The NEXT of FOR k: 1 when the loop goes on, 0 when it has ended (STEP 0
   ends it when the index is below the end). */
int GwNext_(int k)
{
  int i;
  double *v;
  for(i = GwForTop_ - 1; i >= 0 && GwForId_[i] != k; i--)
    ;
  if(i < 0) GwStop_("NEXT without FOR");
  v = GwForVar_[i];
  *v = GwForInt_[i] ? GwCint_(*v + GwForStep_[i]) : GwSng_(*v + GwForStep_[i]);
  GwForTop_ = i + 1;
  if(GwForStep_[i] > 0.0 ? *v > GwForEnd_[i] : GwForEnd_[i] > *v) {
    GwForTop_ = i;
    return 0; }
  return 1;
}
