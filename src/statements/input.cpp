// INPUT and LINE INPUT, console and file (#) forms, as reads through the
// runtime routines getnum, getstr and getline in the body of main() (ftmp).
// The console INPUT repeats its prompt and reads until every item is valid.
// Other files call inputprc, lineprc and lineinprc (statement dispatch).
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

bool IsVariable(int tok) { return tok >= TOK_NUMVAR && tok <= TOK_STRARRAY; }

// Opens the console block; a new pass clears _err so that the reading
// routines can tell a line with too few items.
void ConsoleHead() {
  emit(out.ftmp, "\n%s{ int ok;", out.indent);
  emit(out.ftmp, "\n%s  do{", out.indent);
  emit(out.ftmp, "\n%s     ok = 1;", out.indent);
  emit(out.ftmp, "\n%s     _err = 0;", out.indent);
}

void RetryTail() {
  emit(out.ftmp, "\n%s     if(ok == 0 || _err == 2) {", out.indent);
  emit(out.ftmp, "\n%s       int c;", out.indent);
  emit(out.ftmp, "\n%s       printf(\"\\nInvalid entry. Redo from start\\n\");", out.indent);
  emit(out.ftmp, "\n%s       while((c=getc(stdin)) != EOF && c!='\\n' && c!='\\r')", out.indent);
  emit(out.ftmp, "\n%s        /*Flush rest of input line */;", out.indent);
  emit(out.ftmp, "\n%s       ok = 0;", out.indent);
  emit(out.ftmp, "\n%s     }", out.indent);
  emit(out.ftmp, "\n%s  }while(ok == 0);\n%s}", out.indent, out.indent);
}

void Prompt(const std::string& text, int) {
  emit(out.ftmp, "\n%s     printf(\"\\n%%s \",", out.indent);
  emit(out.ftmp, "\"%s\");", CLiteral(text.c_str()).c_str());
}

int NoLead(int tok) { return tok; }

void LinePromptText(const char* text) {
  emit(out.ftmp, "\n%sprintf(\"%%s\",", out.indent);
  emit(out.ftmp, "\"%s\");", CLiteral(text).c_str());
}

void LineDone(bool newline) {
  if (newline) emit(out.ftmp, "\n%s   fprintf(stdout,\"\\n\");", out.indent);
}

// [ "prompt" ( ; | , ) ] first-variable      (console form, after the dialect's lead)
int ConsolePrompt(int tok) {
  std::string promstr = "?";
  ConsoleHead();
  if ((tok = stmtrules->input->lead(tok)) < 0) return -1;
  bool variable = IsVariable(tok);
  int separator = 0;  // after the prompt's text
  if (tok == TOK_STRING) {
    promstr = lexer.word;
    if ((tok = lex()) < 0) return -1;
    separator = tok;
    if (tok == ';') promstr += "?";
    if (tok != ';' && tok != ',') return error(E_INVALID_SYMBOL);
  } else if (!variable) {
    return error(E_SYNTAX);
  }
  stmtrules->input->prompt(promstr, separator);
  if (variable) {
    unlex(tok);
    vardec(lexer.word);
  }
  return 0;
}

// One INPUT item: a numeric or string variable or array element.
int InputItem(const Stream& stream) {
  int tok = lex();
  if (tok < 0) return -1;
  char type = lexrules->num_type(lexer.word);
  if (StoreTarget(tok, lexer.word) < 0) return -1;
  if ((tok == TOK_NUMARRAY || tok == TOK_STRARRAY) && arr2var() < 0) return -1;
  bool numeric = tok == TOK_NUMVAR || tok == TOK_NUMARRAY;
  if (!numeric && tok != TOK_STRVAR && tok != TOK_STRARRAY) return error(E_VARIABLE_EXPECTED);
  if (numeric) vardec(lexer.word);
  if (libcode(numeric ? "getnum" : "getstr") < 0) return -1;
  if (!numeric) vardec(lexer.word);
  if (!stream.file) emit(out.ftmp, "\n%s     if(ok == 1) {", out.indent);
  if (numeric) {
    std::string value = stmtrules->input->number(stream.name);
    value = StoredAs(type, lexer.word, value);
    emit(out.ftmp, "\n%s       %s = %s;", out.indent, lexer.word, value.c_str());
  } else {
    emit(out.ftmp, "\n%s       getstr(%s,%s);", out.indent, stream.name, lexer.word);
  }
  if (!stream.file) emit(out.ftmp, "\n%s       ok = (_err==1)?0:1;}", out.indent);
  return 0;
}

// item { , item } up to the end of the statement
int InputItems(const Stream& stream) {
  for (;;) {
    if (InputItem(stream) < 0) return -1;
    int tok = lex();
    if (tok < 0) return -1;
    if (tok == ',') continue;
    if (!StatEnd(tok)) return error(E_SEPARATOR_EXPECTED);
    if (!stream.file) stmtrules->input->retry_tail();
    ungetch(tok);
    if (stream.file) emit(out.ftmp, "\n%s  }", out.indent);
    return 0;
  }
}

// LINE INPUT's target: a string variable or string array element.
int LineTarget(int tok) {
  if (tok == TOK_STRARRAY) return arr2var();
  if (tok == TOK_NUMVAR || tok == TOK_NUMARRAY) return error(E_TYPE_MISMATCH);
  if (tok != TOK_STRVAR) return error(E_VARIABLE_EXPECTED);
  return 0;
}

// [ ; ] [ "prompt" ( ; | , ) ] before LINE INPUT's console target.
// Returns the target's token, or -1.
int LinePrompt(int tok, bool& lfreqd) {
  if (tok == ';') {
    lfreqd = false;
    if ((tok = lex()) < 0) return -1;
  }
  if (tok != TOK_STRING) return tok;
  stmtrules->input->line_prompt(lexer.word);
  if ((tok = lex()) < 0) return -1;
  if (tok != ';' && tok != ',') return error(E_SEPARATOR_EXPECTED);
  return lex();
}

std::string GetNum(const std::string& stream) { return "getnum(" + stream + ")"; }

}  // namespace

const InputForm kStructuredInput = {NoLead, Prompt, RetryTail, LinePromptText, LineDone, GetNum};

// INPUT [ "prompt" ( ; | , ) ] variable { , variable }
// INPUT # file-number , variable { , variable }
int inputprc() {
  Stream stream{"stdin"};
  EmitSource();
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == '#') {
    if (FilePrologue(stream) < 0) return -1;
    return InputItems(stream);
  }
  if (ConsolePrompt(tok) < 0) return -1;
  return InputItems(stream);
}

// LINE INPUT ...
int lineprc() {
  EmitSource();
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == TOK_STATEMENT && std::strcmp(lexer.word, "INPUT") == 0) return lineinprc();
  return ErrorNear(E_KEYWORD_MISSING, "LINE");
}

// LINE INPUT [ ; ] [ "prompt" ( ; | , ) ] string-variable
// LINE INPUT # file-number , string-variable
int lineinprc() {
  Stream stream{"stdin"};
  bool lfreqd = true;
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == '#') {
    if (FilePrologue(stream) < 0 || (tok = lex()) < 0) return -1;
  } else if ((tok = LinePrompt(tok, lfreqd)) < 0) {
    return -1;
  }
  if (LineTarget(tok) < 0) return -1;
  if (libcode("getline") < 0) return -1;
  vardec(lexer.word);
  emit(out.ftmp, "\n%s   getline(%s,%s);", out.indent, stream.name, lexer.word);
  if ((tok = lex()) < 0 || EndStatement(tok) < 0) return -1;
  if (stream.file)
    emit(out.ftmp, "\n%s  }", out.indent);
  else
    stmtrules->input->line_done(lfreqd);
  return 0;
}
