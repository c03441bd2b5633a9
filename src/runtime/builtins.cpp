// The builtin table: one row per builtin id, in id order. A row says how a
// call is checked and built (argument kind, builder, whether the name may
// stand alone, the bound of an int result) and what its first request adds
// to the program (its LIB.DAT entry and the steps after it). The order fixes
// the ids and the symbol-table slots of the names: keep it.
#include "runtime/runtime.h"

#include <cstdlib>
#include <cstring>

#include "lexer/lexer.h"

namespace {

constexpr BuiltinArg kNum = BuiltinArg::Number;
constexpr BuiltinArg kStr = BuiltinArg::String;
constexpr BuiltinArg kList = BuiltinArg::ByBuilder;
constexpr LibStep kDecl = {LibAct::Decl, nullptr};
constexpr LibStep kTime = {LibAct::Time, nullptr};
constexpr LibStep kFiles = {LibAct::Files, nullptr};

constexpr LibStep Line(const char* text) { return {LibAct::Line, text}; }
constexpr LibStep Need(const char* name) { return {LibAct::Need, name}; }

constexpr double kMaxLen = 255.0;  // a string holds at most MAXSTRLEN characters

}  // namespace

// name, argument, int bound, bare, builder, LIB.DAT entry, steps
const BuiltinDef kBuiltinTable[] = {  // the declared size checks the count
    // ABS and SGN have prototypes: RANDOMIZE passes its value without a cast.
    /* 1 */ {"ABS", kNum, 0.0, false, Build::Single, true, {Line("\ndouble ABS(double);")}},
    /* 2 */ {"ATN", kNum, 0.0, false, Build::Single, true, {Need("SQR"), kDecl}},
    /* 3 */ {"COS", kNum, 0.0, false, Build::Single, true, {kDecl, Need("ABS")}},
    /* 4 */ {"EXP", kNum, 0.0, false, Build::Single, true, {kDecl, Need("ABS")}},
    /* 5 */ {"INT", kNum, 0.0, false, Build::Single, true, {kDecl}},
    /* 6 */ {"LOG", kNum, 0.0, false, Build::Single, true,
             {kDecl, Line("\n#define LN2       0.693147180559945309417")}},
    /* 7 */ {"LOG10", kNum, 0.0, false, Build::Single, true,
             {Line("\n#define LN10   2.30258509299404568402"), kDecl, Need("LOG")}},
    /* 8 */ {"RND", kNum, 0.0, true, Build::Single, true, {kDecl}},
    /* 9 */ {"SGN", kNum, 1.0, false, Build::Single, true, {Line("\ndouble SGN(double);")}},
    /* 10 */ {"SIN", kNum, 0.0, false, Build::Single, true, {kDecl, Need("ABS")}},
    /* 11 */ {"SQR", kNum, 0.0, false, Build::Single, true, {kDecl, Need("ABS")}},
    /* 12 */ {"TAN", kNum, 0.0, false, Build::Single, true, {kDecl}},
    /* 13 */ {"ASC", kStr, 0.0, false, Build::Single, true, {kDecl}},
    /* 14 */ {"CHR$", kNum, 0.0, false, Build::Single, true, {Line("\nchar *CHR_();")}},
    /* 15 */ {"LEFT$", kList, 0.0, false, Build::LeftRight, true, {Line("\nchar *LEFT_();")}},
    /* 16 */ {"MID$", kList, 0.0, false, Build::Mid, true, {Line("\nchar *MID_();")}},
    /* 17 */ {"RIGHT$", kList, 0.0, false, Build::LeftRight, true, {Line("\nchar *RIGHT_();")}},
    /* 18 */ {"SPACE$", kNum, 0.0, false, Build::Single, true, {Line("\nchar *SPACE_();")}},
    /* 19 */ {"STR$", kNum, 0.0, false, Build::Single, true,
              {Line("\n#define MAXFLOAT  2.1E+9"), Line("\n#define MINFLOAT  2.1E-9"),
               Line("\nchar *STR_();")}},
    /* 20 */ {"LEN", kStr, kMaxLen, false, Build::Single, true, {}},
    /* 21 */ {"VAL", kStr, 0.0, false, Build::Single, true, {kDecl, Need("str2num")}},
    /* 22 */ {"getstr", kNum, 0.0, false, Build::Single, true, {}},
    /* 23 */ {"getnum", kNum, 0.0, false, Build::Single, true, {kDecl}},
    /* 24 */ {"idiv", kNum, 0.0, false, Build::Single, true, {kDecl, Line("\ndouble mod();")}},
    /* 25 */ {"power", kNum, 0.0, false, Build::Single, true, {kDecl, Need("EXP"), Need("LOG")}},
    /* 26 */ {"CINT", kNum, 0.0, false, Build::Single, true, {kDecl}},
    /* 27 */ {"FIX", kNum, 0.0, false, Build::Single, true, {kDecl}},
    /* 28 */ {"SIND", kNum, 0.0, false, Build::Single, true, {kDecl, Need("SIN")}},
    /* 29 */ {"COSD", kNum, 0.0, false, Build::Single, true, {kDecl, Need("COS")}},
    /* 30 */ {"str2num", kNum, 0.0, false, Build::Single, true, {kDecl}},
    /* 31 */ {"LTRIM$", kStr, 0.0, false, Build::Single, true, {Line("\nchar *LTRIM_();")}},
    /* 32 */ {"RTRIM$", kStr, 0.0, false, Build::Single, true, {Line("\nchar *RTRIM_();")}},
    /* 33 */ {"LCASE$", kStr, 0.0, false, Build::Single, true, {Line("\nchar *LCASE_();")}},
    /* 34 */ {"UCASE$", kStr, 0.0, false, Build::Single, true, {Line("\nchar *UCASE_();")}},
    /* 35 */ {"TRIM$", kStr, 0.0, false, Build::Single, true, {Line("\nchar *TRIM_();")}},
    /* 36 */ {"TAND", kNum, 0.0, false, Build::Single, true, {kDecl, Need("TAN")}},
    /* 37 */ {"getline", kNum, 0.0, false, Build::Single, true, {}},
    /* 38 */ {"HEX$", kNum, 0.0, false, Build::Single, true, {Line("\nchar *HEX_();")}},
    /* 39 */ {"OCT$", kNum, 0.0, false, Build::Single, true, {Line("\nchar *OCT_();")}},
    // ENVIRON$ calls EnvS$ for a string argument and EnvN$ for a number.
    /* 40 */ {"ENVIRON$", BuiltinArg::Either, 0.0, false, Build::Single, true,
              {Line("\nchar *EnvN_();"), Line("\nchar *EnvS_();")}},
    /* 41 */ {"STRING$", kList, 0.0, false, Build::StringS, true, {Line("\nchar *STRING_();")}},
    /* 42 */ {"INSTR", kList, kMaxLen, false, Build::Instr, true, {}},
    /* 43 */ {"DOW", kList, 0.0, false, Build::Dow, true, {kDecl}},
    /* 44 */ {"DATE$", kNum, 0.0, true, Build::Single, true, {Line("\nchar *DATE_();"), kTime}},
    /* 45 */ {"TIME$", kNum, 0.0, true, Build::Single, true, {Line("\nchar *TIME_();"), kTime}},
    /* 46 */ {"TIMER", kNum, 0.0, true, Build::Single, true, {Line("\ndouble TIMER();"), kTime}},
    // EOF calls eof: the name EOF is a macro of the C library.
    /* 47 */ {"EOF", kNum, 1.0, false, Build::Single, true, {kFiles}},
    /* 48 */ {"LOF", kNum, 0.0, false, Build::Single, true, {Line("\ndouble LOF();"), kFiles}},
    /* 49 */ {"FREEFILE", kNum, 0.0, true, Build::Single, true, {kDecl}},
};

// The table installs each builtin with its id, so the slot of the name
// usually leads to its row; a name that some other word holds is searched.
const BuiltinDef* FindBuiltin(const char* name, int hint) {
  int slot = LookupHint(name, hint);
  if (slot >= 0 && symtab[slot].type == TOK_BUILTIN) {
    int id = std::abs(symtab[slot].u.ival);
    if (id >= 1 && id <= BUILTIN_COUNT && std::strcmp(name, kBuiltinTable[id - 1].name) == 0) return &kBuiltinTable[id - 1];
  }
  for (const BuiltinDef& b : kBuiltinTable)
    if (std::strcmp(name, b.name) == 0) return &b;
  return nullptr;
}
