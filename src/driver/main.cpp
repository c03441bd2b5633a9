// Entry point of the novik command.
#include "driver/driver.h"

int main(int argc, char** argv) { return novik_main(argc, argv); }
