popret() /*Decrement return stack pointer */
{
   if(rsptr == 0) {
     GwStop_("RETURN without GOSUB");
     exit(1); }
   return(--rsptr);
}
