// Weak placeholders for translators that are not built yet. Each answers
// error 246 (or a neutral result) so the translator links and runs; the real
// definition in its own file overrides the placeholder at link time.
#include "novik.h"

#define NOVIK_WEAK __attribute__((weak))

namespace {
// The -1 is returned whatever error() gives back. StatementStart() passes a negative result from
// statement() on as -1, but ignores the one from asgn1().
int NotYet() {
  error(246);
  return -1;
}
}  // namespace

NOVIK_WEAK int remstat() { return NotYet(); }
NOVIK_WEAK int ifprc() { return NotYet(); }
NOVIK_WEAK int elseprc() { return NotYet(); }
NOVIK_WEAK int elseifprc() { return NotYet(); }
NOVIK_WEAK int endifprc() { return NotYet(); }
NOVIK_WEAK int forprc() { return NotYet(); }
NOVIK_WEAK int nextprc() { return NotYet(); }
NOVIK_WEAK int dimstat() { return NotYet(); }
NOVIK_WEAK int arr2var() { return NotYet(); }
NOVIK_WEAK int gotoprc() { return NotYet(); }
NOVIK_WEAK int gosubprc() { return NotYet(); }
NOVIK_WEAK int returnprc() { return NotYet(); }
NOVIK_WEAK int onprc() { return NotYet(); }
// StatementStart() returns this value directly, so 0 lets a label pass without a report.
NOVIK_WEAK int labelprc() { return 0; }
NOVIK_WEAK void lblconv(char*) {}
NOVIK_WEAK int cls() { return NotYet(); }
NOVIK_WEAK int readprc() { return NotYet(); }
NOVIK_WEAK int dataprc() { return NotYet(); }
NOVIK_WEAK int restoreprc() { return NotYet(); }
NOVIK_WEAK int printprc() { return NotYet(); }
NOVIK_WEAK int inputprc() { return NotYet(); }
NOVIK_WEAK int lineprc() { return NotYet(); }
NOVIK_WEAK int lineinprc() { return NotYet(); }
NOVIK_WEAK int endprc() { return NotYet(); }
NOVIK_WEAK int haltprc() { return NotYet(); }
NOVIK_WEAK int randomprc() { return NotYet(); }
NOVIK_WEAK int defstat() { return NotYet(); }
NOVIK_WEAK int beep() { return NotYet(); }
NOVIK_WEAK int killprc() { return NotYet(); }
NOVIK_WEAK int shellprc() { return NotYet(); }
NOVIK_WEAK int nameprc() { return NotYet(); }
NOVIK_WEAK int whileprc() { return NotYet(); }
NOVIK_WEAK int wendprc() { return NotYet(); }
NOVIK_WEAK int doprc() { return NotYet(); }
NOVIK_WEAK int looprc() { return NotYet(); }
NOVIK_WEAK int exitprc() { return NotYet(); }
NOVIK_WEAK int writeprc() { return NotYet(); }
NOVIK_WEAK int envirstat() { return NotYet(); }
NOVIK_WEAK int sleeprc() { return NotYet(); }
NOVIK_WEAK int closeprc() { return NotYet(); }
NOVIK_WEAK int openprc() { return NotYet(); }
NOVIK_WEAK int RmChDirprc(const char*) { return NotYet(); }
NOVIK_WEAK int chainprc() { return NotYet(); }
NOVIK_WEAK int asgn1() { return NotYet(); }
NOVIK_WEAK int letprc() { return NotYet(); }
NOVIK_WEAK int swaprc() { return NotYet(); }
NOVIK_WEAK int validndx(const char*) { return 1; }
NOVIK_WEAK void IncludeFilInit() {}
NOVIK_WEAK int getFileNum() { return NotYet(); }
NOVIK_WEAK int FilePrologue(char*) { return NotYet(); }
// Null for every name, so callers must handle a failed lookup.
NOVIK_WEAK Function* FunSearch(const char*) { return nullptr; }
NOVIK_WEAK Array* ArrSearch(const char*) { return nullptr; }
NOVIK_WEAK int pushloop(int marker) {
  // Tested before the store, so a full stack stays unchanged and Looptr never exceeds LOOP_DEPTH
  // here.
  if (Looptr >= LOOP_DEPTH) {
    error(223);
    return -1;
  }
  LoopStack[Looptr++] = marker;
  return 0;
}
// Looptr is one past the innermost marker, hence the decrement before the read: at 2 it becomes 1
// and slot 1 is returned. An empty stack gives -1 and stays at 0.
NOVIK_WEAK int poploop() { return Looptr > 0 ? LoopStack[--Looptr] : -1; }
NOVIK_WEAK int expr() { return NotYet(); }
NOVIK_WEAK double str2num(const char*) { return 0.0; }
NOVIK_WEAK void ResetExpr() {}
// RANDOMIZE stops only on a negative result, so 0 lets it go on.
NOVIK_WEAK int libcode(const char*) { return 0; }
NOVIK_WEAK int copycode(const char*) { return 0; }
// The caller's buffer must hold sign, digits and terminator: 12 bytes for a 32-bit int such as
// -2147483648.
NOVIK_WEAK void num2str(int i, char* s) { std::sprintf(s, "%d", i); }
NOVIK_WEAK std::string LibPath() { return "LIB.DAT"; }
NOVIK_WEAK void vardec(char*) {}
NOVIK_WEAK void strvarconv(char*) {}
