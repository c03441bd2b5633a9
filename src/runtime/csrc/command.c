/* Joins the arguments in COMMAND_, a blank after each, cut at MAXSTRLEN. */
void command(int argc, char **argv)
{
  strcpy(COMMAND_,"");
  while(--argc > 0) {
    strncat(COMMAND_,*++argv,MAXSTRLEN-strlen(COMMAND_));
    strncat(COMMAND_," ",MAXSTRLEN-strlen(COMMAND_));
  }
  atexit(FlushAll_);
}
