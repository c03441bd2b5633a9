/* setjmp.h for NOVIK programs: the C library's header, with setjmp() and
   longjmp() mapped to the compiler's own __builtin_setjmp() and
   __builtin_longjmp() under gcc and clang. GOSUB is a setjmp() and RETURN a
   longjmp() on an element of the return stack; the C library's versions
   also save and restore the signal mask and unwind cleanup handlers, which
   cost several times the rest of a GOSUB. The builtins keep only the frame,
   stack pointer and resume address (five words, which jmp_buf holds). Values
   of local variables changed after the setjmp() are not kept in registers
   across it, as with the library's versions.
   Compile with -DNOVIK_LIBC_SETJMP to use the C library's functions. This
   file is found first through "-I compat"; #include_next reads the system
   header of the same name. */
#ifndef NOVIK_SETJMP_H
#define NOVIK_SETJMP_H

/* Quiet about #include_next under -pedantic, as for any system header. */
#pragma GCC system_header
#include_next <setjmp.h>

#if (defined(__GNUC__) || defined(__clang__)) && !defined(NOVIK_LIBC_SETJMP)

/* The builtin needs a buffer of five words; a jmp_buf smaller than that
   makes this array's size negative and stops the compilation. */
typedef char novik_jmpbuf_fits[(sizeof(jmp_buf) >= 5 * sizeof(void *)) ? 1 : -1];

/* __builtin_longjmp() may not be called in the function that called
   __builtin_setjmp() (main() does both), so it is called from here. The
   value handed to setjmp() is always 1, as RETURN gives it. */
static void novik_longjmp(void **buf) __attribute__((noinline, noreturn, unused));
static void novik_longjmp(void **buf)
{
    __builtin_longjmp(buf, 1);
}

#undef setjmp
#undef longjmp
#define setjmp(buf) __builtin_setjmp((void **)(void *)(buf))
#define longjmp(buf, val) novik_longjmp((void **)(void *)(buf))

#endif
#endif
