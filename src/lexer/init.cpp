// The fixed vocabulary installed before translation: statement keywords with
// their ids, auxiliary keywords, builtins with their (negative) ids, operator
// words and the predefined variables. The order of installation fixes which
// slot each word takes when probe sequences collide: keep it.
#include <cstring>

#include "lexer/lexer.h"

namespace {

constexpr const char* kKeywords[] = {"USING", "THEN", "TO", "STEP", "AS", "UNTIL"};

// Builtins in id order: the id is -(position + 1).
constexpr const char* kBuiltins[] = {
    "ABS",    "ATN",    "COS",     "EXP",    "INT",    "LOG",     "LOG10",  "RND",    "SGN",    "SIN",
    "SQR",    "TAN",    "ASC",     "CHR$",   "LEFT$",  "MID$",    "RIGHT$", "SPACE$", "STR$",   "LEN",
    "VAL",    "getstr", "getnum",  "idiv",   "power",  "CINT",    "FIX",    "SIND",   "COSD",   "str2num",
    "LTRIM$", "RTRIM$", "LCASE$",  "UCASE$", "TRIM$",  "TAND",    "getline", "HEX$",  "OCT$",   "ENVIRON$",
    "STRING$", "INSTR", "DOW",     "DATE$",  "TIME$",  "TIMER",   "EOF",    "LOF",    "FREEFILE",
};
static_assert(sizeof kBuiltins / sizeof kBuiltins[0] == 49, "builtin ids run -1..-49");

struct OperatorWord {
  const char* name;
  int type;
};
constexpr OperatorWord kOperators[] = {
    {"OR", TOK_MULOP}, {"AND", TOK_MULOP}, {"NOT", TOK_ADDOP}, {"MOD", TOK_MULOP}};

}  // namespace

void init() {
  for (auto& s : symtab) s.name = nullptr;
  int id = 1;
  for (const StatementDef& st : kStatementTable) instal(st.keyword, TOK_STATEMENT, id++);
  for (const char* w : kKeywords) instal(w, TOK_KEYWORD, 0);
  id = -1;
  for (const char* w : kBuiltins) instal(w, TOK_BUILTIN, id--);
  for (const auto& op : kOperators) instal(op.name, op.type, 0);
  instal("ERR", TOK_NUMVAR, 1);
  instal("COMMAND$", TOK_STRVAR, 0);
}
