// Library code from LIB.DAT: the first request of a builtin copies its C entry
// into the .fun stream, writes its declarations and macros to the C file and
// requests the entries it depends on. Other files call libcode(); copycode(),
// num2str() and LibPath() are its helpers, public for the tests.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "novik.h"

namespace {

constexpr int kLastId = 49;     // builtin ids run 1..49
constexpr int kHeaderMax = 5;   // digits of an id in an entry header
constexpr int kMark = 0xFF;     // byte that opens and closes a header

// What the first request of a builtin does after its entry was copied.
enum class Act {
  None,   // end of the row
  Decl,   // "\ndouble %s();" with the builtin's name
  Line,   // a fixed line of declaration or macro
  Need,   // request another builtin (a dependency)
  Time,   // the program needs time.h
  Files,  // the program needs the file table
};

struct Step {
  Act act;
  const char* text;
};

// One row per builtin id, in the order of the steps. Keep in step with the
// builtin ids installed by init().
const Step kSteps[kLastId + 1][4] = {
    /* 0 unused */ {},
    /* 1 ABS */ {{Act::Decl, nullptr}},
    /* 2 ATN */ {{Act::Need, "SQR"}, {Act::Decl, nullptr}},
    /* 3 COS */ {{Act::Decl, nullptr}, {Act::Need, "ABS"}},
    /* 4 EXP */ {{Act::Decl, nullptr}, {Act::Need, "ABS"}},
    /* 5 INT */ {{Act::Decl, nullptr}},
    /* 6 LOG */ {{Act::Decl, nullptr}, {Act::Line, "\n#define LN2       0.693147180559945309417"}},
    /* 7 LOG10 */
    {{Act::Line, "\n#define LN10   2.30258509299404568402"}, {Act::Decl, nullptr}, {Act::Need, "LOG"}},
    /* 8 RND */ {{Act::Decl, nullptr}},
    /* 9 SGN */ {{Act::Decl, nullptr}},
    /* 10 SIN */ {{Act::Decl, nullptr}, {Act::Need, "ABS"}},
    /* 11 SQR */ {{Act::Decl, nullptr}, {Act::Need, "ABS"}},
    /* 12 TAN */ {{Act::Decl, nullptr}},
    /* 13 ASC */ {{Act::Decl, nullptr}},
    /* 14 CHR$ */ {{Act::Line, "\nchar *CHR_();"}},
    /* 15 LEFT$ */ {{Act::Line, "\nchar *LEFT_();"}},
    /* 16 MID$ */ {{Act::Line, "\nchar *MID_();"}},
    /* 17 RIGHT$ */ {{Act::Line, "\nchar *RIGHT_();"}},
    /* 18 SPACE$ */ {{Act::Line, "\nchar *SPACE_();"}},
    /* 19 STR$ */
    {{Act::Line, "\n#define MAXFLOAT  2.1E+9"},
     {Act::Line, "\n#define MINFLOAT  2.1E-9"},
     {Act::Line, "\nchar *STR_();"}},
    /* 20 LEN */ {},
    /* 21 VAL */ {{Act::Decl, nullptr}, {Act::Need, "str2num"}},
    /* 22 getstr */ {},
    /* 23 getnum */ {{Act::Decl, nullptr}},
    /* 24 idiv */ {{Act::Decl, nullptr}, {Act::Line, "\ndouble mod();"}},
    /* 25 power */ {{Act::Decl, nullptr}, {Act::Need, "EXP"}, {Act::Need, "LOG"}},
    /* 26 CINT */ {{Act::Decl, nullptr}},
    /* 27 FIX */ {{Act::Decl, nullptr}},
    /* 28 SIND */ {{Act::Decl, nullptr}, {Act::Need, "SIN"}},
    /* 29 COSD */ {{Act::Decl, nullptr}, {Act::Need, "COS"}},
    /* 30 str2num */ {{Act::Decl, nullptr}},
    /* 31 LTRIM$ */ {{Act::Line, "\nchar *LTRIM_();"}},
    /* 32 RTRIM$ */ {{Act::Line, "\nchar *RTRIM_();"}},
    /* 33 LCASE$ */ {{Act::Line, "\nchar *LCASE_();"}},
    /* 34 UCASE$ */ {{Act::Line, "\nchar *UCASE_();"}},
    /* 35 TRIM$ */ {{Act::Line, "\nchar *TRIM_();"}},
    /* 36 TAND */ {{Act::Decl, nullptr}, {Act::Need, "TAN"}},
    /* 37 getline */ {},
    /* 38 HEX$ */ {{Act::Line, "\nchar *HEX_();"}},
    /* 39 OCT$ */ {{Act::Line, "\nchar *OCT_();"}},
    /* 40 ENVIRON$ */ {{Act::Line, "\nchar *EnvN_();"}, {Act::Line, "\nchar *EnvS_();"}},
    /* 41 STRING$ */ {{Act::Line, "\nchar *STRING_();"}},
    /* 42 INSTR */ {},
    /* 43 DOW */ {{Act::Decl, nullptr}},
    /* 44 DATE$ */ {{Act::Line, "\nchar *DATE_();"}, {Act::Time, nullptr}},
    /* 45 TIME$ */ {{Act::Line, "\nchar *TIME_();"}, {Act::Time, nullptr}},
    /* 46 TIMER */ {{Act::Line, "\ndouble TIMER();"}, {Act::Time, nullptr}},
    /* 47 EOF */ {{Act::Files, nullptr}},
    /* 48 LOF */ {{Act::Line, "\ndouble LOF();"}, {Act::Files, nullptr}},
    /* 49 FREEFILE */ {{Act::Decl, nullptr}},
};
static_assert(sizeof kSteps / sizeof kSteps[0] == kLastId + 1, "one row per builtin id");

int NeedCode(const char* fn);

// Runs one row; -1 as soon as a dependency fails (later steps are dropped).
int RunSteps(int id, const char* fn) {
  for (const Step& st : kSteps[id]) {
    switch (st.act) {
      case Act::None:
        return 0;
      case Act::Decl:
        emit(fout, "\ndouble %s();", fn);
        break;
      case Act::Line:
        emit(fout, "%s", st.text);
        break;
      case Act::Need:
        if (NeedCode(st.text) < 0) return -1;
        break;
      case Act::Time:
        ++timehcount;
        break;
      case Act::Files:
        IncludeFilInit();
        break;
    }
  }
  return 0;
}

// Moves past the next header that equals `s` (0xFF, digits, 0xFF). Returns 0
// when found (the stream then stands at the entry's body), else the number of
// the error to report: 24 when the file ends first, 222 for a header longer
// than five characters. Bodies of other entries are skipped on the way, so the
// search reads the file once.
int FindEntry(FILE* lib, const char* s) {
  for (;;) {
    int c;
    while ((c = std::getc(lib)) != EOF && c != kMark) {
    }
    if (c == EOF) return 24;
    std::string header(1, static_cast<char>(kMark));
    while ((c = std::getc(lib)) != EOF && c != kMark) {
      if (header.size() > kHeaderMax) return 222;
      header += static_cast<char>(c);
    }
    if (c == EOF) return 24;
    header += static_cast<char>(kMark);
    if (header == s) return 0;
  }
}

// Copies the body up to the next header or the end of the file.
void CopyBody(FILE* lib) {
  int c;
  while ((c = std::getc(lib)) != EOF && c != kMark) std::putc(c, ffun);
}

// ABS as another builtin's row asks for it (COS, EXP, SIN, SQR): those
// programs have always received the macro, and none of their code calls it.
// A program that calls ABS itself gets the function instead: its first call
// replaces a macro written earlier (#undef), and a later row's request finds
// the function there and writes nothing. The state lives in the builtin's id:
// -1 nothing written, kAbsMacro the macro alone, 1 the function.
constexpr int kAbsId = 1;
constexpr int kAbsMacro = kLastId + kAbsId;
constexpr const char* kAbsMacroText = "\n#define ABS(x)   (((x) < 0.0) ? -(x) : (x))";

int AbsSlot() {
  int slot = lookup("ABS");
  return (slot >= 0 && symtab[slot].type == TOK_BUILTIN) ? slot : -1;
}

int NeedCode(const char* fn) {
  int slot = std::strcmp(fn, "ABS") == 0 ? AbsSlot() : -1;
  if (slot < 0) return libcode(fn);
  if (symtab[slot].u.ival == -kAbsId) {
    emit(fout, "%s", kAbsMacroText);
    symtab[slot].u.ival = kAbsMacro;
  }
  return 0;
}

// Before the function ABS: a macro of an earlier row request goes.
void DropAbsMacro(int slot) {
  if (symtab[slot].u.ival != kAbsMacro) return;
  emit(fout, "\n#undef ABS");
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

// LIB.DAT of the current folder wins; NOVIK_LIB names an installed copy.
std::string LibPath() {
  struct stat st;
  if (stat("LIB.DAT", &st) == 0) return "LIB.DAT";
  const char* env = std::getenv("NOVIK_LIB");
  if (env != nullptr && env[0] != '\0') return env;
  return "LIB.DAT";
}

// The library file is opened anew for every entry: entries are few and a
// program copies each at most once.
int copycode(const char* s) {
  FILE* lib = efopen(LibPath().c_str(), "r");
  int err = FindEntry(lib, s);
  if (err == 0) CopyBody(lib);
  std::fclose(lib);
  if (err != 0) {
    error(err);
    return -1;
  }
  return 0;
}

// The sign of a builtin's id records whether its code is in the program: it
// turns positive on the first request, even when that request then fails, so
// a missing entry is reported once.
int libcode(const char* fn) {
  int slot = lookup(fn);
  if (slot >= 0 && slot == AbsSlot()) DropAbsMacro(slot);
  if (slot < 0 || symtab[slot].type != TOK_BUILTIN || symtab[slot].u.ival < -kLastId) {
    error(237);
    return -1;
  }
  if (symtab[slot].u.ival >= 0) return 0;
  int id = -symtab[slot].u.ival;
  symtab[slot].u.ival = id;
  char header[kHeaderMax + 3];
  header[0] = static_cast<char>(kMark);
  num2str(id, header + 1);
  std::strcat(header, "\xFF");
  if (copycode(header) < 0) return -1;
  return RunSteps(id, fn);
}
