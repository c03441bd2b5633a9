/* Ends the program with status 1; what indexes msg, so it must be 0..2. */
static void ckstop_(int what, unsigned line)
{
  static const char *msg[3] = {"Subscript out of range", "Illegal function call", "Overflow"};
  fprintf(stderr, "\n%s in Line-%u\n", msg[what], line);
  exit(1);
}
