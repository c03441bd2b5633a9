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
      fprintf(stderr, "\nInput past end in %ld\n", GwLine_);
    else
      fprintf(stderr, "\nInput past end\n");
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
/* INPUT; and LINE INPUT;: the cursor stays after the typed text. A
   terminal has echoed a line end all the same; from a pipe nothing is
   written, and the column stays the prompt's. */
void GwInputStay_(void)
{
  if(isatty(0)) GwLineStart_(stdout);
}
void GwRedoStay_(void)
{
  int c;
  while((c = getc(stdin)) != EOF && c != '\n' && c != '\r')
    ;
  GwInputStay_();
  GwPrompt_("?Redo from start");
  GwNewline_(stdout);
}
