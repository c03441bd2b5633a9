// The statement table (keyword and translator of each statement id), the
// structured dialect's statement rules, the dispatcher (through the rules'
// table), and the statement-start routine that the line loop and the
// single-line IF's statement list share. Also ResetStatements(), which puts
// every statement translator's state back to its start.
#include "diag/diag.h"
#include "lexer/lexer.h"
#include "statements/statements.h"

namespace {

int rmdirprc() { return RmChDirprc("rmdir"); }
int chdirprc() { return RmChDirprc("chdir"); }

}  // namespace

// In id order: the id of a keyword is its position + 1. The order also fixes
// which slot each keyword takes in the symbol table (it is installed first).
const StatementDef kStatementTable[STATEMENT_COUNT] = {
    {"REM", remstat},       {"LET", letprc},        {"IF", ifprc},         {"FOR", forprc},
    {"DIM", dimstat},       {"NEXT", nextprc},      {"GOTO", gotoprc},     {"GOSUB", gosubprc},
    {"ON", onprc},          {"CLS", cls},           {"READ", readprc},     {"DATA", dataprc},
    {"PRINT", printprc},    {"INPUT", inputprc},    {"END", endprc},       {"RETURN", returnprc},
    {"RANDOMIZE", randomprc}, {"DEF", defstat},     {"RESTORE", restoreprc}, {"BEEP", beep},
    {"STOP", haltprc},      {"SWAP", swaprc},       {"KILL", killprc},     {"SHELL", shellprc},
    {"NAME", nameprc},      {"WHILE", whileprc},    {"WEND", wendprc},     {"DO", doprc},
    {"LOOP", looprc},       {"EXIT", exitprc},      {"WRITE", writeprc},   {"LINE", lineprc},
    {"ENVIRON", envirstat}, {"SLEEP", sleeprc},     {"CLOSE", closeprc},   {"OPEN", openprc},
    {"ELSE", elseprc},      {"ELSEIF", elseifprc},  {"ENDIF", endifprc},   {"CHDIR", chdirprc},
    {"RMDIR", rmdirprc},    {"CHAIN", chainprc},
};

namespace {

int AnyTarget(int, const char*) { return 0; }
void NoLabelWork(const char*) {}
void Nothing() {}

bool NoStack() { return false; }
bool AnyIndex(const char*) { return true; }
std::string AsWritten(const std::string&, const std::string& text) { return text; }
void NoStackHead(const std::string&, const std::string&, const std::string&, const std::string&) {}
void NoStackNext(const std::string&) {}

const ForForm kStructuredFor = {NoStack, AnyIndex, AsWritten, true, BlockLoopHead, NoStackHead, NoStackNext};

}  // namespace

const StatementRules kStructuredStatements = {
    kStatementTable,
    STATEMENT_COUNT,
    StructuredStart,
    AnyTarget,
    true,   // checked_err
    false,  // if_goto
    false,  // line_if_else
    StructuredPrintItems,
    StructuredPrintUsing,
    &kStructuredWrite,
    &kStructuredInput,
    &kStructuredFor,
    &kStructuredDef,
    QueueDeclarations,
    QueueReadNumber,
    QueueReadString,
    &kStructuredData,
    StructuredArr2Var,
    NoLabelWork,
    Nothing,  // opened
};
const StatementRules* stmtrules = &kStructuredStatements;

int statement() {
  int slot = LookupHint(lexer.word, lexer.slot);
  if (slot < 0) return -1;
  int id = symtab[slot].u.ival;
  if (id < 1 || id > stmtrules->count) return -1;
  return stmtrules->table[id - 1].translate();
}

int StatementStart(int tok) { return stmtrules->start(tok); }

int StructuredStart(int tok) {
  switch (tok) {
    case 0:
    case ':':
      return 0;
    case '\n':
      ++lexer.lincount;
      lexer.linestart = 1;
      return 0;
    case '\'':
      return remstat();
    case TOK_NUMVAR:
    case TOK_STRVAR:
    case TOK_NUMARRAY:
    case TOK_STRARRAY:
      asgn1();  // a failed assignment has been reported; the translation goes on
      return 0;
    case TOK_LABEL:
      return labelprc();
    case TOK_STATEMENT:
      return statement() < 0 ? -1 : 0;
    default:
      return error(E_STATEMENT_EXPECTED);
  }
}

void ResetStatements() {
  ResetLoops();
  ResetFor();
  ResetIf();
  ResetLabels();
  ResetData();
  ResetOnce();
}
