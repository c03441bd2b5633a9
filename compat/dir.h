/* dir.h for NOVIK programs on POSIX systems: chdir() and rmdir(), used by
   CHDIR and RMDIR, come from unistd.h, where they return -1 on failure as
   the generated code expects. */
#ifndef NOVIK_DIR_H
#define NOVIK_DIR_H

#include <unistd.h>

#endif
