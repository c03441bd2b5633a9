// The translator's driver: command line, file names, the prologue and frame
// of the generated main(), one translation pass, the end-of-input checks, and
// the assembly of the work streams into the final C file, and ResetState(),
// which puts every layer back to its start so that one process can run
// several translations (the tests and the fuzzer do).
// The files themselves (work streams, the C file's temporary) are files.cpp's.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "diag/explain.h"
#include "driver/driver.h"
#include "driver/files.h"
#include "driver/linedir.h"
#include "driver/modern.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/checks.h"
#include "dialect.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

const Dialect* dialect = &kStructured;  // chosen once, by ApplyOptions()

struct FileNames {
  std::string source, objfile;
  // A device or pipe named as the C file (-o /dev/null): the C is written in
  // the run's folder and copied into it at the end, as a rename over it
  // would put a plain file in its place.
  std::string deliver;
  std::string shown;     // the source's name in the C file (the argument, or <stdin>)
  std::string linefile;  // with -g: the BASIC file's name in the #line directives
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
  f.shown = f.source;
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

// Where the banner, the usage text and the summary go: the standard output,
// or the standard error when the C goes to the standard output; nowhere for
// the banner and summary with -q.
FILE* info = stdout;
bool quiet = false;

void Banner() {
  if (quiet) return;
  std::fprintf(info, "\n***********************************************");
  std::fprintf(info, "\nNOVIK : Basic Language to C Language Translator");
  std::fprintf(info, "\n          Version 1.0");
  std::fprintf(info, "\n   Structured BASIC in, portable C out");
  std::fprintf(info, "\n   Written by the NOVIK developers");
  std::fprintf(info, "\n***********************************************");
  std::fflush(info);  // before any report on a terminal's other stream
}

void Usage() {
  std::fprintf(info, "\nUsage: %s file [option]\n\n", "NOVIK");
  std::fprintf(info, "        Where file - Basic source file\n");
  std::fprintf(info, "        option: -x - Exclude Source Line Number Info\n");
  std::fprintf(info, "        On output - the translated file.c will be produced\n");
}

// Whether C joins the next line to `text`: it ends in a backslash (or the
// trigraph ??/ that stands for one), blanks after it aside.
bool EndsInSplice(const std::string& text) {
  size_t n = text.find_last_not_of(" \t\f\v");
  if (n == std::string::npos) return false;
  return text[n] == '\\' || (n >= 2 && text.compare(n - 2, 3, "?\?/") == 0);
}

// The source name inside a C comment: "*/" would end the comment early, and
// so would "*" and "/" that a backslash and a line end between them join
// into one (C splices such lines first): that line end is written as a blank.
std::string CommentSafe(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    bool line_end = s[i] == '\n' || s[i] == '\r';
    out += line_end && EndsInSplice(out) ? ' ' : s[i];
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
  dialect->main_head();
  emit(out.ftmp, "\n%sgetDataQ();", out.indent);
}

void MainTail() {
  dialect->main_tail();
  emit(out.ftmp, "\n%sreturn 0;", out.indent);
  ReturnDispatch();
  DeIndent();
  emit(out.ftmp, "\n%s} /*End of main*/", out.indent);
  emit(out.ftmp, "\n/************************************************/");
  emit(out.ftmp, "\n/*  CODE FOR LIBRARY AND USER DEFINED FUNCTIONS */");
  emit(out.ftmp, "\n/************************************************/");
}

// Closes the source and the work streams; the C file's stream is the CFile's.
void CloseStreams() {
  lexer.fin.close();
  for (FILE** f : {&out.ffun, &out.ftmp, &out.fdat}) {
    if (*f) std::fclose(*f);
    *f = nullptr;
  }
  out.fout = nullptr;
}

void OpenWorkStreams(const std::string& cfile) {
  for (FILE** f : {&out.ftmp, &out.ffun, &out.fdat}) {
    *f = OpenWorkStream(cfile);
    if (!*f) {
      ReportCantOpen(cfile, errno);
      throw FatalExit{1};
    }
    BigBuffer(*f);
  }
}

// With --std: the C is rewritten for that standard (modern.h).
bool modern = false;

// With -g or --std the declarations went to a work stream of their own.
void CloseDeclarationStream() {
  if ((out.LineMarks || modern) && out.fout) std::fclose(out.fout);
  out.fout = nullptr;
}

// Ends a run that produces no C file: its temporary goes, and so does the
// output of an earlier translation at the C file's name (nothing else).
void Abandon(CFile& c, const FileNames& f) {
  bool begun = c.begun();
  CloseDeclarationStream();
  CloseStreams();
  c.Discard();
  if (begun) RemoveEarlierTranslation(f.objfile);
}

void Summary() {
  EndReportLine();
  if (quiet) return;
  std::fprintf(info, "\n%u line(s) processed", lexer.lincount);
  std::fprintf(info, "\n%u  error(s) found", diag.errcount);
  std::fprintf(info, "\n%u warning(s) issued\n", diag.wrncount);
}

bool IsDirectory(const std::string& name) {
  struct stat st;
  return stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void OpenSource(const std::string& name, const std::string& shown) {
  if (IsDirectory(name) || !lexer.fin.open(name.c_str())) {
    std::fprintf(stderr, "\nCan't Open %s\n", name.c_str());
    throw FatalExit{1};
  }
  // GW-BASIC's own SAVE writes its tokens, starting with the byte 0xFF.
  if (lexer.fin.first() == 0xFF) {
    std::fprintf(stderr,
                 "\n%s is a tokenised GW-BASIC file, not text: in GW-BASIC, LOAD it and save it as text"
                 " with SAVE \"name\",A\n",
                 shown.c_str());
    throw FatalExit{1};
  }
}

// Appends a work stream, from its start, to the C file; the system's reason
// when it cannot be read back.
int AppendStream(FILE* cfile, FILE* work) {
  std::rewind(work);
  append(cfile, work);
  return std::ferror(work) ? EIO : 0;
}

// The C file's text after the prologue and declarations: main(), the
// functions, and getDataQ() with the DATA nodes. Reports a failure itself.
bool Assemble(const FileNames& f) {
  int err = 0;
  for (FILE* work : {out.ftmp, out.ffun, out.fdat})
    if (err == 0) err = StreamError(work);
  if (err == 0) err = AppendStream(out.fout, out.ftmp);
  if (err == 0) err = AppendStream(out.fout, out.ffun);
  if (err == 0) {
    emit(out.fout, "\nint getDataQ()");
    emit(out.fout, "\n{");
    if (dataq.datablkount != 0) err = AppendStream(out.fout, out.fdat);
    emit(out.fout, "\n  return 0;");
    emit(out.fout, "\n}");
  }
  if (err != 0) ReportCantOpen(f.objfile, err);
  return err == 0;
}

// With -g or --std the C text is assembled in a work stream of its own
// first; this copies it into the C file, rewritten for the standard chosen
// and with the line marks made #line directives.
bool WriteFinalText(const FileNames& f, CFile& c) {
  int err = StreamError(out.fout);
  FILE* text = out.fout;
  FILE* rewritten = nullptr;
  if (err == 0 && modern) {
    rewritten = out.LineMarks ? OpenWorkStream(f.objfile) : c.stream();
    if (!rewritten) err = errno;
    if (err == 0) err = WriteModernC(text, rewritten);
    if (err == 0) err = StreamError(rewritten);
    text = rewritten;
  }
  if (err == 0 && out.LineMarks) err = WriteLineDirectives(text, c.stream(), f.linefile, f.objfile);
  if (rewritten && rewritten != c.stream()) std::fclose(rewritten);
  if (err != 0) ReportCantOpen(f.objfile, err);
  return err == 0;
}

// The stream the prologue and declarations go to: the C file itself, or with
// -g or --std a work stream that WriteFinalText() copies.
FILE* DeclarationStream(const FileNames& f, CFile& c) {
  if (!out.LineMarks && !modern) return c.stream();
  FILE* work = OpenWorkStream(f.objfile);
  if (!work) {
    ReportCantOpen(f.objfile, errno);
    throw FatalExit{1};
  }
  BigBuffer(work);
  return work;
}

// One whole translation once the names are known. Returns the exit status.
int Translate(const FileNames& f, CFile& c) {
  OpenSource(f.source, f.shown);
  dialect->prescan(f.source.c_str());
  if (!c.Begin(f.objfile)) throw FatalExit{1};
  BigBuffer(c.stream());
  out.fout = DeclarationStream(f, c);
  OpenWorkStreams(f.objfile);
  Prologue(f.shown);
  MainHead();
  xlatline();
  EmitCodeMark(out.ftmp);
  MainTail();
  AddHeaders();
  ChecksPrc();
  if (headers.fileopcount >= 1) InitFilePrc();
  lexer.fin.close();
  if (diag.errcount == 0) cleanup();
  if (diag.errcount == 0) DataFinish();
  if (diag.errcount == 0 && !Assemble(f)) throw FatalExit{1};
  if (diag.errcount == 0 && (out.LineMarks || modern) && !WriteFinalText(f, c)) throw FatalExit{1};
  if (diag.errcount == 0 && !c.Commit()) {
    RemoveEarlierTranslation(f.objfile);
    throw FatalExit{1};
  }
  if (diag.errcount != 0) Abandon(c, f);
  CloseDeclarationStream();
  CloseStreams();
  if (diag.errcount != 0 && diag.explain) dialect->explain_failure(f.source.c_str());
  Summary();
  return diag.errcount != 0 ? 1 : 0;
}

}  // namespace

int cleanup() {
  for (const symbol& s : SymbolSlots()) {
    if (!s.name || (s.type != TOK_LABEL && s.type != TOK_GOSUBLABEL)) continue;
    auto line = static_cast<unsigned>(std::abs(s.u.ival));
    if (s.u.ival > 0) ErrorAt(line, E_LABEL_NOT_DEFINED, s.name);
    if (s.u.ival < 0 && dialect->warn_unused_labels) WarningAt(line, "Label Not Used", s.name);
  }
  dialect->finish();
  struct Open {
    bool open;
    int error, marker;
    const char *opened, *closing;
  };
  const Open blocks[] = {
      {loops.forcount != 0, E_FOR_WITHOUT_NEXT, LOOP_FOR, "FOR", "NEXT"},
      {loops.whilecount != 0, E_WHILE_WITHOUT_WEND, LOOP_WHILE, "WHILE", "WEND"},
      {loops.docount != 0, E_DO_WITHOUT_LOOP, LOOP_DO, "DO", "LOOP"},
  };
  for (const Open& b : blocks) {
    if (!b.open) continue;
    error(b.error);
    unsigned line = b.marker == LOOP_DO ? std::max(OpenLine(LOOP_DO), OpenLine(LOOP_DOCOND)) : OpenLine(b.marker);
    if (diag.explain) ExplainOpenBlock(b.opened, line, b.closing);
  }
  unsigned if_line = OpenLine(LOOP_IF);
  if (poploop() == LOOP_IF) {
    error(E_IF_WITHOUT_ENDIF);
    if (diag.explain) ExplainOpenBlock("IF", if_line, "END IF");
  }
  if (dataq.datablkount != 0 && dataq.Datacount == 0) error(E_READ_WITHOUT_DATA);  // no DATA statement ran
  return 0;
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
  ResetChecks();
  dialect = &kStructured;
  UseDialect(kStructured);
}

namespace {

// The C goes to the standard output: "-o -", or "-" as the file without -o.
bool CToStandardOutput(const Options& opts) {
  return opts.output == "-" || (opts.file == "-" && opts.output.empty());
}

// The names of the run's files: the source and the C file as the command
// line gives them, or in the run's private folder for the standard input and
// output. Reports a failure itself (false).
bool ChooseNames(const Options& opts, TempFolder& work, FileNames& f) {
  bool from_stdin = opts.file == "-";
  bool to_stdout = CToStandardOutput(opts);
  f = DeriveNames(opts.file.c_str());
  if (!to_stdout && !opts.output.empty()) f.objfile = opts.output;
  if (!to_stdout && IsDeviceOrPipe(f.objfile)) f.deliver = f.objfile;
  if ((from_stdin || to_stdout || !f.deliver.empty()) && !work.Make()) {
    ReportCantOpen("a temporary folder", errno);
    return false;
  }
  if (from_stdin) {
    f.source = work.file("stdin.bas");
    f.shown = "<stdin>";
    if (int err = CopyToFile(stdin, f.source)) {
      ReportCantOpen("the standard input", err);
      return false;
    }
  }
  if (to_stdout || !f.deliver.empty()) f.objfile = work.file("out.c");
  f.linefile = opts.line_file.empty() ? f.shown : opts.line_file;
  return true;
}

void ApplyOptions(const Options& opts) {
  modern = !opts.standard.empty();
  if (opts.no_line_comments) out.NeedSource = 0;
  if (opts.line_directives) out.LineMarks = 1;
  checks.on = opts.checks;
  dialect = opts.classic ? &kClassic : &kStructured;
  UseDialect(*dialect);
  returns.fast_option = opts.fast_gosub;
  dialect->install();
  diag.explain = opts.explain || isatty(2);
  diag.gnu = opts.diagnostics == "gnu" || (opts.diagnostics.empty() && opts.explain && isatty(2));
  lexer.fin.RecordLines(diag.explain || diag.gnu);
}

// A translation bound for the standard output, or for a device or pipe, is
// copied there once it is whole; a failed one writes nothing there.
int Deliver(const Options& opts, const FileNames& f, int status) {
  if (status != 0) return status;
  bool to_stdout = CToStandardOutput(opts);
  if (!to_stdout && f.deliver.empty()) return 0;
  FILE* to = to_stdout ? stdout : std::fopen(f.deliver.c_str(), "w");
  int err = to ? CopyFromFile(f.objfile, to) : errno;
  if (to && !to_stdout && std::fclose(to) != 0 && err == 0) err = errno;
  if (err == 0) return 0;
  ReportCantOpen(to_stdout ? "the standard output" : f.deliver, err);
  return 1;
}

}  // namespace

int novik_main(int argc, char** argv) {
  ResetState();
  init();
  Options opts = ParseOptions(argc, argv);
  if (opts.action == Options::kUsageError) return 1;
  if (opts.action != Options::kTranslate) return ShowInfo(opts);
  if (!opts.diagnostics.empty() && opts.diagnostics != "gnu" && opts.diagnostics != "novik") {
    std::fprintf(stderr, "novik: --diagnostics=%s: the forms are gnu and novik\n", opts.diagnostics.c_str());
    return 1;
  }
  if (opts.standard_given && !KnownStandard(opts.standard)) {
    std::fprintf(stderr, "novik: --std=%s: the standards are c99, c11, c17 and c23\n", opts.standard.c_str());
    return 1;
  }
  info = CToStandardOutput(opts) ? stderr : stdout;
  quiet = opts.quiet;
  Banner();
  if (!opts.has_file) {
    Usage();
    return 1;
  }
  ApplyOptions(opts);
  TempFolder work;
  FileNames f;
  if (!ChooseNames(opts, work, f)) return 1;
  diag.file = f.linefile.c_str();  // the gnu reports name the file as the #line directives do
  if (SourceWouldBeLost(f)) return 1;
  SignalGuard guard;
  CFile c;
  int status;
  try {
    status = Translate(f, c);
  } catch (const FatalExit& e) {
    Abandon(c, f);
    status = e.status;
  }
  return Deliver(opts, f, status);
}
