// Fixed support code of every generated program: the command-line routine
// behind COMMAND$, the GOSUB return stack, the table of open files and the
// #include lines. Which pieces appear depends on the counters the
// translators raised. Called by the driver.
#include "runtime/runtime.h"

#include <cstring>

#include "csrc/runtime.h"
#include "emit/emit.h"

HeaderCounts headers;
const RuntimeRules kStructuredRuntime = {
    runtime_csrc::kPopReturn,  // pop_return: "Error: RETURN without GOSUB" on stderr
    runtime_csrc::kCheckStop,  // check_stop: the message with "in Line-N" on stderr
    false,                     // numbered_gosub: setjmp()/longjmp(), as designed
};
const RuntimeRules* rtrules = &kStructuredRuntime;

ReturnStack returns;

void ResetRuntime() {
  headers = HeaderCounts{};
  returns = ReturnStack{};
}

bool NumberedGosub() { return returns.fast_option || rtrules->numbered_gosub; }

// pushret() stops the program when the stack is full, popret() when it is
// empty, with the same messages as in the designed form.
void NumberedGosubJump(const char* label) {
  int k = ++returns.sites;
  emit(out.ftmp, "\n%srtnstack[pushret()] = %d;", out.indent, k);
  emit(out.ftmp, "\n%sgoto _%s;", out.indent, label);
  emit(out.ftmp, "\n%s_rtn%d_:;", out.indent, k);
}

void NumberedReturnJump() { emit(out.ftmp, "\n%sgoto _rtn_;", out.indent); }

// Written after main()'s "return 0;", so that only RETURN comes here. The
// last site is the switch's default: no value falls out of it. Without a
// GOSUB site popret() stops the program.
void ReturnDispatch() {
  if (!NumberedGosub() || headers.retcount == 0) return;
  emit(out.ftmp, "\n%s_rtn_:;", out.indent);
  if (returns.sites == 0) {
    emit(out.ftmp, "\n%spopret();", out.indent);
    emit(out.ftmp, "\n%sreturn 1;", out.indent);
    return;
  }
  emit(out.ftmp, "\n%sswitch(rtnstack[popret()]) {", out.indent);
  for (int k = 1; k < returns.sites; ++k) emit(out.ftmp, "\n%s  case %d: goto _rtn%d_;", out.indent, k, k);
  emit(out.ftmp, "\n%s  default: goto _rtn%d_;", out.indent, returns.sites);
  emit(out.ftmp, "\n%s}", out.indent);
}

// A file statement or file function: the program needs the file table.
// The table is a global, so it is empty before main() starts; no call
// clears it on the way (a call at the first file statement in source order
// would forget the files opened before it runs, by a GOSUB or a loop).
void IncludeFilInit() { ++headers.fileopcount; }

void EmitLines(FILE* f, const char* text) {
  emit(f, "\n%s", std::string(text, std::strlen(text) - 1).c_str());
}

// FlushAll_() runs when the program ends, by END, STOP, the end of main() or
// a run-time stop: output still in a buffer is written only then, and a
// failure to write it must not end in status 0. It closes the open files and
// flushes stdout; when that fails it reports "PRINT failed" (the line is not
// known here) and ends with status 1. An error flag left on stdout by an
// earlier failure, which a PRINT has reported with its line, only keeps the
// status at 1. A handler of atexit() must not call exit() again: _Exit()
// ends the process at once (every stream has been flushed before).
// The file table, and CloseFiles_() with it, is declared ahead of main()
// when there is one.
// command() collects the arguments into COMMAND_, each followed by a blank,
// and never copies past its MAXSTRLEN characters; it then has FlushAll_()
// run at the end of the program.
int commandprc() {
  emit(out.fout, "\nvoid command();");
  emit(out.fout, "\nvoid FlushAll_(void);");
  emit(out.ftmp, "\n%scommand(argc, argv);", out.indent);
  EmitLines(out.ffun, runtime_csrc::kCommand);
  EmitLines(out.ffun, runtime_csrc::kFlushAll);
  return 0;
}

void AddHeaders() {
  if (headers.gosubcount > 0 || headers.retcount > 0) {
    bool numbered = NumberedGosub();
    if (!numbered) emit(out.fout, "\n#include  <setjmp.h>");
    emit(out.fout, "\n#define   MAXSTACK   100");
    emit(out.fout, numbered ? "\nint       rtnstack[MAXSTACK];" : "\njmp_buf   rtnstack[MAXSTACK];");
    emit(out.fout, "\nint       rsptr = 0;");
    pushprc();
    popprc();
  }
  emit(out.fout, "\n#include <stdio.h>");
  emit(out.fout, "\n#include <string.h>");
  emit(out.fout, "\n#include <stdlib.h>");
  if (headers.timehcount > 0) emit(out.fout, "\n#include <time.h>");
  if (headers.coniocount > 0) emit(out.fout, "\n#include <conio.h>");
  if (headers.processcount > 0) emit(out.fout, "\n#include <process.h>");
  if (headers.dircount > 0) emit(out.fout, "\n#include <dir.h>");
}

void pushprc() { EmitLines(out.ffun, runtime_csrc::kPushReturn); }

// The routine cannot know which RETURN failed (RETURN calls it without an
// argument), so the message names no line rather than a misleading one.
void popprc() { EmitLines(out.ffun, rtrules->pop_return); }

// The file table. fcloseall() (CLOSE without a list) is given its DOS
// meaning: close the program's own files and keep the standard streams,
// which the C library's function of that name would close too. It closes
// every file and returns -1 when one of them could not be written.
void InitFilePrc() {
  emit(out.fout, "\n#ifndef MAXFILENUM");
  emit(out.fout, "\n#define MAXFILENUM  %d", MAX_FILENUM);
  emit(out.fout, "\n#endif");
  emit(out.fout, "\nFILE *fdList[MAXFILENUM];");
  emit(out.fout, "\nvoid InitFiles();");
  emit(out.fout, "\nint CloseFiles_();");
  emit(out.fout, "\n#define fcloseall() CloseFiles_()");
  emit(out.ffun, "\nvoid InitFiles(void)");
  emit(out.ffun, "\n{");
  emit(out.ffun, "\n  int i;");
  emit(out.ffun, "\n  for(i = 0; i < %d; i++)", MAX_FILENUM);
  emit(out.ffun, "\n     fdList[i] = 0;");
  emit(out.ffun, "\n}");
  EmitLines(out.ffun, runtime_csrc::kCloseFiles);
}
