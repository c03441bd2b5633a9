// Support code of a classic program's console INPUT, WRITE, PRINT USING and
// stops: the line label of the running statement (GwLine_, set at each
// numbered line), the stop that names it as GW-BASIC does ("Out of DATA in
// 140"), the INPUT prompt and its "?Redo from start", WRITE's items and the
// PRINT USING formatter. All of it writes through the classic output
// routines, so the column of each stream stays right.
#include "runtime/classic.h"

#include "emit/emit.h"

namespace {

// Declarations ahead of main(): old-style, as stdio.h comes after them.
const char kDeclarations[] =
    "\nlong GwLine_ = 0;"
    "\nvoid GwStop_();"
    "\nint GwPrompt_();"
    "\nvoid GwInputAt_();"
    "\nvoid GwInputDone_();"
    "\nvoid GwRedo_();"
    "\nint GwWriteNum_();"
    "\nint GwWriteStr_();"
    "\nint GwUsingNum_();"
    "\nint GwUsingStr_();"
    "\nint GwUsingEnd_();";

const char kRoutines[] = R"(
#include <unistd.h>
/* A stop as GW-BASIC shows it: on a line of its own, naming the line. */
void GwStop_(const char *msg)
{
  if(*GwColOf_(stdout) != 1) GwNewline_(stdout);
  if(GwLine_ > 0)
    printf("%s in %ld\n", msg, GwLine_);
  else
    printf("%s\n", msg);
  exit(1);
}
/* The prompt of console INPUT, shown before the input is read. */
int GwPrompt_(char *s)
{
  for(; *s != '\0'; s++)
    if(GwPutc_(stdout, (unsigned char)*s) == EOF) return EOF;
  fflush(stdout);
  return 0;
}
/* No more input for console INPUT: the program stops. */
void GwInputAt_(void)
{
  int c = getc(stdin);
  if(c == EOF) {
    fflush(stdout);
    if(GwLine_ > 0)
      fprintf(stderr, "\nInput past end in %ld", GwLine_);
    else
      fprintf(stderr, "\nInput past end");
    exit(1); }
  ungetc(c, stdin);
}
/* After the typed line: a terminal has echoed it and its line end; input
   from a pipe is not echoed, and the line end is written in its place. */
void GwInputDone_(void)
{
  if(!isatty(0)) putc('\n', stdout);
  GwLineStart_(stdout);
}
/* A line that does not fit the INPUT's variables: the rest is dropped. */
void GwRedo_(void)
{
  int c;
  while((c = getc(stdin)) != EOF && c != '\n' && c != '\r')
    ;
  GwInputDone_();
  GwPrompt_("?Redo from start");
  GwNewline_(stdout);
}
/* WRITE: a number without the blanks PRINT puts around it, a string
   between double quotes. */
int GwWriteNum_(FILE *f, double v)
{
  char buf[48];
  return GwItem_(f, GwNumStr_(v, buf));
}
int GwWriteStr_(FILE *f, char *s)
{
  if(GwPutc_(f, '"') == EOF) return EOF;
  for(; *s != '\0'; s++)
    if(GwPutc_(f, (unsigned char)*s) == EOF) return EOF;
  return GwPutc_(f, '"');
}
)";

}  // namespace

void ClassicIoRuntime() {
  emit(out.fout, "%s", kDeclarations);
  emit(out.ffun, "%s", kRoutines);
}

void ClassicLineLabel(const char* label) {
  for (const char* p = label; *p != '\0'; ++p)
    if (*p < '0' || *p > '9') return;
  emit(out.ftmp, "\n%sGwLine_ = %sL;", out.indent, label);
}
