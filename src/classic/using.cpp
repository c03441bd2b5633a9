// PRINT USING in classic mode: the format is any string expression, copied
// into the program's GwFmt_; each item goes to the formatter of the classic
// runtime (GwUsingNum_, GwUsingStr_), which prints the literal text before
// its field and the field, and starts the format again when it runs out;
// after the last item the literal text up to the next field follows, then a
// line end unless the statement ends with "," or ";". The format's fields
// are checked against the items when the program runs, as GW-BASIC does.
#include <string>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "classic/statements.h"
#include "statements/statements.h"

namespace {

void TestedCall(const std::string& call) {
  emit(out.ftmp, "\n%sif(%s==EOF){", out.indent, call.c_str());
  PrintFailTail("PRINT");
}

// The format expression and its ";".
int UsingFormat() {
  int r = expr();
  if (r == EXPR_FAILED) return -1;
  if (r != EXPR_STRING) return ErrorNear(E_TEXT, "USING clause-Format String required");
  emit(out.ftmp, "\n%sstrcpy(GwFmt_,_tmp_);", out.indent);
  emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
  emit(out.ftmp, "\n%sGwAt_ = 0;", out.indent);
  if (ExprEndClass() != ';') return ErrorNear(E_TEXT, "USING clause - ; missing");
  return 0;
}

}  // namespace

// After USING: format ; item { ( , | ; ) item } [ , | ; ]
int ClassicPrintUsing(const Stream& s) {
  if (UsingFormat() < 0) return -1;
  bool ends_line = true;
  for (;;) {
    int r = expr();
    if (r == EXPR_FAILED) return -1;
    if (r == EXPR_NUMERIC) {
      TestedCall(std::string("GwUsingNum_(") + s.name + ",(double)(" + exprstr + "))");
    } else if (r == EXPR_STRING) {
      TestedCall(std::string("GwUsingStr_(") + s.name + ",_tmp_)");
      emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
    }
    if (r != EXPR_EMPTY) ends_line = true;
    int end = ExprEndClass();
    if (end == ',' || end == ';') {
      ends_line = false;
      continue;
    }
    if (!StatEnd(end)) return error(E_END_EXPECTED);
    TestedCall(std::string("GwUsingEnd_(") + s.name + ")");
    if (end != 0 && ends_line) TestedCall(std::string("GwNewline_(") + s.name + ")");
    ungetch(end);
    if (s.file) emit(out.ftmp, "\n%s  }", out.indent);
    return 0;
  }
}
