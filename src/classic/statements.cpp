// The classic dialect's statement rules: its statement table (the
// structured dialect's statements, some with translators of their own, then
// the statements only GW-BASIC has), the start of a statement, and the
// forms of the shared translators.
//
// A statement only GW-BASIC has is a row of kOwnStatements and its
// translator.
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "classic/classic.h"
#include "classic/rules.h"
#include "classic/statements.h"
#include "diag/diag.h"
#include "emit/emit.h"
#include "lexer/lexer.h"
#include "statements/statements.h"

namespace {

int DefInt() { return ClassicDefType('%'); }
int DefSng() { return ClassicDefType(0); }
int DefDbl() { return ClassicDefType('#'); }
int DefStr() { return ClassicDefType('$'); }

// The structured dialect's statements that GW-BASIC reads otherwise.
const StatementDef kOwnTranslators[] = {
    {"DIM", ClassicDimStat},   {"ON", ClassicOn},       {"DATA", ClassicDataStat},
    {"RESTORE", ClassicRestoreStat}, {"SWAP", SwapReadFirst}, {"OPEN", ClassicOpen},
    {"STOP", ClassicStop},
};

// The statements only GW-BASIC has; their ids follow the structured
// table's, in this order. Those marked `on_demand` are words only in a
// program that uses them (the prescan installs them).
struct OwnStatement {
  StatementDef def;
  bool on_demand;
};
const OwnStatement kOwnStatements[] = {
    {{"DEFINT", DefInt}, false},        {{"DEFSNG", DefSng}, false},      {{"DEFDBL", DefDbl}, false},
    {{"DEFSTR", DefStr}, false},        {{"TRON", ClassicTron}, true},    {{"TROFF", ClassicTroff}, true},
    {{"SYSTEM", ClassicSystem}, true},  {{"RESUME", ClassicResume}, true},
};
constexpr int kStatements = STATEMENT_COUNT + static_cast<int>(std::size(kOwnStatements));

// The structured table with the own translators in place, then the own
// statements: a statement's id is its position + 1 in both dialects.
struct Table {
  StatementDef rows[kStatements];
  Table() {
    for (int i = 0; i < STATEMENT_COUNT; ++i) {
      rows[i] = kStatementTable[i];
      for (const StatementDef& own : kOwnTranslators)
        if (std::strcmp(own.keyword, rows[i].keyword) == 0) rows[i].translate = own.translate;
    }
    int id = STATEMENT_COUNT;
    for (const OwnStatement& own : kOwnStatements) rows[id++] = own.def;
  }
};
const Table kTable;

}  // namespace

void InstallClassicStatements() {
  for (int i = 0; i < static_cast<int>(std::size(kOwnStatements)); ++i)
    if (!kOwnStatements[i].on_demand) instal(kOwnStatements[i].def.keyword, TOK_STATEMENT, STATEMENT_COUNT + i + 1);
}

void InstallClassicStatement(const char* keyword) {
  for (int i = 0; i < static_cast<int>(std::size(kOwnStatements)); ++i)
    if (std::strcmp(kOwnStatements[i].def.keyword, keyword) == 0)
      instal(keyword, TOK_STATEMENT, STATEMENT_COUNT + i + 1);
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

int Start(int tok) {
  if (errtrap.on && StartsStatement(tok)) return Resumable(tok);
  if (tok == '?') return printprc() < 0 ? -1 : 0;  // ? is PRINT
  return StructuredStart(tok);
}

// ERR and ERL are GW-BASIC's read-only functions: a store into one is reported.
int ReadOnlyTarget(int tok, const char* name) {
  if (tok != TOK_NUMVAR || (std::strcmp(name, "ERR") != 0 && std::strcmp(name, "ERL") != 0)) return 0;
  // The report shows its text through `word`; the token comes back after
  // it, so that the statement's own end is still read as such.
  std::string token = lexer.word;
  std::string text = std::string(name) + " can only be read";
  ErrorNear(E_TEXT, text.c_str());
  std::snprintf(lexer.word, sizeof lexer.word, "%s", token.c_str());
  return -1;
}

// The prompt's text without the "?" that the structured dialect's ";" adds.
void Prompt(const std::string& text, int separator) {
  ClassicPrompt(separator == ';' ? text.substr(0, text.size() - 1) : separator ? text : "", separator);
}

void LinePrompt(const char* text) { emit(out.ftmp, "\n%sGwPrompt_(\"%s\");", out.indent, CLiteral(text).c_str()); }

void LineDone(bool newline) {
  emit(out.ftmp, newline ? "\n%s   GwInputDone_();" : "\n%s   GwInputStay_();", out.indent);
}

bool OnStack() { return forstack.on; }

std::string LoopHead(const std::string& index, const std::string& start, const std::string& end,
                     const std::string& step, bool counting) {
  return ClassicForLoop(index, start, end, counting ? "1" : step);
}

void Opened() { emit(out.ftmp, "\n%s   GwOpened_(n);", out.indent); }  // its line starts at column 1

const WriteForm kWrite = {ClassicWriteNum, ClassicWriteStr, ClassicWriteSep, ClassicWriteEnd};
const InputForm kInput = {ClassicInputLead, Prompt, ClassicRetryTail, LinePrompt, LineDone, ClassicInputNumber};
const ForForm kFor = {OnStack, ClassicIndexAllowed, ClassicBound, false, LoopHead, ClassicForHead, ClassicNextName};
const DataForm kData = {"gwText_", ClassicDataStatement, ClassicTableEnd};

}  // namespace

const StatementRules kClassicStatements = {
    kTable.rows,
    kStatements,
    Start,
    ReadOnlyTarget,
    false,  // checked_err: ERR cannot be stored into
    true,   // if_goto
    true,   // line_if_else
    ClassicPrintItems,
    ClassicPrintUsing,
    &kWrite,
    &kInput,
    &kFor,
    &kClassicDef,
    ClassicDataDecl,
    ClassicReadNumber,
    ClassicReadString,
    &kData,
    ClassicArr2Var,
    ClassicLineLabel,
    Opened,
};
