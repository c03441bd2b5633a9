/* Declares the routine that ends the program at a STOP. */
void GwHalt_();
