// Fixed support code of every generated program: the command-line routine
// behind COMMAND$, the GOSUB return stack, the table of open files and the
// #include lines. Which pieces appear depends on the counters the
// translators raised. Called by the driver.
#include "emit/emit.h"
#include "classic/classic.h"
#include "runtime/runtime.h"

HeaderCounts headers;
const RuntimeRules kStructuredRuntime = {0};
const RuntimeRules* rtrules = &kStructuredRuntime;

void ResetRuntime() { headers = HeaderCounts{}; }

// A file statement or file function: the program needs the file table.
// The table is a global, so it is empty before main() starts; no call
// clears it on the way (a call at the first file statement in source order
// would forget the files opened before it runs, by a GOSUB or a loop).
void IncludeFilInit() { ++headers.fileopcount; }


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
namespace {

void FlushAllPrc() {
  emit(out.ffun, "\nvoid FlushAll_(void)");
  emit(out.ffun, "\n{");
  emit(out.ffun, "\n  int bad = 0;");
  emit(out.ffun, "\n#ifdef MAXFILENUM");
  emit(out.ffun, "\n  if(CloseFiles_() < 0) bad = 1;");
  emit(out.ffun, "\n#endif");
  emit(out.ffun, "\n  if(fflush(stdout) != 0) bad = 1;");
  emit(out.ffun, "\n  if(bad) {");
  emit(out.ffun, "\n     fprintf(stderr,\"\\nPRINT failed\");");
  emit(out.ffun, "\n     _Exit(1); }");
  emit(out.ffun, "\n  if(ferror(stdout)) _Exit(1);");
  emit(out.ffun, "\n}");
}

}  // namespace

// command() collects the arguments into COMMAND_, each followed by a blank,
// and never copies past its MAXSTRLEN characters; it then has FlushAll_()
// run at the end of the program.
int commandprc() {
  emit(out.fout, "\nvoid command();");
  emit(out.fout, "\nvoid FlushAll_(void);");
  emit(out.ftmp, "\n%scommand(argc, argv);", out.indent);
  emit(out.ffun, "\nvoid command(int argc, char **argv)");
  emit(out.ffun, "\n{");
  emit(out.ffun, "\n  strcpy(COMMAND_,\"\");");
  emit(out.ffun, "\n  while(--argc > 0) {");
  emit(out.ffun, "\n    strncat(COMMAND_,*++argv,MAXSTRLEN-strlen(COMMAND_));");
  emit(out.ffun, "\n    strncat(COMMAND_,\" \",MAXSTRLEN-strlen(COMMAND_));");
  emit(out.ffun, "\n  }");
  emit(out.ffun, "\n  atexit(FlushAll_);");
  emit(out.ffun, "\n}");
  FlushAllPrc();
  return 0;
}

void AddHeaders() {
  if (headers.gosubcount > 0 || headers.retcount > 0) {
    emit(out.fout, "\n#include  <setjmp.h>");
    emit(out.fout, "\n#define   MAXSTACK   100");
    emit(out.fout, "\njmp_buf   rtnstack[MAXSTACK];");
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

void pushprc() {
  emit(out.ffun, "\npushret() /*Increment return stack pointer */");
  emit(out.ffun, "\n{");
  emit(out.ffun, "\n   if(rsptr >= MAXSTACK - 1) {");
  emit(out.ffun, "\n     fprintf(stderr,\"\\nGOSUB nested too deeply\");");
  emit(out.ffun, "\n     exit(1); }");
  emit(out.ffun, "\n   return(rsptr++);");
  emit(out.ffun, "\n}");
}

// The routine cannot know which RETURN failed (RETURN calls it without an
// argument), so the message names no line rather than a misleading one.
void popprc() {
  emit(out.ffun, "\npopret() /*Decrement return stack pointer */");
  emit(out.ffun, "\n{");
  emit(out.ffun, "\n   if(rsptr == 0) {");
  if (classic.on)
    emit(out.ffun, "\n     GwStop_(\"RETURN without GOSUB\");");
  else
    emit(out.ffun, "\n     fprintf(stderr, \"\\nError: RETURN without GOSUB\");");
  emit(out.ffun, "\n     exit(1); }");
  emit(out.ffun, "\n   return(--rsptr);");
  emit(out.ffun, "\n}");
}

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
  emit(out.ffun, "\nint CloseFiles_(void)");
  emit(out.ffun, "\n{");
  emit(out.ffun, "\n  int i, n = 0, bad = 0;");
  emit(out.ffun, "\n  for(i = 0; i < MAXFILENUM; i++)");
  emit(out.ffun, "\n     if(fdList[i] != 0) { if(fclose(fdList[i]) != 0) bad = 1; fdList[i] = 0; n++; }");
  emit(out.ffun, "\n  return bad ? -1 : n;");
  emit(out.ffun, "\n}");
}
