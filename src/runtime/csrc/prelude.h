/* What a generated program has ahead of the routines of this folder, with
   prototypes in place of its old-style declarations: each file compiles on
   its own after it (tests/csrc_test.cpp). NOVIK_CSRC_NO_FILES leaves out
   the file table, as in a program without file statements;
   NOVIK_CSRC_CHECK_STOP is set when check_stop.c itself is compiled. */
#include <setjmp.h>
#include <stdio.h>
#include <string.h>
#include <stdlib.h>

#define MAXSTRLEN 255
char COMMAND_[MAXSTRLEN + 1];
#ifndef NOVIK_CSRC_NO_FILES
#define MAXFILENUM 255
FILE *fdList[MAXFILENUM];
int CloseFiles_(void);
#endif
void FlushAll_(void);

/* The GOSUB return stack of push_return.c and pop_return.c. */
#define MAXSTACK 100
jmp_buf rtnstack[MAXSTACK];
int rsptr = 0;

/* The -c helpers (check_*.c) stop through ckstop_(). */
#include "check_macros.c"
static ck_cold_ void ckstop_(int what, unsigned line);
#ifndef NOVIK_CSRC_CHECK_STOP
#include "check_stop.c"
#endif
