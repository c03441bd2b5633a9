/*
 * State shared by the error routines: GwErrJmp_ must be set by setjmp before GwOnErr_ becomes
 * nonzero, because GwTrap_ then jumps through it.
 */
#include <setjmp.h>
jmp_buf GwErrJmp_;
int GwOnErr_ = 0;
int GwInErr_ = 0;
int GwStmt_ = 0;
int GwErrStmt_ = 0;
const char *GwErrMsg_ = "";
double ERL = 0.0;
void GwTrap_();
void GwOnError_();
void GwResume_();
