/* The start is rounded and must be 1 to 255; 0 stops. */
int GwINSTR_(double start, char *a, char *b)
{
  return INSTR((double)GwInRange_(start, 1, 255), a, b);
}
