// The output statements PRINT, PRINT USING and WRITE: each item becomes one
// tested fprintf (TestedWrite) on stdout or on fdList[n-1]; USING formats
// become printf conversions (FmtConv). printprc and writeprc are called by
// the statement dispatcher.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

// State of one PRINT statement.
struct PrintState {
  Stream stream{"stdout"};        // the console, or the file of "#"
  int prvdelim = ' ';             // last separator since the last item
  bool Formatted = false;         // a USING clause was given
  std::unique_ptr<char, void (*)(void*)> FmtStr_S{nullptr, std::free};  // the format
  int ptr = 0;                    // position of the next field in FmtStr_S
  std::string FmtStr_O;           // C format of the current item
  int FmTyp = 0;                  // kind of the current field
};

// ---------------------------------------------------------------------------
// USING formats.

// A field starts at '#', '&', '!', ".#", and at a backslash that reaches
// another backslash over blanks only.
bool FieldStart(const char* s, size_t i) {
  switch (s[i]) {
    case '#':
    case '&':
    case '!':
      return true;
    case '.':
      return s[i + 1] == '#';
    case '\\': {
      size_t j = i + 1;
      while (s[j] == ' ') ++j;
      return s[j] == '\\';
    }
    default:
      return false;
  }
}

// Literal text from s[i] up to the next field or the end, appended to t as the
// inside of a C string that prints it as written: '_' takes the next character
// literally, and a '%' is doubled so that printf prints it.
size_t CopyLiteral(const char* s, size_t i, std::string& t) {
  std::string text;
  while (s[i] != '\0' && !FieldStart(s, i)) {
    if (s[i] == '_' && s[i + 1] != '\0') ++i;
    text += s[i++];
  }
  for (char c : CLiteral(text.c_str())) {
    t += c;
    if (c == '%') t += '%';
  }
  return i;
}

// The field at s[i] as a conversion appended to t; returns the position after it.
size_t ConvertField(const char* s, size_t i, std::string& t, int* FmTyp) {
  *FmTyp = EXPR_STRING;
  if (s[i] == '&') {
    t += "%s";
    return i + 1;
  }
  if (s[i] == '!') {
    t += "%.1s";
    return i + 1;
  }
  if (s[i] == '\\') {  // backslash, n blanks, backslash: n+2 characters
    size_t j = i + 1;
    while (s[j] == ' ') ++j;
    t += "%." + std::to_string(j - i + 1) + "s";
    return j + 1;
  }
  int width = 0, prec = 0;
  for (; s[i] == '#'; ++i) ++width;
  if (s[i] == '.')
    for (++width, ++i; s[i] == '#'; ++i) ++width, ++prec;
  t += "%" + std::to_string(width) + "." + std::to_string(prec) + "f";
  *FmTyp = EXPR_NUMERIC;
  return i;
}

// ---------------------------------------------------------------------------
// Emitted text.

// A PRINT item's format: the USING field's, or the plain one.
const char* ItemFormat(const PrintState& p, const char* plain) { return p.Formatted ? p.FmtStr_O.c_str() : plain; }

// The lines of TestedWrite, with the item's arguments written in place.
void EmitNumItem(const PrintState& p) {
  emit(out.ftmp, "\n%sif(fprintf(%s,\"%s\",(double)(%s))==EOF){", out.indent, p.stream.name, ItemFormat(p, " %f "),
       exprstr);
  PrintFailTail("PRINT");
}

void EmitStrItem(const PrintState& p) {
  emit(out.ftmp, "\n%sif(fprintf(%s,\"%s\",_tmp_)==EOF){", out.indent, p.stream.name, ItemFormat(p, " %s"));
  PrintFailTail("PRINT");
  emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
}

// ---------------------------------------------------------------------------
// Translation.

// USING format-string-literal ;
int UsingClause(PrintState& p) {
  int tok = lex();
  if (tok < 0) return -1;
  if (tok != TOK_STRING) return ErrorNear(E_TEXT, "USING clause-Format String(a Constant) required");
  p.FmtStr_S.reset(estrdup(lexer.word));  // reports 249 when there is no room
  if (!p.FmtStr_S) return -1;
  p.Formatted = true;
  if ((tok = lex()) < 0) return -1;
  if (tok != ';') return ErrorNear(E_TEXT, "USING clause - ; missing");
  return 0;
}

// One item; an expression that failed or is empty prints nothing.
int PrintItem(PrintState& p) {
  int exptype = expr();
  if (p.Formatted && FmtConv(p.FmtStr_S.get() + p.ptr, p.FmtStr_O, &p.FmTyp, &p.ptr) < 0) return -1;
  if (exptype != EXPR_NUMERIC && exptype != EXPR_STRING) return 0;
  p.prvdelim = ' ';
  if (p.Formatted && p.FmTyp != exptype) return error(E_TYPE_MISMATCH);
  if (exptype == EXPR_NUMERIC)
    EmitNumItem(p);
  else
    EmitStrItem(p);
  return 0;
}

// [item] { ( , | ; ) [item] } up to the end of the statement.
int PrintItems(PrintState& p) {
  for (;;) {
    if (PrintItem(p) < 0) return -1;
    int c = static_cast<unsigned char>(lexer.word[0]);
    if (c == ',') {
      if (!p.Formatted) TestedWrite(p.stream, "\"\\t\"", "PRINT");
      p.prvdelim = ',';
    } else if (c == ';') {
      p.prvdelim = ';';
    } else if (!StatEnd(c)) {
      return error(E_END_EXPECTED);
    } else {
      if (c != 0 && p.prvdelim == ' ') TestedWrite(p.stream, "\"\\n\"", "PRINT");
      ungetch(c);
      if (p.stream.file) emit(out.ftmp, "\n%s  }", out.indent);
      return 0;
    }
  }
}

}  // namespace

void TestedWrite(const Stream& stream, const std::string& args, const char* stmt) {
  emit(out.ftmp, "\n%sif(fprintf(%s,%s)==EOF){", out.indent, stream.name, args.c_str());
  PrintFailTail(stmt);
}

void PrintFailTail(const char* stmt) {
  emit(out.ftmp, "\n%s     fprintf(stderr,\"\\n%s failed in Line-%u\");\n%s     exit(1);}", out.indent, stmt,
       lexer.lincount, out.indent);
}


// s is the format at the current field, whose position in the whole format is
// *ptr; t receives the C format of one item: the literal text before the
// field, its conversion and the literal text after it. *ptr becomes the
// position of the next field, or 0 when the format is used up.
int FmtConv(const char* s, std::string& t, int* FmTyp, int* ptr) {
  t.clear();
  size_t i = CopyLiteral(s, 0, t);
  if (s[i] == '\0') return error(E_BAD_FORMAT);
  i = ConvertField(s, i, t, FmTyp);
  i = CopyLiteral(s, i, t);
  *ptr = s[i] == '\0' ? 0 : *ptr + static_cast<int>(i);
  return 0;
}

// PRINT [# file-number ,] [USING format$ ;] [item] { ( , | ; ) [item] }
int printprc() {
  Stream stream{"stdout"};
  EmitSource();
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == '#') {
    if (FilePrologue(stream) < 0) return -1;
    if ((tok = lex()) < 0) return -1;
  }
  if (tok == TOK_KEYWORD && std::strcmp(lexer.word, "USING") == 0) return stmtrules->print_using(stream);
  return stmtrules->print_items(stream, tok);
}

int StructuredPrintUsing(const Stream& s) {
  PrintState p;
  p.stream = s;
  if (UsingClause(p) < 0) return -1;
  return PrintItems(p);
}

int StructuredPrintItems(const Stream& s, int tok) {
  PrintState p;
  p.stream = s;
  unlex(tok);
  // Read again, a new variable would count as met and never be declared.
  if (tok == TOK_NUMVAR || tok == TOK_STRVAR) vardec(lexer.word);
  return PrintItems(p);
}

// ---------------------------------------------------------------------------
// WRITE: items separated by commas, strings between double quotes, then a
// line feed.

namespace {

// State of one WRITE statement.
struct WriteState {
  Stream stream{"stdout"};        // the console, or the file of "#"
  int prvdelim = ' ';             // separator just read, a blank after an item
};

void WriteNumber(const Stream& s, const char* text) {
  TestedWrite(s, std::string("\"%f\",(double)(") + text + ")", "WRITE");
}

void WriteString(const Stream& s) {
  TestedWrite(s, "\"\\\"\"", "WRITE");
  TestedWrite(s, "\"%s\",_tmp_", "WRITE");
  TestedWrite(s, "\"\\\"\"", "WRITE");
  emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
}

void WriteComma(const Stream& s) { TestedWrite(s, "\",\"", "WRITE"); }
void WriteLineEnd(const Stream& s) { TestedWrite(s, "\"\\n\"", "WRITE"); }

// One item; after a separator it must be there.
int WriteItem(WriteState& w) {
  int r = expr();
  if (r == EXPR_NUMERIC || r == EXPR_STRING) {
    if (r == EXPR_NUMERIC)
      stmtrules->write->number(w.stream, exprstr);
    else
      stmtrules->write->string(w.stream);
    w.prvdelim = ' ';
  } else if (w.prvdelim != ' ') {
    return error(E_EXPRESSION_EXPECTED);
  }
  return 0;
}

// The end of the statement: the line feed (none at the end of input) and the
// close of the file-number block.
int EndWrite(const WriteState& w, int c) {
  if (!StatEnd(c)) return error(E_END_EXPECTED);
  if (c != 0) stmtrules->write->line_end(w.stream);
  ungetch(c);
  if (w.stream.file) emit(out.ftmp, "\n%s  }", out.indent);
  return 0;
}

}  // namespace

const WriteForm kStructuredWrite = {WriteNumber, WriteString, WriteComma, WriteLineEnd};

// WRITE [# file-number ,] [item { ( , | ; ) item }]
int writeprc() {
  WriteState w;
  EmitSource();
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == '#') {
    if (FilePrologue(w.stream) < 0) return -1;
  } else {
    unlex(tok);
    // Read again, a new variable would count as met and never be declared.
    if (tok == TOK_NUMVAR || tok == TOK_STRVAR) vardec(lexer.word);
  }
  for (;;) {
    if (WriteItem(w) < 0) return -1;
    int c = static_cast<unsigned char>(lexer.word[0]);
    if (c != ',' && c != ';') return EndWrite(w, c);
    stmtrules->write->comma(w.stream);
    w.prvdelim = c;
  }
}
