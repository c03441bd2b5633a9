/* Negative values stop the program before SQR is called; 0 passes. */
double GwSQR_(double x)
{
  if(x < 0) GwStop_("Illegal function call");
  return SQR(x);
}
