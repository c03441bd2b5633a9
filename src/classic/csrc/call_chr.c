/* The code is rounded first: 255.4 passes as 255, 255.5 stops. */
char *GwCHR_(double x)
{
  return CHR_((double)GwInRange_(x, 0, 255));
}
