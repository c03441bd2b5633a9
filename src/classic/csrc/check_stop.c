/* Stops with the message that what selects, so what must be 0 to 2. */
static void ckstop_(int what, unsigned line)
{
  static const char *msg[3] = {"Subscript out of range", "Illegal function call", "Overflow"};
  (void)line;
  GwStop_(msg[what]);
  exit(1);
}
