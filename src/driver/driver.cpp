// The translator's driver: command line, file names, the prologue and frame
// of the generated main(), one translation pass, the end-of-input checks, and
// the assembly of the work files into the final C file, and ResetState(),
// which puts every layer back to its start so that one process can run
// several translations (the tests and the fuzzer do).
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "driver/driver.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

// Set once this run has created or truncated its output files; only then
// may a fatal end remove them (a pre-existing C file is otherwise kept).
bool outputs_created = false;

struct FileNames {
  std::string source, objfile, tmpfile, funfile;
};

// The copies end at the first "." anywhere in the argument (a folder's too).
FileNames DeriveNames(const char* arg) {
  FileNames f;
  f.source = arg;
  const char* dot = std::strchr(arg, '.');
  std::string stem = dot ? std::string(arg, dot - arg + 1) : std::string(arg) + ".";
  if (!dot) f.source += ".bas";
  f.objfile = stem + "c";
  f.tmpfile = stem + "tmp";
  f.funfile = stem + "fun";
  out.datfil = stem + "fdt";
  return f;
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The source must never be one of the files this run writes or removes.
bool SourceWouldBeLost(const FileNames& f) {
  const std::string* outputs[] = {&f.objfile, &f.tmpfile, &f.funfile, &out.datfil};
  for (const std::string* output : outputs) {
    if (SameFile(f.source, *output)) {
      std::fprintf(stderr, "\nRefusing to translate %s: it would be overwritten by %s\n", f.source.c_str(),
                   output->c_str());
      return true;
    }
  }
  return false;
}

void Banner() {
  std::printf("\n***********************************************");
  std::printf("\nNOVIK : Basic Language to C Language Translator");
  std::printf("\n          Version 1.0");
  std::printf("\n   Structured BASIC in, portable C out");
  std::printf("\n   Written by the NOVIK developers");
  std::printf("\n***********************************************");
}

void Usage() {
  std::printf("\nUsage: %s file [option]\n\n", "NOVIK");
  std::printf("        Where file - Basic source file\n");
  std::printf("        option: -x - Exclude Source Line Number Info\n");
  std::printf("        On output - the translated file.c will be produced\n");
}

// The source name inside a C comment: "*/" would end the comment early.
std::string CommentSafe(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    out += s[i];
    if (s[i] == '*' && i + 1 < s.size() && s[i + 1] == '/') out += ' ';
  }
  return out;
}

void Prologue(const std::string& source) {
  emit(out.fout, "\n/*Original Basic Language Source File Name :%s*****/", CommentSafe(source).c_str());
  emit(out.fout, "\n/*Translated file produced by NOVIK program Ver1.0*******/");
  emit(out.fout, "\n/*Generated C: compile with a C89 compiler and the NOVIK platform headers*/");
  emit(out.fout, "\n/*Edit the BASIC source, not this file*/\n");
  emit(out.fout, "\n/************************************************/");
  emit(out.fout, "\n/*       MANIFEST CONSTANTS                     */");
  emit(out.fout, "\n/************************************************/");
  emit(out.fout, "\n#define  MAXSTRLEN   255");
  emit(out.fout, "\n#define DEGRAD  3.141592653589793227020265931059839203954/180.0");
  emit(out.fout, "\n#define ERRLIMIT  1.0E-15");
  emit(out.fout, "\n/************************************************/");
  emit(out.fout, "\n/*   GLOBAL VARIABLES/DECLARATIONS/HEADERS      */");
  emit(out.fout, "\n/************************************************/");
  emit(out.fout, "\nchar  _tmp_[MAXSTRLEN+1] = \"\";");
  emit(out.fout, "\nchar  _tmp1_[MAXSTRLEN+1] = \"\";");
  emit(out.fout, "\nchar  COMMAND_[MAXSTRLEN+1] = \"\";");
  emit(out.fout, "\nint   _err = 0;");
  emit(out.fout, "\ndouble prand = -1.0;");
  emit(out.fout, "\nint   ERR  = 0;");
}

void MainHead() {
  emit(out.ftmp, "\nmain(int  argc, char  **argv)");
  emit(out.ftmp, "\n{");
  SetIndent();
  commandprc();
  emit(out.ftmp, "\n%sgetDataQ();", out.indent);
}

void MainTail() {
  emit(out.ftmp, "\n%sreturn 0;", out.indent);
  DeIndent();
  emit(out.ftmp, "\n%s} /*End of main*/", out.indent);
  emit(out.ftmp, "\n/************************************************/");
  emit(out.ftmp, "\n/*  CODE FOR LIBRARY AND USER DEFINED FUNCTIONS */");
  emit(out.ftmp, "\n/************************************************/");
}

void CloseStreams() {
  lexer.fin.close();
  for (FILE** f : {&out.fout, &out.ffun, &out.ftmp}) {
    if (*f) std::fclose(*f);
    *f = nullptr;
  }
}

void RemoveWorkFiles(const FileNames& f) {
  std::remove(f.tmpfile.c_str());
  std::remove(f.funfile.c_str());
  std::remove(out.datfil.c_str());
}

void Summary() {
  std::printf("\n%u line(s) processed", lexer.lincount);
  std::printf("\n%u  error(s) found", diag.errcount);
  std::printf("\n%u warning(s) issued\n", diag.wrncount);
}

bool IsDirectory(const std::string& name) {
  struct stat st;
  return stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void OpenSource(const std::string& name) {
  if (IsDirectory(name) || !lexer.fin.open(name.c_str())) {
    std::fprintf(stderr, "\nCan't Open %s\n", name.c_str());
    throw FatalExit{1};
  }
}

// One whole translation once the names are known. Returns the exit status.
int Translate(const FileNames& f) {
  OpenSource(f.source);
  outputs_created = true;
  std::remove(out.datfil.c_str());  // stale DATA of a run that ended early
  out.fout = efopen(f.objfile.c_str(), "w");
  Prologue(f.source);
  out.ftmp = efopen(f.tmpfile.c_str(), "w");
  out.ffun = efopen(f.funfile.c_str(), "w");
  MainHead();
  xlatline();
  MainTail();
  AddHeaders();
  if (headers.fileopcount >= 1) InitFilePrc();
  CloseStreams();
  if (diag.errcount == 0) cleanup();
  if (diag.errcount != 0) {
    std::remove(f.objfile.c_str());
  } else if (combine(f.objfile.c_str(), f.tmpfile.c_str(), f.funfile.c_str()) != 0) {
    std::remove(f.objfile.c_str());
    RemoveWorkFiles(f);
    return 1;
  }
  RemoveWorkFiles(f);
  Summary();
  return diag.errcount != 0 ? 1 : 0;
}

}  // namespace

// End-of-input checks: labels in slot order, then open constructs and DATA.
int cleanup() {
  for (const symbol& s : symtab) {
    if (!s.name || (s.type != TOK_LABEL && s.type != TOK_GOSUBLABEL)) continue;
    auto line = static_cast<unsigned>(std::abs(s.u.ival));
    if (s.u.ival > 0) ErrorAt(line, E_LABEL_NOT_DEFINED, s.name);
    if (s.u.ival < 0) WarningAt(line, "Label Not Used", s.name);
  }
  if (loops.forcount != 0) error(E_FOR_WITHOUT_NEXT);
  if (loops.whilecount != 0) error(E_WHILE_WITHOUT_WEND);
  if (loops.docount != 0) error(E_DO_WITHOUT_LOOP);
  if (poploop() == LOOP_IF) error(E_IF_WITHOUT_ENDIF);
  if (dataq.datablkount != 0) {
    FILE* fp = std::fopen(out.datfil.c_str(), "r");
    if (!fp)
      error(E_READ_WITHOUT_DATA);
    else
      std::fclose(fp);
  }
  return 0;
}

namespace {
bool AppendFile(FILE* cfile, const char* name) {
  FILE* in = std::fopen(name, "r");
  if (!in) {
    std::printf("\nCan't Open %s\n", name);
    return false;
  }
  append(cfile, in);
  std::fclose(in);
  return true;
}
}  // namespace

int combine(const char* filobj, const char* filtmp, const char* filfun) {
  FILE* cfile = std::fopen(filobj, "a");
  if (!cfile) {
    std::printf("\nCan't Open %s\n", filobj);
    return -1;
  }
  bool ok = AppendFile(cfile, filtmp) && AppendFile(cfile, filfun);
  if (ok) {
    emit(cfile, "\nint getDataQ()");
    emit(cfile, "\n{");
    if (dataq.datablkount != 0) ok = AppendFile(cfile, out.datfil.c_str());
  }
  if (ok) {
    emit(cfile, "\n  return 0;");
    emit(cfile, "\n}");
  }
  if (std::fclose(cfile) != 0 && ok) {
    std::printf("\nCan't Open %s\n", filobj);
    ok = false;
  }
  return ok ? 0 : -1;
}

void ResetState() {
  ResetSymbols();
  ResetLexer();
  ResetDiag();
  ResetOutput();
  ResetNames();
  ResetRuntime();
  ResetStatements();
  ResetExpr();
}

int novik_main(int argc, char** argv) {
  ResetState();
  outputs_created = false;
  init();
  Options opts = ParseOptions(argc, argv);
  if (opts.action != Options::kTranslate) return ShowInfo(opts);
  Banner();
  if (argc < 2) {
    Usage();
    return 1;
  }
  if (opts.no_line_comments) out.NeedSource = 0;
  FileNames f = DeriveNames(argv[1]);
  if (SourceWouldBeLost(f)) return 1;
  try {
    return Translate(f);
  } catch (const FatalExit& e) {
    CloseStreams();
    if (outputs_created) {
      std::remove(f.objfile.c_str());
      RemoveWorkFiles(f);
    }
    return e.status;
  }
}
