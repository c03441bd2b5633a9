pushret() /*Increment return stack pointer */
{
   if(rsptr >= MAXSTACK - 1) {
     fprintf(stderr,"\nGOSUB nested too deeply");
     exit(1); }
   return(rsptr++);
}
