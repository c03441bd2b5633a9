// Library code from LIB.DAT: the first request of a builtin copies its C entry
// into the .fun stream, writes its declarations and macros to the C file and
// requests the entries it depends on, as its row of the builtin table says.
// Other files call libcode(); copycode(), num2str() and LibPath() (where the
// library file is found) are its helpers, public for the tests.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "emit/emit.h"
#include "lexer/lexer.h"
#include "runtime/runtime.h"

namespace {

constexpr int kHeaderMax = 5;   // digits of an id in an entry header
constexpr int kMark = 0xFF;     // byte that opens and closes a header

int NeedCode(const char* fn);

// Runs one row; -1 as soon as a dependency fails (later steps are dropped).
int RunSteps(const BuiltinDef& b, const char* fn) {
  for (const LibStep& st : b.steps) {
    switch (st.act) {
      case LibAct::None:
        return 0;
      case LibAct::Decl:
        emit(out.fout, "\ndouble %s();", fn);
        break;
      case LibAct::Line:
        emit(out.fout, "%s", st.text);
        break;
      case LibAct::Need:
        if (NeedCode(st.text) < 0) return -1;
        break;
      case LibAct::Time:
        ++headers.timehcount;
        break;
      case LibAct::Files:
        IncludeFilInit();
        break;
    }
  }
  return 0;
}

// Moves past the next header that equals `s` (0xFF, digits, 0xFF). Returns 0
// when found (the stream then stands at the entry's body), else the error to
// report: E_NOT_IMPLEMENTED when the file ends first, E_LIBRARY_CORRUPT for a
// header longer than five characters. Bodies of other entries are skipped on
// the way, so the search reads the file once.
int FindEntry(FILE* lib, const char* s) {
  for (;;) {
    int c;
    while ((c = std::getc(lib)) != EOF && c != kMark) {
    }
    if (c == EOF) return E_NOT_IMPLEMENTED;
    std::string header(1, static_cast<char>(kMark));
    while ((c = std::getc(lib)) != EOF && c != kMark) {
      if (header.size() > kHeaderMax) return E_LIBRARY_CORRUPT;
      header += static_cast<char>(c);
    }
    if (c == EOF) return E_NOT_IMPLEMENTED;
    header += static_cast<char>(kMark);
    if (header == s) return 0;
  }
}

// Copies the body up to the next header or the end of the file.
void CopyBody(FILE* lib) {
  int c;
  while ((c = std::getc(lib)) != EOF && c != kMark) std::putc(c, out.ffun);
}

bool FileExists(const std::string& name) {
  struct stat st;
  return stat(name.c_str(), &st) == 0;
}

// The canonical form of a path; empty when it cannot be resolved.
std::string RealPath(const char* path) {
  char* r = realpath(path, nullptr);
  if (r == nullptr) return "";
  std::string s = r;
  std::free(r);
  return s;
}

// The folder of the running executable, symbolic links resolved; empty where
// /proc/self/exe is not available.
std::string ExecutableDir() {
  std::string exe = RealPath("/proc/self/exe");
  size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : exe.substr(0, slash);
}

// ABS as another builtin's row asks for it (COS, EXP, SIN, SQR): those
// programs have always received the macro, and none of their code calls it.
// A program that calls ABS itself gets the function instead: its first call
// replaces a macro written earlier (#undef), and a later row's request finds
// the function there and writes nothing. The state lives in the builtin's id:
// -1 nothing written, kAbsMacro the macro alone, 1 the function.
constexpr int kAbsId = 1;
constexpr int kAbsMacro = BUILTIN_COUNT + kAbsId;
constexpr const char* kAbsMacroText = "\n#define ABS(x)   (((x) < 0.0) ? -(x) : (x))";

int AbsSlot() {
  int slot = lookup("ABS");
  return (slot >= 0 && symtab[slot].type == TOK_BUILTIN) ? slot : -1;
}

int NeedCode(const char* fn) {
  int slot = std::strcmp(fn, "ABS") == 0 ? AbsSlot() : -1;
  if (slot < 0) return libcode(fn);
  if (symtab[slot].u.ival == -kAbsId) {
    emit(out.fout, "%s", kAbsMacroText);
    symtab[slot].u.ival = kAbsMacro;
  }
  return 0;
}

// Before the function ABS: a macro of an earlier row request goes.
void DropAbsMacro(int slot) {
  if (symtab[slot].u.ival != kAbsMacro) return;
  emit(out.fout, "\n#undef ABS");
  symtab[slot].u.ival = -kAbsId;
}

}  // namespace

// Decimal digits of i, most significant first, no leading zeros.
void num2str(int i, char* s) {
  char rev[16];
  int n = 0;
  unsigned v = i < 0 ? 0u : static_cast<unsigned>(i);
  do {
    rev[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (n > 0) *s++ = rev[--n];
  *s = '\0';
}

// The first of these that exists: LIB.DAT of the current folder, the file
// named by NOVIK_LIB (taken as given, so a wrong setting is reported by its
// name), the library installed beside the executable (<prefix>/bin/novik reads
// <prefix>/share/novik/LIB.DAT), and the source tree's data/LIB.DAT when the
// executable is the one in its build folder. Else "LIB.DAT", so that the
// error names the file that is missing.
std::string LibPath() {
  if (FileExists("LIB.DAT")) return "LIB.DAT";
  const char* env = std::getenv("NOVIK_LIB");
  if (env != nullptr && env[0] != '\0') return env;
  std::string exe_dir = ExecutableDir();
  if (!exe_dir.empty()) {
    std::string installed = exe_dir + "/../share/novik/LIB.DAT";
    if (FileExists(installed)) return installed;
#if defined(NOVIK_BUILD_TREE) && defined(NOVIK_SOURCE_TREE)
    std::string in_tree = std::string(NOVIK_SOURCE_TREE) + "/data/LIB.DAT";
    if (exe_dir == RealPath(NOVIK_BUILD_TREE) && FileExists(in_tree)) return in_tree;
#endif
  }
  return "LIB.DAT";
}

// The library file is opened anew for every entry: entries are few and a
// program copies each at most once.
int copycode(const char* s) {
  std::string path = LibPath();
  FILE* lib = efopen(path.c_str(), "r");
  int err = FindEntry(lib, s);
  if (err == 0) CopyBody(lib);
  std::fclose(lib);
  if (err == 0) return 0;
  error(err);
  if (diag.explain) std::fprintf(stderr, "\n    hint: the library file read was %s", path.c_str());
  return -1;
}

// The sign of a builtin's id records whether its code is in the program: it
// turns positive on the first request, even when that request then fails, so
// a missing entry is reported once.
int libcode(const char* fn, int hint) {
  int slot = LookupHint(fn, hint);
  if (slot >= 0 && std::strcmp(fn, "ABS") == 0 && slot == AbsSlot()) DropAbsMacro(slot);
  bool builtin = slot >= 0 && symtab[slot].type == TOK_BUILTIN && symtab[slot].u.ival >= -BUILTIN_COUNT;
  if (!builtin) return error(E_INVALID_BUILTIN);
  if (symtab[slot].u.ival >= 0) return 0;
  int id = -symtab[slot].u.ival;
  symtab[slot].u.ival = id;
  char header[kHeaderMax + 3];
  header[0] = static_cast<char>(kMark);
  num2str(id, header + 1);
  std::strcat(header, "\xFF");
  const BuiltinDef& b = kBuiltinTable[id - 1];
  if (b.entry && copycode(header) < 0) return -1;
  return RunSteps(b, fn);
}
