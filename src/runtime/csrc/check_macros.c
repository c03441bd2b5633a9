/*
 * Under GNU compilers, stops are marked cold and failing checks unlikely.
 */
#if defined(__GNUC__)
#define ck_cold_ __attribute__((noreturn, cold))
#define ck_rare_(c) __builtin_expect((c) != 0, 0)
#else
#define ck_cold_
#define ck_rare_(c) (c)
#endif
