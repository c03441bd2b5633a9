/* GW-BASIC's error numbers, from 1. */
const char *GwErrors_[] = {"NEXT without FOR", "Syntax error", "RETURN without GOSUB",
  "Out of DATA", "Illegal function call", "Overflow", "Out of memory",
  "Undefined line number", "Subscript out of range", "Duplicate Definition",
  "Division by zero", "Illegal direct", "Type mismatch", "Out of string space",
  "String too long", "String formula too complex", "Can't continue",
  "Undefined user function", "No RESUME", "RESUME without error",
  "Unprintable error", "Missing operand", "Line buffer overflow",
  "Device Timeout", "Device Fault", "FOR without NEXT", 0};
/* A stop while ON ERROR has set a handler: the handler runs instead. */
void GwTrap_(const char *msg)
{
  int i;
  if(GwOnErr_ == 0 || GwInErr_) return;
  ERR = 21;
  for(i = 0; GwErrors_[i] != 0; i++)
    if(strcmp(GwErrors_[i], msg) == 0) ERR = i + 1;
  ERL = (double)GwLine_;
  GwErrStmt_ = GwStmt_;
  GwErrMsg_ = msg;
  GwInErr_ = 1;
  longjmp(GwErrJmp_, 1);
}
/* ON ERROR GOTO: handler h (0 none). GOTO 0 in a handler stops the program
   with the error being handled. */
void GwOnError_(int h)
{
  GwOnErr_ = h;
  if(h == 0 && GwInErr_) {
    GwLine_ = (long)ERL;
    GwStop_(GwErrMsg_); }
}
/* RESUME: the handler has ended; the line is the failed one's again. */
void GwResume_(void)
{
  if(!GwInErr_) GwStop_("RESUME without error");
  GwInErr_ = 0;
  GwLine_ = (long)ERL;
}
