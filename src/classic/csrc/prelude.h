/* What a classic program has ahead of the routines of this folder, with
   prototypes in place of its old-style declarations: each file compiles on
   its own after it (tests/csrc_test.cpp). NOVIK_CSRC_NO_FILES leaves out
   the file table, as in a program without file statements. */
#include <setjmp.h>
#include <stdio.h>
#include <string.h>
#include <stdlib.h>

#define MAXSTRLEN 255
#define MAXSTACK 100
#ifndef NOVIK_CSRC_NO_FILES
#define MAXFILENUM 255
FILE *fdList[MAXFILENUM];
#endif
int rsptr;
int ERR;

/* The library routines (LIB.DAT) that the checked calls stand in for. */
double SQR(double x);
double LOG(double x);
double EXP(double x);
char *CHR_(double x);
double ASC(char *s);
char *STRING_(double n, double c);
char *SPACE_(double n);
char *LEFT_(char *s, double n);
char *RIGHT_(char *s, double n);
char *MID_(char *s, double p, double l);
int INSTR(double start, char *a, char *b);
char *HEX_(double x);
char *OCT_(double x);
char *STR_(double x);
int eof(double n);
double LOF(double n);
double VAL(char *s);
double getnum(FILE *f);
int _err;

/* output.c */
int GwSlot_(FILE *f);
int *GwColOf_(FILE *f);
void GwOpened_(int k);
int GwWidth_(FILE *f);
void GwLineStart_(FILE *f);
int GwPutc_(FILE *f, int c);
int GwSpaces_(FILE *f, long n);
int GwNewline_(FILE *f);
int GwBreak_(FILE *f);
int GwItem_(FILE *f, char *s);
/* numbers.c */
void GwSeven_(double a, char *m);
char *GwNumForm_(double v, char *buf, int digits, int mark);
char *GwNumStr_(double v, char *buf);
double GwSng_(double v);
int GwNumItem_(FILE *f, double v, int digits, int mark);
int GwNumD_(FILE *f, double v);
int GwNum_(FILE *f, double v);
int GwStr_(FILE *f, char *s);
/* zones.c */
int GwComma_(FILE *f);
long GwCount_(double n);
int GwTab_(FILE *f, double n);
int GwSpc_(FILE *f, double n);
/* arith.c */
long GwInt16_(double x);
double GwCint_(double x);
double GwOverflow_(int neg);
double GwRange_(double x);
double GwDivZero_(double a);
double GwDiv_(double a, double b);
double GwPow_(double a, double b);
double GwIdiv_(double a, double b);
double GwMod_(double a, double b);
double GwAnd_(double a, double b);
double GwOr_(double a, double b);
double GwXor_(double a, double b);
double GwEqv_(double a, double b);
double GwImp_(double a, double b);
double GwNot_(double a);
/* console.c, write.c, using.c */
long GwLine_;
void GwStop_(const char *msg);
int GwPrompt_(char *s);
void GwInputAt_(void);
void GwInputDone_(void);
void GwRedo_(void);
void GwInputStay_(void);
void GwRedoStay_(void);
int GwWriteNum_(FILE *f, double v);
int GwWriteNumD_(FILE *f, double v);
int GwWriteStr_(FILE *f, char *s);
char GwFmt_[MAXSTRLEN + 1];
int GwAt_;
int GwUsingNum_(FILE *f, double v);
int GwUsingStr_(FILE *f, char *s);
int GwUsingEnd_(FILE *f);
/* radix.c, input_num.c */
int GwRadix_(const char *s, double *v, int whole);
double GwGetNum_(FILE *f);
/* call_args.c */
long GwInRange_(double x, long lo, long hi);
char *GwStrForm_(char *r, double x, int digits, int mark);
double GwWord_(double x);
/* for_stack.c: the FOR stack, sized by the program's FOR statements */
int GwForId_[10];
double *GwForVar_[10];
double GwForEnd_[10];
double GwForStep_[10];
int GwForInt_[10];
int GwForTop_;
long GwForNx_[10];
int GwFor_(int k, double *v, int whole, double start, double end, double step);
int GwNext_(int k);
/* trap.c */
jmp_buf GwErrJmp_;
int GwOnErr_;
int GwInErr_;
int GwStmt_;
int GwErrStmt_;
const char *GwErrMsg_;
double ERL;
void GwTrap_(const char *msg);
void GwOnError_(int h);
void GwResume_(void);
/* dim.c */
int GwDimBound_(double x);
void *GwDimAlloc_(long count, long size);
void GwDimTwice_(void);
/* data.c: its table of items */
#ifndef NOVIK_CSRC_DATA_DECLARATIONS
struct GwDatum_ { char *text; long line; int quoted; };
struct GwDatum_ *GwDat_;
long GwDatCount_, GwDatRoom_, GwDatAt_;
#endif
void GwData_(long line, char *kinds, char **items);
char *GwRead_(void);
double GwReadNum_(void);
void GwRestore_(long n);
/* trace.c, halt.c */
int GwTron_;
void GwTrace_(long n);
void GwHalt_(void);
/* check_stop.c, the stop of the -c checks (after the runtime's macros) */
#include "../../runtime/csrc/check_macros.c"
static ck_cold_ void ckstop_(int what, unsigned line);
