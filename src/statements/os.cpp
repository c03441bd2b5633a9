// The operating-system statements KILL, SHELL, NAME, CHDIR, RMDIR and CHAIN:
// each hands the string left in _tmp_ to remove, system, rename, chdir, rmdir
// or execv. KILL, SHELL and NAME set ERR on failure; the others stop the
// program. Called by the statement dispatcher.
#include <cstdio>
#include <cstring>

#include "novik.h"

namespace {

constexpr int kString = TOK_STRVAR;  // expr(): a string, its value in _tmp_
constexpr int kEmpty = -100;         // expr(): no expression at all

void SetWord(const char* s) { std::snprintf(word, WORD_SIZE, "%s", s); }

int Fail(int n) {
  error(n);
  return -1;
}

// The string operand of KILL, SHELL and NAME. An expression error that the
// expression translator reported is followed by 252 as well.
int StringOperand() {
  int r = expr();
  if (r < 0) return Fail(252);
  if (r != kString) return Fail(13);
  return 0;
}

// The string operand of CHDIR, RMDIR and CHAIN: with no expression, and for
// CHDIR and RMDIR with a numeric one, `what` is shown in the report.
int PathOperand(const char* what, bool showOnMismatch) {
  int r = expr();
  if (r < 0 && r != kEmpty) return -1;
  if (r == kString) return 0;
  if (r == kEmpty || showOnMismatch) SetWord(what);
  return Fail(r == kEmpty ? 252 : 13);
}

// The argument is in _tmp_. Its own code may have used _tmp1_ for a
// concatenation, so the program name comes back from progname. Output is
// flushed first, as the new program takes over the process.
void EmitExec() {
  emit(ftmp, "\n%s  strcpy(_tmp1_, progname);", indent);
  emit(ftmp, "\n%s  fflush(NULL);", indent);
  emit(ftmp, "\n%s  arg[0] = _tmp1_;", indent);
  emit(ftmp, "\n%s  arg[1] = strdup(_tmp_);", indent);
  emit(ftmp, "\n%s  arg[2] = 0;", indent);
  emit(ftmp, "\n%s  if(execv(_tmp1_, arg) < 0){", indent);
  emit(ftmp, "\n%s    fprintf(stderr,\"\\nCHAIN failed in Line-%u\");", indent, lincount);
  emit(ftmp, "\n%s    exit(1);}", indent);
  emit(ftmp, "\n%s  strcpy(_tmp_,\"\");", indent);
  emit(ftmp, "\n%s  strcpy(_tmp1_,\"\");", indent);
  emit(ftmp, "\n%s}", indent);
}

// , argument$ of CHAIN; *c becomes the first character of the token after it.
int ChainArgument(int* c) {
  int r = expr();
  if (r == kEmpty) return Fail(252);
  if (r < 0) return -1;
  if (r != kString) return Fail(13);
  *c = static_cast<unsigned char>(word[0]);
  return 0;
}

}  // namespace

// KILL file$
int killprc() {
  EmitSource();
  if (StringOperand() < 0) return -1;
  emit(ftmp, "\n%sif(remove(_tmp_) != 0)", indent);
  emit(ftmp, "\n%s    ERR = 1;", indent);
  emit(ftmp, "\n%sstrcpy(_tmp_,\"\");", indent);
  return EndAfterExpr();
}

// SHELL command$
// What the program printed so far is flushed first, so that the command's
// output follows it instead of overtaking it on a pipe.
int shellprc() {
  EmitSource();
  if (StringOperand() < 0) return -1;
  emit(ftmp, "\n%sfflush(NULL);", indent);
  emit(ftmp, "\n%sif(system(_tmp_) != 0)", indent);
  emit(ftmp, "\n%s    ERR = 2;", indent);
  emit(ftmp, "\n%sstrcpy(_tmp_,\"\");", indent);
  return EndAfterExpr();
}

// NAME old$ AS new$
int nameprc() {
  EmitSource();
  if (StringOperand() < 0) return -1;
  emit(ftmp, "\n%s{", indent);
  emit(ftmp, "\n%s    char oldname[MAXSTRLEN+1];", indent);
  emit(ftmp, "\n%s    strcpy(oldname,_tmp_);", indent);
  emit(ftmp, "\n%s    strcpy(_tmp_,\"\");", indent);
  if (std::strcmp(word, "AS") != 0) return Fail(240);
  if (StringOperand() < 0) return -1;
  emit(ftmp, "\n%s  if(rename(oldname,_tmp_) != 0)", indent);
  emit(ftmp, "\n%s    ERR = 3;", indent);
  emit(ftmp, "\n%s  strcpy(_tmp_,\"\");", indent);
  emit(ftmp, "\n%s}", indent);
  return EndAfterExpr();
}

// CHDIR path$  and  RMDIR path$  (s: "chdir" or "rmdir")
int RmChDirprc(const char* s) {
  if (PathOperand(s, true) < 0) return -1;
  int c = static_cast<unsigned char>(word[0]);
  if (!StatEnd(c)) return Fail(251);
  EmitSource();
  emit(ftmp, "\n%sif(%s(_tmp_) == -1) {", indent, s);
  emit(ftmp, "\n%s   fprintf(stderr, \"\\nUnable to %s in Line-%u\");", indent, s, lincount);
  emit(ftmp, "\n%s   exit(1);}", indent);
  emit(ftmp, "\n%sstrcpy(_tmp_,\"\");", indent);
  ++dircount;
  ungetch(c);
  return 0;
}

// CHAIN program$ [, argument$]
int chainprc() {
  ++processcount;
  if (PathOperand("CHAIN", false) < 0) return -1;
  int c = static_cast<unsigned char>(word[0]);
  EmitSource();
  emit(ftmp, "\n%s{", indent);
  emit(ftmp, "\n%s  char *arg[3];", indent);
  emit(ftmp, "\n%s  char progname[MAXSTRLEN+1];", indent);
  emit(ftmp, "\n%s  strcpy(_tmp1_, _tmp_);", indent);
  emit(ftmp, "\n%s  strcpy(_tmp_,\"\");", indent);
  emit(ftmp, "\n%s  strcpy(progname, _tmp1_);", indent);
  if (c == ',' && ChainArgument(&c) < 0) return -1;
  if (!StatEnd(c)) return Fail(251);
  EmitExec();
  ungetch(c);
  return 0;
}
