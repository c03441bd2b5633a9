// GW-BASIC's reserved words. A word of the list that the classic dialect's
// vocabulary lacks is refused by name wherever a program uses it ("LOCATE is
// not supported in classic mode"), never read as a variable or an array, as
// GW-BASIC never reads it as one either.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "classic/lex.h"

namespace {

// In strcmp order, for the binary search. Words written with "$" carry it;
// FN, USR and the words of DEF SEG, KEY OFF and the like stand alone.
constexpr const char* kReserved[] = {
    "ABS",     "ACCESS",  "AND",     "APPEND",  "AS",      "ASC",     "ATN",     "AUTO",    "BASE",
    "BEEP",    "BLOAD",   "BSAVE",   "CALL",    "CDBL",    "CHAIN",   "CHDIR",   "CHR$",    "CINT",
    "CIRCLE",  "CLEAR",   "CLOSE",   "CLS",     "COLOR",   "COM",     "COMMON",  "CONT",    "COS",
    "CSNG",    "CSRLIN",  "CVD",     "CVI",     "CVS",     "DATA",    "DATE$",   "DEF",     "DEFDBL",
    "DEFINT",  "DEFSNG",  "DEFSTR",  "DELETE",  "DIM",     "DRAW",    "EDIT",    "ELSE",    "END",
    "ENVIRON", "ENVIRON$", "EOF",    "EQV",     "ERASE",   "ERDEV",   "ERDEV$",  "ERL",     "ERR",
    "ERROR",   "EXP",     "FIELD",   "FILES",   "FIX",     "FN",      "FOR",     "FRE",     "GET",
    "GOSUB",   "GOTO",    "HEX$",    "IF",      "IMP",     "INKEY$",  "INP",     "INPUT",   "INPUT$",
    "INSTR",   "INT",     "IOCTL",   "IOCTL$",  "KEY",     "KILL",    "LEFT$",   "LEN",     "LET",
    "LINE",    "LIST",    "LLIST",   "LOAD",    "LOC",     "LOCATE",  "LOCK",    "LOF",     "LOG",
    "LPOS",    "LPRINT",  "LSET",    "MERGE",   "MID$",    "MKD$",    "MKDIR",   "MKI$",    "MKS$",
    "MOD",     "MOTOR",   "NAME",    "NEW",     "NEXT",    "NOT",     "OCT$",    "OFF",     "ON",
    "OPEN",    "OPTION",  "OR",      "OUT",     "OUTPUT",  "PAINT",   "PALETTE", "PCOPY",   "PEEK",
    "PEN",     "PLAY",    "PMAP",    "POINT",   "POKE",    "POS",     "PRESET",  "PRINT",   "PSET",
    "PUT",     "RANDOMIZE", "READ",  "REM",     "RENUM",   "RESET",   "RESTORE", "RESUME",  "RETURN",
    "RIGHT$",  "RMDIR",   "RND",     "RSET",    "RUN",     "SAVE",    "SCREEN",  "SEG",     "SGN",
    "SHARED",  "SHELL",   "SIN",     "SOUND",   "SPACE$",  "SPC",     "SQR",     "STEP",    "STICK",
    "STOP",    "STR$",    "STRIG",   "STRING$", "SWAP",    "SYSTEM",  "TAB",     "TAN",     "THEN",
    "TIME$",   "TIMER",   "TO",      "TROFF",   "TRON",    "UNLOCK",  "USING",   "USR",     "VAL",
    "VARPTR",  "VARPTR$", "VIEW",    "WAIT",    "WEND",    "WHILE",   "WIDTH",   "WINDOW",  "WRITE",
    "XOR",
};

bool Less(const char* a, const char* b) { return std::strcmp(a, b) < 0; }

}  // namespace

bool IsGwReservedWord(const char* name) {
  return std::binary_search(std::begin(kReserved), std::end(kReserved), name, Less);
}

size_t GwReservedWordCount() { return std::size(kReserved); }
const char* GwReservedWord(size_t i) { return kReserved[i]; }
