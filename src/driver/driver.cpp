// The translator's driver: command line, file names, the prologue and frame
// of the generated main(), one translation pass, the end-of-input checks, and
// the assembly of the work files into the final C file. Also efopen/emalloc.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "novik.h"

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
  datfil = stem + "fdt";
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
  const std::string* outputs[] = {&f.objfile, &f.tmpfile, &f.funfile, &datfil};
  for (const std::string* out : outputs) {
    if (SameFile(f.source, *out)) {
      std::fprintf(stderr, "\nRefusing to translate %s: it would be overwritten by %s\n", f.source.c_str(),
                   out->c_str());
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
  emit(fout, "\n/*Original Basic Language Source File Name :%s*****/", CommentSafe(source).c_str());
  emit(fout, "\n/*Translated file produced by NOVIK program Ver1.0*******/");
  emit(fout, "\n/*Generated C: compile with a C89 compiler and the NOVIK platform headers*/");
  emit(fout, "\n/*Edit the BASIC source, not this file*/\n");
  emit(fout, "\n/************************************************/");
  emit(fout, "\n/*       MANIFEST CONSTANTS                     */");
  emit(fout, "\n/************************************************/");
  emit(fout, "\n#define  MAXSTRLEN   255");
  emit(fout, "\n#define DEGRAD  3.141592653589793227020265931059839203954/180.0");
  emit(fout, "\n#define ERRLIMIT  1.0E-15");
  emit(fout, "\n/************************************************/");
  emit(fout, "\n/*   GLOBAL VARIABLES/DECLARATIONS/HEADERS      */");
  emit(fout, "\n/************************************************/");
  emit(fout, "\nchar  _tmp_[MAXSTRLEN+1] = \"\";");
  emit(fout, "\nchar  _tmp1_[MAXSTRLEN+1] = \"\";");
  emit(fout, "\nchar  COMMAND_[MAXSTRLEN+1] = \"\";");
  emit(fout, "\nint   _err = 0;");
  emit(fout, "\ndouble prand = -1.0;");
  emit(fout, "\nint   ERR  = 0;");
}

void MainHead() {
  emit(ftmp, "\nmain(int  argc, char  **argv)");
  emit(ftmp, "\n{");
  SetIndent();
  commandprc();
  emit(ftmp, "\n%sgetDataQ();", indent);
}

void MainTail() {
  emit(ftmp, "\n%sreturn 0;", indent);
  DeIndent();
  emit(ftmp, "\n%s} /*End of main*/", indent);
  emit(ftmp, "\n/************************************************/");
  emit(ftmp, "\n/*  CODE FOR LIBRARY AND USER DEFINED FUNCTIONS */");
  emit(ftmp, "\n/************************************************/");
}

void CloseStreams() {
  fin.close();
  for (FILE** f : {&fout, &ffun, &ftmp}) {
    if (*f) std::fclose(*f);
    *f = nullptr;
  }
}

void RemoveWorkFiles(const FileNames& f) {
  std::remove(f.tmpfile.c_str());
  std::remove(f.funfile.c_str());
  std::remove(datfil.c_str());
}

void Summary() {
  std::printf("\n%u line(s) processed", lincount);
  std::printf("\n%u  error(s) found", errcount);
  std::printf("\n%u warning(s) issued\n", wrncount);
}

bool IsDirectory(const std::string& name) {
  struct stat st;
  return stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void OpenSource(const std::string& name) {
  if (IsDirectory(name) || !fin.open(name.c_str())) {
    std::fprintf(stderr, "\nCan't Open %s\n", name.c_str());
    throw FatalExit{1};
  }
}

// One whole translation once the names are known. Returns the exit status.
int Translate(const FileNames& f) {
  OpenSource(f.source);
  outputs_created = true;
  std::remove(datfil.c_str());  // stale DATA of a run that ended early
  fout = efopen(f.objfile.c_str(), "w");
  Prologue(f.source);
  ftmp = efopen(f.tmpfile.c_str(), "w");
  ffun = efopen(f.funfile.c_str(), "w");
  MainHead();
  xlatline();
  MainTail();
  AddHeaders();
  if (fileopcount >= 1) InitFilePrc();
  CloseStreams();
  if (errcount == 0) cleanup();
  if (errcount != 0) {
    std::remove(f.objfile.c_str());
  } else if (combine(f.objfile.c_str(), f.tmpfile.c_str(), f.funfile.c_str()) != 0) {
    std::remove(f.objfile.c_str());
    RemoveWorkFiles(f);
    return 1;
  }
  RemoveWorkFiles(f);
  Summary();
  return errcount != 0 ? 1 : 0;
}

}  // namespace

FILE* efopen(const char* fil, const char* mode) {
  FILE* fp = std::fopen(fil, mode);
  if (!fp) {
    std::fprintf(stderr, "\nCan't Open %s\n", fil);
    throw FatalExit{1};
  }
  return fp;
}

void* emalloc(unsigned n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) error(249);
  return p;
}

char* estrdup(const char* s) {
  size_t n = std::strlen(s) + 1;
  char* p = static_cast<char*>(emalloc(static_cast<unsigned>(n)));
  if (p) std::memcpy(p, s, n);
  return p;
}

void append(FILE* fo, FILE* fi) {
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fi)) > 0) std::fwrite(buf, 1, n, fo);
  std::fflush(fo);
}

// End-of-input checks: labels in slot order, then open constructs and DATA.
int cleanup() {
  unsigned saved = lincount;
  for (auto& s : symtab) {
    if (!s.name || (s.type != TOK_LABEL && s.type != TOK_GOSUBLABEL)) continue;
    std::snprintf(word, sizeof word, "%s", s.name);
    lincount = static_cast<unsigned>(std::abs(s.u.ival));
    if (s.u.ival > 0) error(244);
    if (s.u.ival < 0) warning("Label Not Used");
    lincount = saved;
  }
  if (forcount != 0) error(235);
  if (whilecount != 0) error(225);
  if (docount != 0) error(220);
  if (poploop() == LOOP_IF) error(202);
  if (datablkount != 0) {
    FILE* fp = std::fopen(datfil.c_str(), "r");
    if (!fp)
      error(201);
    else
      std::fclose(fp);
  }
  return 0;
}

namespace {
bool AppendFile(FILE* out, const char* name) {
  FILE* in = std::fopen(name, "r");
  if (!in) {
    std::printf("\nCan't Open %s\n", name);
    return false;
  }
  append(out, in);
  std::fclose(in);
  return true;
}
}  // namespace

int combine(const char* filobj, const char* filtmp, const char* filfun) {
  FILE* out = std::fopen(filobj, "a");
  if (!out) {
    std::printf("\nCan't Open %s\n", filobj);
    return -1;
  }
  bool ok = AppendFile(out, filtmp) && AppendFile(out, filfun);
  if (ok) {
    emit(out, "\nint getDataQ()");
    emit(out, "\n{");
    if (datablkount != 0) ok = AppendFile(out, datfil.c_str());
  }
  if (ok) {
    emit(out, "\n  return 0;");
    emit(out, "\n}");
  }
  if (std::fclose(out) != 0 && ok) {
    std::printf("\nCan't Open %s\n", filobj);
    ok = false;
  }
  return ok ? 0 : -1;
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
  if (opts.no_line_comments) NeedSource = 0;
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
