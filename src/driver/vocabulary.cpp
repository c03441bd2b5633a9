// The fixed vocabulary installed before translation: statement keywords with
// their ids, auxiliary keywords, builtins with their (negative) ids (both
// from their tables, in id order), operator words and the predefined
// variables. The order of installation fixes which slot each word takes when
// probe sequences collide: keep it.
#include <cstring>

#include "driver/driver.h"
#include "expr/expr.h"
#include "lexer/lexer.h"

namespace {

constexpr const char* kKeywords[] = {"USING", "THEN", "TO", "STEP", "AS", "UNTIL"};

}  // namespace

void init() {
  for (symbol& s : SymbolSlots()) s.name = nullptr;
  int id = 1;
  for (const StatementDef& st : kStatementTable) instal(st.keyword, TOK_STATEMENT, id++);
  for (const char* w : kKeywords) instal(w, TOK_KEYWORD, 0);
  id = -1;
  for (const BuiltinDef& b : kBuiltinTable) instal(b.name, TOK_BUILTIN, id--);  // id order
  InstallOperatorWords(kStructuredExpr);
  instal("ERR", TOK_NUMVAR, 1);
  instal("COMMAND$", TOK_STRVAR, 0);
}
