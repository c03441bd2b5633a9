/* STR_ supplies the buffer; GwStrForm_ overwrites its text with the seven-digit form. */
char *GwSTR_(double x)
{
  return GwStrForm_(STR_(x), x, 7, 'E');
}
