/* An empty string stops the program before ASC is called. */
double GwASC_(char *s)
{
  if(*s == '\0') GwStop_("Illegal function call");
  return ASC(s);
}
