// Driver layer: the whole translator behind the novik command, one
// translation pass, the end-of-input checks and the assembly of the C file.
#ifndef NOVIK_DRIVER_H
#define NOVIK_DRIVER_H

int novik_main(int argc, char** argv);  // the whole program; returns the exit status
void ResetState();  // a fresh translation: every layer's state back to its start
int xlatline();
int cleanup();
int combine(const char* filobj, const char* filtmp, const char* filfun);

#endif  // NOVIK_DRIVER_H
