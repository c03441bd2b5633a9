/* TRON's trace: the number of each line that starts to run, between
   brackets, at the console's cursor; it wraps at the line's end as any
   text does, and no line end follows it. */
void GwTrace_(long n)
{
  char s[16];
  char *p;
  sprintf(s, "[%ld]", n);
  for(p = s; *p != '\0'; p++)
    GwPutc_(stdout, (unsigned char)*p);
}
