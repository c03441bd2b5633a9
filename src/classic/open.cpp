// Classic mode's OPEN, in both of GW-BASIC's forms:
//   OPEN mode$ , [#] file-number , name$            (mode$ I, O or A)
//   OPEN name$ FOR INPUT|OUTPUT|APPEND AS [#] file-number [LEN = r]
// name$ of the second form is taken first, as GW-BASIC takes it, and kept
// in a buffer of the statement's own while the file number is computed (the
// number's expression may use _tmp_). The LEN of a sequential file is only
// computed. Random-access files (mode "R", a record length after name$,
// FOR RANDOM, name$ AS without FOR) need FIELD, GET and PUT, which classic
// mode does not have: such an OPEN is an error of the translation. (A
// lowercase "r" stays the reading mode, as w is writing, both as fopen has
// them.)
#include <cstdio>
#include <cstring>
#include <string>

#include "classic/statements.h"
#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "statements/statements.h"

namespace {

// The report of a random-access OPEN. It shows its text in the token's
// place; the token comes back after it.
int Refused() {
  std::string token = lexer.word;
  ErrorNear(E_TEXT, "random-access files are not supported in classic mode (OPEN)");
  std::snprintf(lexer.word, sizeof lexer.word, "%s", token.c_str());
  return -1;
}

// The fopen mode of the word after FOR; 0 for RANDOM, -1 for anything else.
int ModeOf(int tok) {
  if (tok != TOK_STATEMENT && tok != TOK_KEYWORD) return -1;
  if (std::strcmp(lexer.word, "INPUT") == 0) return 'r';
  if (std::strcmp(lexer.word, "OUTPUT") == 0) return 'w';
  if (std::strcmp(lexer.word, "APPEND") == 0) return 'a';
  if (std::strcmp(lexer.word, "RANDOM") == 0) return 0;
  return -1;
}

// [LEN = r] after the file number: r is computed and left alone.
int RecordLength() {
  if (std::strcmp(lexer.word, "LEN") != 0) return 0;
  if (Expect('=', E_INVALID_SYMBOL) < 0) return -1;
  if (NumericOperand() < 0) return -1;
  emit(out.ftmp, "\n%s    (void)(%s);", out.indent, exprstr);
  return 0;
}

// OPEN name$ FOR mode AS [#] file-number [LEN = r], name$ in _tmp_ and FOR read.
int OpenFor() {
  int mode = ModeOf(lex());
  if (mode == 0) return Refused();
  if (mode < 0) return error(E_INVALID_SYMBOL);
  int tok = lex();
  if (tok != TOK_KEYWORD || std::strcmp(lexer.word, "AS") != 0) return error(E_INVALID_SYMBOL);
  emit(out.ftmp, "\n%s   altmode[0] = '%c';", out.indent, mode);
  emit(out.ftmp, "\n%s  {", out.indent);
  emit(out.ftmp, "\n%s   char name_[MAXSTRLEN+1];", out.indent);
  emit(out.ftmp, "\n%s   strcpy(name_,_tmp_);", out.indent);
  emit(out.ftmp, "\n%s   strcpy(_tmp_,\"\");", out.indent);
  if (OpenFileNum(lex()) < 0) return -1;
  if (RecordLength() < 0) return -1;
  OpenStream("name_");
  emit(out.ftmp, "\n%s  }", out.indent);
  emit(out.ftmp, "\n%s}", out.indent);
  return EndFileStatement();
}

// OPEN mode$ , [#] file-number , name$ with mode$ in _tmp_ and the comma read.
int OpenListed(bool random) {
  if (random) return Refused();
  OpenModeCheck();
  if (OpenFileNum(lex()) < 0) return -1;
  if (lexer.word[0] != ',') return error(E_COMMA_MISSING);
  if (OpenName() < 0) return -1;
  if (lexer.word[0] == ',') return Refused();  // a record length: a random-access file
  OpenStream("_tmp_");
  emit(out.ftmp, "\n%s}", out.indent);
  return EndFileStatement();
}

// Whether a first operand that is a string literal names mode "R".
bool RandomLiteral(int tok) { return tok == TOK_STRING && lexer.word[0] == 'R'; }

}  // namespace

int ClassicOpen() {
  OpenPrologue();
  int tok = lex();
  if (tok < 0) return -1;
  bool random = RandomLiteral(tok);
  unlex(tok);
  // Read again, a new variable would count as met and never be declared.
  if (tok == TOK_NUMVAR) vardec(lexer.word);
  OperandRule rule;
  rule.shown = rule.shown_mismatch = "OPEN";
  rule.report_failed = false;
  if (StringOperand(rule) < 0) return -1;
  if (lexer.word[0] == ',') return OpenListed(random);
  if (std::strcmp(lexer.word, "FOR") == 0) return OpenFor();
  if (std::strcmp(lexer.word, "AS") == 0) return Refused();  // OPEN name$ AS n: a random-access file
  return error(E_COMMA_MISSING);
}
