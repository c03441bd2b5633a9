// WRITE: items separated by commas, strings between double quotes, then a
// line feed, on stdout or on fdList[n-1]; every write is tested. writeprc is
// called by the statement dispatcher.
#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

// State of one WRITE statement.
struct WriteState {
  Stream stream{"stdout"};        // the console, or the file of "#"
  int prvdelim = ' ';             // separator just read, a blank after an item
};

void EmitNumItem(const WriteState& w) {
  emit(out.ftmp, "\n%sif(fprintf(%s,\"%%f\",", out.indent, w.stream.name);
  emit(out.ftmp, "(double)(%s))==EOF){", exprstr);
  PrintFailTail("WRITE");
}

void EmitStrItem(const WriteState& w) {
  emit(out.ftmp, "\n%sif(fprintf(%s,\"\\\"\")==EOF){", out.indent, w.stream.name);
  PrintFailTail("WRITE");
  emit(out.ftmp, "\n%sif(fprintf(%s,\"%%s\",", out.indent, w.stream.name);
  emit(out.ftmp, "_tmp_)==EOF){");
  PrintFailTail("WRITE");
  emit(out.ftmp, "\n%sif(fprintf(%s,\"\\\"\")==EOF){", out.indent, w.stream.name);
  PrintFailTail("WRITE");
  emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
}

void EmitSeparator(const WriteState& w) {
  emit(out.ftmp, "\n%sif(fprintf(%s,\",\")==EOF){", out.indent, w.stream.name);
  PrintFailTail("WRITE");
}

void EmitLineFeed(const WriteState& w) {
  emit(out.ftmp, "\n%sif(fprintf(%s,\"\\n\")==EOF){", out.indent, w.stream.name);
  PrintFailTail("WRITE");
}

// One item; after a separator it must be there.
int WriteItem(WriteState& w) {
  int r = expr();
  if (r == EXPR_NUMERIC || r == EXPR_STRING) {
    if (r == EXPR_NUMERIC)
      EmitNumItem(w);
    else
      EmitStrItem(w);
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
  if (c != 0) EmitLineFeed(w);
  ungetch(c);
  if (w.stream.file) emit(out.ftmp, "\n%s  }", out.indent);
  return 0;
}

}  // namespace

// WRITE [# file-number ,] [item { ( , | ; ) item }]
int writeprc() {
  WriteState w;
  EmitSource();
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == '#') {
    if (FilePrologue(w.stream) < 0) return -1;
  } else {
    PushToken(tok);
    // Read again, a new variable would count as met and never be declared.
    if (tok == TOK_NUMVAR || tok == TOK_STRVAR) vardec(lexer.word);
  }
  for (;;) {
    if (WriteItem(w) < 0) return -1;
    int c = static_cast<unsigned char>(lexer.word[0]);
    if (c != ',' && c != ';') return EndWrite(w, c);
    EmitSeparator(w);
    w.prvdelim = c;
  }
}
