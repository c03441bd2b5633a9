/* STOP: "Break in N" on a line of its own, as GW-BASIC shows it; the
   program ends there. A break is no error: ON ERROR does not see it, and
   the exit status is 0. A STOP stands on a numbered line, line 0 too. */
void GwHalt_(void)
{
  if(*GwColOf_(stdout) != 1) GwNewline_(stdout);
  printf("Break in %ld\n", GwLine_);
  exit(0);
}
