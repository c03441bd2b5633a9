/* Zero and negative values stop the program before LOG is called. */
double GwLOG_(double x)
{
  if(x <= 0) GwStop_("Illegal function call");
  return LOG(x);
}
