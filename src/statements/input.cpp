// INPUT and LINE INPUT, console and file (#) forms, as reads through the
// runtime routines getnum, getstr and getline in the body of main() (ftmp).
// The console INPUT repeats its prompt and reads until every item is valid.
// Other files call inputprc, lineprc and lineinprc (statement dispatch).
#include <cstring>
#include <string>

#include "novik.h"

namespace {

constexpr int kConsole = 1;  // track: reading stdin
constexpr int kFile = 2;     // track: a file-number block is open

// Room for "stdin" or "fdList[n-1]".
constexpr size_t kStreamSize = 16;

bool IsVariable(int tok) { return tok >= TOK_NUMVAR && tok <= TOK_STRARRAY; }

// Opens the console block; a new pass clears _err so that the reading
// routines can tell a line with too few items.
void ConsoleHead() {
  emit(ftmp, "\n%s{ int ok;", indent);
  emit(ftmp, "\n%s  do{", indent);
  emit(ftmp, "\n%s     ok = 1;", indent);
  emit(ftmp, "\n%s     _err = 0;", indent);
}

void RetryTail() {
  emit(ftmp, "\n%s     if(ok == 0 || _err == 2) {", indent);
  emit(ftmp, "\n%s       int c;", indent);
  emit(ftmp, "\n%s       printf(\"\\nInvalid entry. Redo from start\\n\");", indent);
  emit(ftmp, "\n%s       while((c=getc(stdin)) != EOF && c!='\\n' && c!='\\r')", indent);
  emit(ftmp, "\n%s        /*Flush rest of input line */;", indent);
  emit(ftmp, "\n%s       ok = 0;", indent);
  emit(ftmp, "\n%s     }", indent);
  emit(ftmp, "\n%s  }while(ok == 0);\n%s}", indent, indent);
}

// [ "prompt" ( ; | , ) ] first-variable      (console form)
int ConsolePrompt(int tok) {
  std::string promstr = "?";
  ConsoleHead();
  bool variable = IsVariable(tok);
  if (tok == TOK_STRING) {
    promstr = word;
    if ((tok = lex()) < 0) return -1;
    if (tok == ';') promstr += "?";
    if (tok != ';' && tok != ',') {
      error(2);
      return -1;
    }
  } else if (!variable) {
    error(250);
    return -1;
  }
  emit(ftmp, "\n%s     printf(\"\\n%%s \",", indent);
  emit(ftmp, "\"%s\");", CLiteral(promstr.c_str()).c_str());
  if (variable) {
    ungetw(word);
    vardec(word);
  }
  return 0;
}

// One INPUT item: a numeric or string variable or array element.
int InputItem(const char* stream, int track) {
  int tok = lex();
  if (tok < 0) return -1;
  if ((tok == TOK_NUMARRAY || tok == TOK_STRARRAY) && arr2var() < 0) return -1;
  bool numeric = tok == TOK_NUMVAR || tok == TOK_NUMARRAY;
  if (!numeric && tok != TOK_STRVAR && tok != TOK_STRARRAY) {
    error(242);
    return -1;
  }
  if (numeric) vardec(word);
  if (libcode(numeric ? "getnum" : "getstr") < 0) return -1;
  if (!numeric) vardec(word);
  if (track == kConsole) emit(ftmp, "\n%s     if(ok == 1) {", indent);
  if (numeric)
    emit(ftmp, "\n%s       %s = getnum(%s);", indent, word, stream);
  else
    emit(ftmp, "\n%s       getstr(%s,%s);", indent, stream, word);
  if (track == kConsole) emit(ftmp, "\n%s       ok = (_err==1)?0:1;}", indent);
  return 0;
}

// item { , item } up to the end of the statement
int InputItems(const char* stream, int track) {
  for (;;) {
    if (InputItem(stream, track) < 0) return -1;
    int tok = lex();
    if (tok < 0) return -1;
    if (tok == ',') continue;
    if (!StatEnd(tok)) {
      error(241);
      return -1;
    }
    if (track == kConsole) RetryTail();
    ungetch(tok);
    if (track == kFile) emit(ftmp, "\n%s  }", indent);
    return 0;
  }
}

// LINE INPUT's target: a string variable or string array element.
int LineTarget(int tok) {
  if (tok == TOK_STRARRAY) return arr2var();
  if (tok == TOK_NUMVAR || tok == TOK_NUMARRAY) {
    error(13);
    return -1;
  }
  if (tok != TOK_STRVAR) {
    error(242);
    return -1;
  }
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
  emit(ftmp, "\n%sprintf(\"%%s\",", indent);
  emit(ftmp, "\"%s\");", CLiteral(word).c_str());
  if ((tok = lex()) < 0) return -1;
  if (tok != ';' && tok != ',') {
    error(241);
    return -1;
  }
  return lex();
}

}  // namespace

// INPUT [ "prompt" ( ; | , ) ] variable { , variable }
// INPUT # file-number , variable { , variable }
int inputprc() {
  char stream[kStreamSize] = "stdin";
  EmitSource();
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == '#') {
    if (FilePrologue(stream) < 0) return -1;
    return InputItems(stream, kFile);
  }
  if (ConsolePrompt(tok) < 0) return -1;
  return InputItems(stream, kConsole);
}

// LINE INPUT ...
int lineprc() {
  EmitSource();
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == TOK_STATEMENT && std::strcmp(word, "INPUT") == 0) return lineinprc();
  std::snprintf(word, sizeof word, "%s", "LINE");
  error(240);
  return -1;
}

// LINE INPUT [ ; ] [ "prompt" ( ; | , ) ] string-variable
// LINE INPUT # file-number , string-variable
int lineinprc() {
  char stream[kStreamSize] = "stdin";
  int track = kConsole;
  bool lfreqd = true;
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == '#') {
    track = kFile;
    if (FilePrologue(stream) < 0 || (tok = lex()) < 0) return -1;
  } else if ((tok = LinePrompt(tok, lfreqd)) < 0) {
    return -1;
  }
  if (LineTarget(tok) < 0) return -1;
  if (libcode("getline") < 0) return -1;
  vardec(word);
  emit(ftmp, "\n%s   getline(%s,%s);", indent, stream, word);
  if ((tok = lex()) < 0 || EndStatement(tok) < 0) return -1;
  if (track == kFile)
    emit(ftmp, "\n%s  }", indent);
  else if (lfreqd)
    emit(ftmp, "\n%s   fprintf(stdout,\"\\n\");", indent);
  return 0;
}
