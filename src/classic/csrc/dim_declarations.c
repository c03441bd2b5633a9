/* The empty parentheses convert nothing: callers must pass a double bound and long sizes. */
int GwDimBound_();
void *GwDimAlloc_();
void GwDimTwice_();
