// The statement table (keyword and translator of each statement id), the
// dispatcher, and the statement-start routine that the line loop and the
// single-line IF's statement list share. Also ResetStatements(), which puts
// every statement translator's state back to its start.
#include "diag/diag.h"
#include "lexer/lexer.h"
#include "classic/classic.h"
#include "statements/statements.h"

void ResetLoops();
void ResetFor();
void ResetIf();
void ResetLabels();
void ResetData();
void ResetOnce();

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

int statement() {
  int slot = LookupHint(lexer.word, lexer.slot);
  if (slot < 0) return -1;
  int id = symtab[slot].u.ival;
  if (classic.on && id >= kClassicDefInt && id <= kClassicDefStr) return ClassicDefType(id);
  if (classic.on && id == kClassicResume) return ClassicResume();
  if (id < 1 || id > STATEMENT_COUNT) return -1;
  return kStatementTable[id - 1].translate();
}

namespace {

// A statement of a program with ON ERROR, between the labels that RESUME
// and RESUME NEXT go back to.
int Resumable(int tok) {
  int n = ClassicStatementBegin();
  int result = 0;
  if (tok == '?')
    result = printprc();
  else if (tok == TOK_STATEMENT)
    result = statement();
  else
    asgn1();  // a failed assignment has been reported; the translation goes on
  ClassicStatementEnd(n);
  return result < 0 ? -1 : 0;
}

bool StartsStatement(int tok) {
  return tok == TOK_NUMVAR || tok == TOK_STRVAR || tok == TOK_NUMARRAY || tok == TOK_STRARRAY ||
         tok == TOK_STATEMENT || tok == '?';
}

}  // namespace

int StatementStart(int tok) {
  if (classic.on && classic.on_error && StartsStatement(tok)) return Resumable(tok);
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
      if (classic.on && tok == '?') return printprc() < 0 ? -1 : 0;  // ? is PRINT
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
