// Fixed support code of every generated program: the command-line routine
// behind COMMAND$, the GOSUB return stack, the table of open files and the
// #include lines. Which pieces appear depends on the counters the
// translators raised. Called by the driver.
#include "novik.h"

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
  emit(ffun, "\nvoid FlushAll_(void)");
  emit(ffun, "\n{");
  emit(ffun, "\n  int bad = 0;");
  emit(ffun, "\n#ifdef MAXFILENUM");
  emit(ffun, "\n  if(CloseFiles_() < 0) bad = 1;");
  emit(ffun, "\n#endif");
  emit(ffun, "\n  if(fflush(stdout) != 0) bad = 1;");
  emit(ffun, "\n  if(bad) {");
  emit(ffun, "\n     fprintf(stderr,\"\\nPRINT failed\");");
  emit(ffun, "\n     _Exit(1); }");
  emit(ffun, "\n  if(ferror(stdout)) _Exit(1);");
  emit(ffun, "\n}");
}

}  // namespace

// command() collects the arguments into COMMAND_, each followed by a blank,
// and never copies past its MAXSTRLEN characters; it then has FlushAll_()
// run at the end of the program.
int commandprc() {
  emit(fout, "\nvoid command();");
  emit(fout, "\nvoid FlushAll_(void);");
  emit(ftmp, "\n%scommand(argc, argv);", indent);
  emit(ffun, "\nvoid command(int argc, char **argv)");
  emit(ffun, "\n{");
  emit(ffun, "\n  strcpy(COMMAND_,\"\");");
  emit(ffun, "\n  while(--argc > 0) {");
  emit(ffun, "\n    strncat(COMMAND_,*++argv,MAXSTRLEN-strlen(COMMAND_));");
  emit(ffun, "\n    strncat(COMMAND_,\" \",MAXSTRLEN-strlen(COMMAND_));");
  emit(ffun, "\n  }");
  emit(ffun, "\n  atexit(FlushAll_);");
  emit(ffun, "\n}");
  FlushAllPrc();
  return 0;
}

void AddHeaders() {
  if (gosubcount > 0 || retcount > 0) {
    emit(fout, "\n#include  <setjmp.h>");
    emit(fout, "\n#define   MAXSTACK   100");
    emit(fout, "\njmp_buf   rtnstack[MAXSTACK];");
    emit(fout, "\nint       rsptr = 0;");
    pushprc();
    popprc();
  }
  emit(fout, "\n#include <stdio.h>");
  emit(fout, "\n#include <string.h>");
  emit(fout, "\n#include <stdlib.h>");
  if (timehcount > 0) emit(fout, "\n#include <time.h>");
  if (coniocount > 0) emit(fout, "\n#include <conio.h>");
  if (processcount > 0) emit(fout, "\n#include <process.h>");
  if (dircount > 0) emit(fout, "\n#include <dir.h>");
}

void pushprc() {
  emit(ffun, "\npushret() /*Increment return stack pointer */");
  emit(ffun, "\n{");
  emit(ffun, "\n   if(rsptr >= MAXSTACK - 1) {");
  emit(ffun, "\n     fprintf(stderr,\"\\nGOSUB nested too deeply\");");
  emit(ffun, "\n     exit(1); }");
  emit(ffun, "\n   return(rsptr++);");
  emit(ffun, "\n}");
}

// The routine cannot know which RETURN failed (RETURN calls it without an
// argument), so the message names no line rather than a misleading one.
void popprc() {
  emit(ffun, "\npopret() /*Decrement return stack pointer */");
  emit(ffun, "\n{");
  emit(ffun, "\n   if(rsptr == 0) {");
  emit(ffun, "\n     fprintf(stderr, \"\\nError: RETURN without GOSUB\");");
  emit(ffun, "\n     exit(1); }");
  emit(ffun, "\n   return(--rsptr);");
  emit(ffun, "\n}");
}

// The file table. fcloseall() (CLOSE without a list) is given its DOS
// meaning: close the program's own files and keep the standard streams,
// which the C library's function of that name would close too. It closes
// every file and returns -1 when one of them could not be written.
void InitFilePrc() {
  emit(fout, "\n#ifndef MAXFILENUM");
  emit(fout, "\n#define MAXFILENUM  %d", MAX_FILENUM);
  emit(fout, "\n#endif");
  emit(fout, "\nFILE *fdList[MAXFILENUM];");
  emit(fout, "\nvoid InitFiles();");
  emit(fout, "\nint CloseFiles_();");
  emit(fout, "\n#define fcloseall() CloseFiles_()");
  emit(ffun, "\nvoid InitFiles(void)");
  emit(ffun, "\n{");
  emit(ffun, "\n  int i;");
  emit(ffun, "\n  for(i = 0; i < %d; i++)", MAX_FILENUM);
  emit(ffun, "\n     fdList[i] = 0;");
  emit(ffun, "\n}");
  emit(ffun, "\nint CloseFiles_(void)");
  emit(ffun, "\n{");
  emit(ffun, "\n  int i, n = 0, bad = 0;");
  emit(ffun, "\n  for(i = 0; i < MAXFILENUM; i++)");
  emit(ffun, "\n     if(fdList[i] != 0) { if(fclose(fdList[i]) != 0) bad = 1; fdList[i] = 0; n++; }");
  emit(ffun, "\n  return bad ? -1 : n;");
  emit(ffun, "\n}");
}
