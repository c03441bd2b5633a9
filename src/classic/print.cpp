// PRINT in classic mode: every item goes through the program's classic
// output routines (classic/runtime.cpp), which keep the column of each
// stream. Items may stand side by side; "," moves to the next print zone,
// ";" joins; TAB(n) and SPC(n) position the output; a line end follows
// unless the statement ends with ",", ";", TAB or SPC.
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "classic/statements.h"
#include "statements/statements.h"

namespace {

// if(call==EOF) and the exit of a failed write.
void TestedCall(const std::string& call) {
  emit(out.ftmp, "\n%sif(%s==EOF){", out.indent, call.c_str());
  PrintFailTail("PRINT");
}

bool IsPositioner(int tok) {
  return tok == TOK_KEYWORD && (std::strcmp(lexer.word, "TAB") == 0 || std::strcmp(lexer.word, "SPC") == 0);
}

// TAB(n) or SPC(n), the keyword just read.
int Positioner(const Stream& s) {
  std::string fn = std::strcmp(lexer.word, "TAB") == 0 ? "GwTab_" : "GwSpc_";
  int tok = lex();
  if (tok < 0) return -1;
  if (tok != '(') return error(E_OPEN_PAREN);
  unlex(tok);
  int r = expr();
  if (r == EXPR_FAILED) return -1;
  if (r != EXPR_NUMERIC) return error(E_TYPE_MISMATCH);
  TestedCall(fn + "(" + s.name + ",(double)(" + exprstr + "))");
  return 0;
}

// One expression item; the token that ended it is left for the caller.
int ValueItem(const Stream& s, bool* ends_line) {
  int r = expr();
  if (r == EXPR_FAILED) return -1;
  if (r == EXPR_NUMERIC) {
    TestedCall(std::string(ExprDouble() ? "GwNumD_(" : "GwNum_(") + s.name + ",(double)(" + exprstr + "))");
  } else if (r == EXPR_STRING) {
    TestedCall(std::string("GwStr_(") + s.name + ",_tmp_)");
    emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
  } else {
    return 0;
  }
  *ends_line = true;
  return 0;
}

// Hands a token back to be read again as the start of the next item.
void Again(int tok) {
  unlex(tok);
  // Read again, a new variable would count as met and never be declared.
  if (tok == TOK_NUMVAR || tok == TOK_STRVAR) vardec(lexer.word);
}

}  // namespace

// The items of PRINT after the stream, `tok` being the first token read.
int ClassicPrintItems(const Stream& s, int tok) {
  bool ends_line = true;  // no separator or positioner since the last item
  for (;;) {
    int end = tok;  // a separator with no item before it
    if (tok == ',' || tok == ';') {
    } else if (IsPositioner(tok)) {
      if (Positioner(s) < 0) return -1;
      ends_line = false;
      end = ExprEndClass();
    } else {
      Again(tok);
      if (ValueItem(s, &ends_line) < 0) return -1;
      end = ExprEndClass();
    }
    if (end == ',') {
      TestedCall(std::string("GwComma_(") + s.name + ")");
      ends_line = false;
    } else if (end == ';') {
      ends_line = false;
    } else if (StatEnd(end)) {
      if (end != 0 && ends_line) TestedCall(std::string("GwNewline_(") + s.name + ")");
      ungetch(end);
      if (s.file) emit(out.ftmp, "\n%s  }", out.indent);
      return 0;
    } else if (!IsPositioner(end) && end != TOK_STRING && end != TOK_NUMBER && end != TOK_NUMVAR &&
               end != TOK_STRVAR && end != TOK_NUMARRAY && end != TOK_STRARRAY && end != TOK_BUILTIN &&
               end != TOK_USERFN) {
      return error(E_END_EXPECTED);
    } else {
      Again(end);  // an item side by side with the one before
    }
    if ((tok = lex()) < 0) return -1;
  }
}
