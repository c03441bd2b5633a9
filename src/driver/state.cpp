// Definitions of the translator's shared state and ResetState(), which puts
// every global back to its start value so that one process can run several
// translations (the tests and the fuzzer do).
#include <cstdlib>
#include <cstring>

#include "novik.h"

symbol symtab[SYMTAB_SIZE];
Source fin;
char word[WORD_SIZE];
int AlreadyDefined;
unsigned errcount, wrncount;

FILE* fout;
FILE* ftmp;
FILE* ffun;
FILE* fdat;
int NeedSource = 1;
unsigned lincount = 1;
unsigned linestart = 1;
unsigned prvlinestart;
char indent[INDENT_MAX + 1];

unsigned forcount, whilecount, docount, retcount, gosubcount;
unsigned fileopcount, datablkount;
unsigned timehcount, coniocount, processcount, dircount;
int multibranch;
int ifcount;
int ifdepth;
int Datacount;

int LoopStack[LOOP_DEPTH];
int Looptr;
ndx* ndxlist;
Function* FunList;
Array* ArrList;
char exprstr[EXPRSTR_SIZE + 1];

void ResetState() {
  // The names of an earlier run go; records that pointed at them are dropped
  // below (their few bytes stay allocated, as during a translation).
  for (auto& s : symtab) std::free(s.name);
  std::memset(symtab, 0, sizeof symtab);
  std::memset(word, 0, sizeof word);
  AlreadyDefined = 0;
  errcount = wrncount = 0;
  fout = ftmp = ffun = fdat = nullptr;
  NeedSource = 1;
  lincount = 1;
  linestart = 1;
  prvlinestart = 0;
  indent[0] = '\0';
  forcount = whilecount = docount = retcount = gosubcount = 0;
  fileopcount = datablkount = 0;
  timehcount = coniocount = processcount = dircount = 0;
  multibranch = ifcount = ifdepth = Datacount = 0;
  Looptr = 0;
  ndxlist = nullptr;
  FunList = nullptr;
  ArrList = nullptr;
  exprstr[0] = '\0';
  ResetExpr();
}
