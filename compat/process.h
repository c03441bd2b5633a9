/* process.h for NOVIK programs on POSIX systems: execv(), used by CHAIN,
   comes from unistd.h; it returns (with -1) only when the program cannot
   be started. */
#ifndef NOVIK_PROCESS_H
#define NOVIK_PROCESS_H

#include <unistd.h>

#endif
