// The operating-system statements KILL, SHELL, NAME, CHDIR, RMDIR and CHAIN:
// each hands the string left in _tmp_ to remove, system, rename, chdir, rmdir
// or execv. KILL, SHELL and NAME set ERR on failure; the others stop the
// program. Called by the statement dispatcher.
#include <cstdio>
#include <cstring>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

// The operand of CHDIR, RMDIR and CHAIN: no second report after a failed
// expression; `what` is shown when there is none, and for CHDIR and RMDIR
// also for a number.
int PathOperand(const char* what, bool show_on_mismatch) {
  OperandRule rule;
  rule.shown = what;
  rule.shown_mismatch = show_on_mismatch ? what : nullptr;
  rule.report_failed = false;
  return StringOperand(rule);
}

// The argument is in _tmp_. Its own code may have used _tmp1_ for a
// concatenation, so the program name comes back from progname. Output is
// flushed first, as the new program takes over the process.
void EmitExec() {
  emit(out.ftmp, "\n%s  strcpy(_tmp1_, progname);", out.indent);
  emit(out.ftmp, "\n%s  fflush(NULL);", out.indent);
  emit(out.ftmp, "\n%s  arg[0] = _tmp1_;", out.indent);
  emit(out.ftmp, "\n%s  arg[1] = strdup(_tmp_);", out.indent);
  emit(out.ftmp, "\n%s  arg[2] = 0;", out.indent);
  emit(out.ftmp, "\n%s  if(execv(_tmp1_, arg) < 0){", out.indent);
  emit(out.ftmp, "\n%s    fprintf(stderr,\"\\nCHAIN failed in Line-%u\");", out.indent, lexer.lincount);
  emit(out.ftmp, "\n%s    exit(1);}", out.indent);
  emit(out.ftmp, "\n%s  strcpy(_tmp_,\"\");", out.indent);
  emit(out.ftmp, "\n%s  strcpy(_tmp1_,\"\");", out.indent);
  emit(out.ftmp, "\n%s}", out.indent);
}

// , argument$ of CHAIN; *c becomes the first character of the token after it.
int ChainArgument(int* c) {
  OperandRule rule;
  rule.report_failed = false;
  if (StringOperand(rule) < 0) return -1;
  *c = static_cast<unsigned char>(lexer.word[0]);
  return 0;
}

}  // namespace

// KILL file$
int killprc() {
  EmitSource();
  if (StringOperand() < 0) return -1;
  emit(out.ftmp, "\n%sif(remove(_tmp_) != 0)", out.indent);
  emit(out.ftmp, "\n%s    ERR = 1;", out.indent);
  emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
  return EndAfterExpr();
}

// SHELL command$
// What the program printed so far is flushed first, so that the command's
// output follows it instead of overtaking it on a pipe.
int shellprc() {
  EmitSource();
  if (StringOperand() < 0) return -1;
  emit(out.ftmp, "\n%sfflush(NULL);", out.indent);
  emit(out.ftmp, "\n%sif(system(_tmp_) != 0)", out.indent);
  emit(out.ftmp, "\n%s    ERR = 2;", out.indent);
  emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
  return EndAfterExpr();
}

// NAME old$ AS new$
int nameprc() {
  EmitSource();
  if (StringOperand() < 0) return -1;
  emit(out.ftmp, "\n%s{", out.indent);
  emit(out.ftmp, "\n%s    char oldname[MAXSTRLEN+1];", out.indent);
  emit(out.ftmp, "\n%s    strcpy(oldname,_tmp_);", out.indent);
  emit(out.ftmp, "\n%s    strcpy(_tmp_,\"\");", out.indent);
  if (std::strcmp(lexer.word, "AS") != 0) return error(E_KEYWORD_MISSING);
  if (StringOperand() < 0) return -1;
  emit(out.ftmp, "\n%s  if(rename(oldname,_tmp_) != 0)", out.indent);
  emit(out.ftmp, "\n%s    ERR = 3;", out.indent);
  emit(out.ftmp, "\n%s  strcpy(_tmp_,\"\");", out.indent);
  emit(out.ftmp, "\n%s}", out.indent);
  return EndAfterExpr();
}

// CHDIR path$  and  RMDIR path$  (s: "chdir" or "rmdir")
int RmChDirprc(const char* s) {
  if (PathOperand(s, true) < 0) return -1;
  int c = static_cast<unsigned char>(lexer.word[0]);
  if (!StatEnd(c)) return error(E_END_EXPECTED);
  EmitSource();
  emit(out.ftmp, "\n%sif(%s(_tmp_) == -1) {", out.indent, s);
  emit(out.ftmp, "\n%s   fprintf(stderr, \"\\nUnable to %s in Line-%u\");", out.indent, s, lexer.lincount);
  emit(out.ftmp, "\n%s   exit(1);}", out.indent);
  emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
  ++headers.dircount;
  ungetch(c);
  return 0;
}

// CHAIN program$ [, argument$]
int chainprc() {
  ++headers.processcount;
  if (PathOperand("CHAIN", false) < 0) return -1;
  int c = static_cast<unsigned char>(lexer.word[0]);
  EmitSource();
  emit(out.ftmp, "\n%s{", out.indent);
  emit(out.ftmp, "\n%s  char *arg[3];", out.indent);
  emit(out.ftmp, "\n%s  char progname[MAXSTRLEN+1];", out.indent);
  emit(out.ftmp, "\n%s  strcpy(_tmp1_, _tmp_);", out.indent);
  emit(out.ftmp, "\n%s  strcpy(_tmp_,\"\");", out.indent);
  emit(out.ftmp, "\n%s  strcpy(progname, _tmp1_);", out.indent);
  if (c == ',' && ChainArgument(&c) < 0) return -1;
  if (!StatEnd(c)) return error(E_END_EXPECTED);
  EmitExec();
  ungetch(c);
  return 0;
}
