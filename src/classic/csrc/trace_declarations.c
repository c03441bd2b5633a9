/* The trace flag starts off; GwTrace_ must be passed a long. */
int GwTron_ = 0;
void GwTrace_();
