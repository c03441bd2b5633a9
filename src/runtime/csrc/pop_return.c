popret() /*Decrement return stack pointer */
{
   if(rsptr == 0) {
     fprintf(stderr, "\nError: RETURN without GOSUB");
     exit(1); }
   return(--rsptr);
}
