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
   header of the same name.
   The mapping only suits a translated program, whose RETURN always jumps
   with the value 1 to a setjmp() of main(); any other C file compiled with
   the same -I (a user's own code that jumps with another value, or from
   another function) gets the system header and nothing else. A translated
   program is known by the manifest constants its prologue defines before it
   includes this header: MAXSTRLEN, DEGRAD and ERRLIMIT. */
/* Quiet about #include_next under -pedantic, as for any system header. */
#pragma GCC system_header
#include_next <setjmp.h>

#if defined(MAXSTRLEN) && defined(DEGRAD) && defined(ERRLIMIT) && !defined(NOVIK_SETJMP_H)
#define NOVIK_SETJMP_H
#if (defined(__GNUC__) || defined(__clang__)) && !defined(NOVIK_LIBC_SETJMP)

/* The builtin needs a buffer of five words; a jmp_buf smaller than that
   makes this array's size negative and stops the compilation. */
typedef char novik_jmpbuf_fits[(sizeof(jmp_buf) >= 5 * sizeof(void *)) ? 1 : -1];

/* The jump back, always with the value 1, as RETURN gives it. A call that
   never returns leaves the processor's return-address predictor one entry
   off, and every later return of the program is mispredicted: that cost
   more than the rest of a GOSUB. So the jump is made without a call where
   that can be done:
   - clang allows __builtin_longjmp() in the function that called
     __builtin_setjmp() (main() does both), so it is used in place;
   - gcc does not; on x86-64 the jump is written out as __builtin_longjmp()
     makes it (the buffer holds the frame pointer, the resume address and the
     stack pointer, in that order);
   - elsewhere, and with -DNOVIK_LONGJMP_CALL, it is a call of
     novik_longjmp(). */
static void novik_longjmp(void **buf) __attribute__((noinline, noreturn, unused));
static void novik_longjmp(void **buf)
{
    __builtin_longjmp(buf, 1);
}

#undef setjmp
#undef longjmp
#define setjmp(buf) __builtin_setjmp((void **)(void *)(buf))
#if defined(NOVIK_LONGJMP_CALL)
#define longjmp(buf, val) novik_longjmp((void **)(void *)(buf))
#elif defined(__clang__)
#define longjmp(buf, val) __builtin_longjmp((void **)(void *)(buf), 1)
#elif defined(__x86_64__)
#define longjmp(buf, val) do { void **novik_b_ = (void **)(void *)(buf); \
    __asm__ volatile("movq 8(%0), %%rax\n\tmovq 16(%0), %%rsp\n\tmovq 0(%0), %%rbp\n\tjmp *%%rax" \
                     : : "d"(novik_b_) : "rax", "memory"); \
    __builtin_unreachable(); } while (0)
#else
#define longjmp(buf, val) novik_longjmp((void **)(void *)(buf))
#endif

#endif
#endif
