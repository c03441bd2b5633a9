/* Classic output: the column (from 1) of each stream written to, and
   whether its last character filled the line, so that the cursor went on
   to the next row by itself. Slot 0 is the console's, slot k that of file
   number k (OPEN starts it at column 1 again); the last file looked up is
   kept. */
#ifdef MAXFILENUM
#define GWSTREAMS_ (MAXFILENUM + 1)
#else
#define GWSTREAMS_ 1
#endif
int GwCol_[GWSTREAMS_] = {1};
int GwWrapped_[GWSTREAMS_];
FILE *GwLastFile_ = 0;
int GwLastSlot_ = 0;
int GwSlot_(FILE *f)
{
#ifdef MAXFILENUM
  int i;
  if(f == stdout) return 0;
  if(f == GwLastFile_) return GwLastSlot_;
  for(i = 0; i < MAXFILENUM; i++)
    if(fdList[i] == f) {
      GwLastFile_ = f;
      GwLastSlot_ = i + 1;
      return i + 1; }
#else
  (void)f;
#endif
  return 0;
}
int *GwColOf_(FILE *f)
{
  return &GwCol_[GwSlot_(f)];
}
/* File number k has been opened: its line starts at column 1. */
void GwOpened_(int k)
{
  GwLastFile_ = 0;
  GwCol_[k] = 1;
  GwWrapped_[k] = 0;
}
/* The line width: 80 on the console, none (0) on files. */
int GwWidth_(FILE *f)
{
  return f == stdout ? 80 : 0;
}
void GwLineStart_(FILE *f)
{
  int i = GwSlot_(f);
  GwCol_[i] = 1;
  GwWrapped_[i] = 0;
}
/* One character. The console's cursor stays on the last column after
   filling it (the stream is "wrapped"); the next character goes on at the
   start of the next row, and a line end then leaves that row empty. A
   file's column counts on from 256 to 1 again, as GW-BASIC keeps it in a
   byte. */
int GwPutc_(FILE *f, int c)
{
  int i = GwSlot_(f);
  int w = GwWidth_(f);
  if(c == '\n') {
    if(GwWrapped_[i] && putc('\n', f) == EOF) return EOF;
    GwCol_[i] = 1;
    GwWrapped_[i] = 0;
    return putc(c, f) == EOF ? EOF : 0; }
  if(GwWrapped_[i]) {
    GwCol_[i] = 1;
    GwWrapped_[i] = 0; }
  if(putc(c, f) == EOF) return EOF;
  if(w > 0 && GwCol_[i] == w)
    GwWrapped_[i] = 1;
  else if(w == 0 && GwCol_[i] == 256)
    GwCol_[i] = 1;
  else
    GwCol_[i]++;
  return 0;
}
int GwSpaces_(FILE *f, long n)
{
  for(; n > 0; n--)
    if(GwPutc_(f, ' ') == EOF) return EOF;
  return 0;
}
int GwNewline_(FILE *f)
{
  return GwPutc_(f, '\n');
}
/* A new line for an item, a zone or a TAB that does not fit: a single
   line end, also when the line was filled. */
int GwBreak_(FILE *f)
{
  GwLineStart_(f);
  return putc('\n', f) == EOF ? EOF : 0;
}
/* An item that does not fit in the rest of the line starts a new one. */
int GwItem_(FILE *f, char *s)
{
  int *col = GwColOf_(f);
  int w = GwWidth_(f);
  if(w > 0 && *col > 1 && *col + (long)strlen(s) - 1 > w && GwBreak_(f) == EOF) return EOF;
  for(; *s != '\0'; s++)
    if(GwPutc_(f, (unsigned char)*s) == EOF) return EOF;
  return 0;
}
