// WRITE: items separated by commas, strings between double quotes, then a
// line feed, on stdout or on fdList[n-1]; every write is tested. writeprc is
// called by the statement dispatcher.
#include "novik.h"

namespace {

constexpr int kNumeric = TOK_NUMVAR;  // expr(): numeric, C text in exprstr
constexpr int kString = TOK_STRVAR;   // expr(): a string, its value in _tmp_

// State of one WRITE statement.
struct WriteState {
  char OutStream[12] = "stdout";  // or "fdList[n-1]" in the file form
  int track = 1;                  // 2: a file-number block is open
  int prvdelim = ' ';             // separator just read, a blank after an item
};

void EmitNumItem(const WriteState& w) {
  emit(ftmp, "\n%sif(fprintf(%s,\"%%f\",", indent, w.OutStream);
  emit(ftmp, "(double)(%s))==EOF){", exprstr);
  PrintFailTail("WRITE");
}

void EmitStrItem(const WriteState& w) {
  emit(ftmp, "\n%sif(fprintf(%s,\"\\\"\")==EOF){", indent, w.OutStream);
  PrintFailTail("WRITE");
  emit(ftmp, "\n%sif(fprintf(%s,\"%%s\",", indent, w.OutStream);
  emit(ftmp, "_tmp_)==EOF){");
  PrintFailTail("WRITE");
  emit(ftmp, "\n%sif(fprintf(%s,\"\\\"\")==EOF){", indent, w.OutStream);
  PrintFailTail("WRITE");
  emit(ftmp, "\n%sstrcpy(_tmp_,\"\");", indent);
}

void EmitSeparator(const WriteState& w) {
  emit(ftmp, "\n%sif(fprintf(%s,\",\")==EOF){", indent, w.OutStream);
  PrintFailTail("WRITE");
}

void EmitLineFeed(const WriteState& w) {
  emit(ftmp, "\n%sif(fprintf(%s,\"\\n\")==EOF){", indent, w.OutStream);
  PrintFailTail("WRITE");
}

// One item; after a separator it must be there.
int WriteItem(WriteState& w) {
  int r = expr();
  if (r == kNumeric || r == kString) {
    if (r == kNumeric)
      EmitNumItem(w);
    else
      EmitStrItem(w);
    w.prvdelim = ' ';
  } else if (w.prvdelim != ' ') {
    error(252);
    return -1;
  }
  return 0;
}

// The end of the statement: the line feed (none at the end of input) and the
// close of the file-number block.
int EndWrite(const WriteState& w, int c) {
  if (!StatEnd(c)) {
    error(251);
    return -1;
  }
  if (c != 0) EmitLineFeed(w);
  ungetch(c);
  if (w.track == 2) emit(ftmp, "\n%s  }", indent);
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
    w.track = 2;
    if (FilePrologue(w.OutStream) < 0) return -1;
  } else {
    PushToken(tok);
    // Read again, a new variable would count as met and never be declared.
    if (tok == TOK_NUMVAR || tok == TOK_STRVAR) vardec(word);
  }
  for (;;) {
    if (WriteItem(w) < 0) return -1;
    int c = static_cast<unsigned char>(word[0]);
    if (c != ',' && c != ';') return EndWrite(w, c);
    EmitSeparator(w);
    w.prvdelim = c;
  }
}
