// The translator's driver: command line, file names, the prologue and frame
// of the generated main(), one translation pass, the end-of-input checks, and
// the assembly of the work streams into the final C file. Also efopen/emalloc.
// The files themselves (work streams, the C file's temporary) are files.cpp's.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files.h"
#include "novik.h"

namespace {

struct FileNames {
  std::string source, objfile;
};

// The C file's name ends at the first "." of the argument (a folder's too),
// or of the file's own name when that point starts "./", "../" or a hidden
// folder (see OutputStem).
FileNames DeriveNames(const char* arg) {
  FileNames f;
  f.source = arg;
  bool has_point = false;
  std::string stem = OutputStem(arg, &has_point);
  if (!has_point) f.source += ".bas";
  f.objfile = stem + "c";
  return f;
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The source must never be the file this run replaces.
bool SourceWouldBeLost(const FileNames& f) {
  if (!SameFile(f.source, f.objfile)) return false;
  std::fprintf(stderr, "\nRefusing to translate %s: it would be overwritten by %s\n", f.source.c_str(),
               f.objfile.c_str());
  return true;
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

// Closes the source and the work streams; the C file's stream is the CFile's.
void CloseStreams() {
  fin.close();
  for (FILE** f : {&ffun, &ftmp, &fdat}) {
    if (*f) std::fclose(*f);
    *f = nullptr;
  }
  fout = nullptr;
}

void OpenWorkStreams(const std::string& cfile) {
  for (FILE** f : {&ftmp, &ffun, &fdat}) {
    *f = OpenWorkStream(cfile);
    if (!*f) {
      ReportCantOpen(cfile, errno);
      throw FatalExit{1};
    }
  }
}

// Ends a run that produces no C file: its temporary goes, and so does the
// output of an earlier translation at the C file's name (nothing else).
void Abandon(CFile& c, const FileNames& f) {
  bool begun = c.begun();
  CloseStreams();
  c.Discard();
  if (begun) RemoveEarlierTranslation(f.objfile);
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

// Appends a work stream, from its start, to the C file; the system's reason
// when it cannot be read back.
int AppendStream(FILE* out, FILE* work) {
  std::rewind(work);
  append(out, work);
  return std::ferror(work) ? EIO : 0;
}

// The C file's text after the prologue and declarations: main(), the
// functions, and getDataQ() with the DATA nodes. Reports a failure itself.
bool Assemble(const FileNames& f) {
  int err = 0;
  for (FILE* work : {ftmp, ffun, fdat})
    if (err == 0) err = StreamError(work);
  if (err == 0) err = AppendStream(fout, ftmp);
  if (err == 0) err = AppendStream(fout, ffun);
  if (err == 0) {
    emit(fout, "\nint getDataQ()");
    emit(fout, "\n{");
    if (datablkount != 0) err = AppendStream(fout, fdat);
    emit(fout, "\n  return 0;");
    emit(fout, "\n}");
  }
  if (err != 0) ReportCantOpen(f.objfile, err);
  return err == 0;
}

// One whole translation once the names are known. Returns the exit status.
int Translate(const FileNames& f, CFile& c) {
  OpenSource(f.source);
  if (!c.Begin(f.objfile)) throw FatalExit{1};
  fout = c.stream();
  OpenWorkStreams(f.objfile);
  Prologue(f.source);
  MainHead();
  xlatline();
  MainTail();
  AddHeaders();
  if (fileopcount >= 1) InitFilePrc();
  fin.close();
  if (errcount == 0) cleanup();
  if (errcount == 0 && !Assemble(f)) throw FatalExit{1};
  if (errcount == 0 && !c.Commit()) {
    RemoveEarlierTranslation(f.objfile);
    throw FatalExit{1};
  }
  if (errcount != 0) Abandon(c, f);
  CloseStreams();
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
  if (datablkount != 0 && Datacount == 0) error(201);  // no DATA statement ran
  return 0;
}

int novik_main(int argc, char** argv) {
  ResetState();
  init();
  Banner();
  if (argc < 2) {
    Usage();
    return 1;
  }
  if (argc >= 3 && std::strcmp(argv[2], "-x") == 0) NeedSource = 0;
  FileNames f = DeriveNames(argv[1]);
  if (SourceWouldBeLost(f)) return 1;
  SignalGuard guard;
  CFile c;
  try {
    return Translate(f, c);
  } catch (const FatalExit& e) {
    Abandon(c, f);
    return e.status;
  }
}
