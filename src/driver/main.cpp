// Entry point of the novik command.
#include "novik.h"

int main(int argc, char** argv) { return novik_main(argc, argv); }
