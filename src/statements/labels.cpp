// Line-number labels and the jumps to them: labels become C labels in main(),
// GOTO a C goto, GOSUB/RETURN setjmp/longjmp on the generated return stack
// (or, in the numbered form, a numbered jump and one switch: runtime.h),
// ON ... GOTO/GOSUB a range test and a switch. labelprc(), lblconv() and
// gotoprc() are also called by the line loop and by the single-line IF.
#include <cctype>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/checks.h"
#include "runtime/runtime.h"
#include "statements/statements.h"


// number (first on its line; the lexer has recorded the definition)
int labelprc() {
  lblconv(lexer.word);
  emit(out.ftmp, "\n%s_%s:;", out.indent, lexer.word);
  stmtrules->line_label(lexer.word);
  return 0;
}

namespace {

int multibranch;  // 1 while ON translates its target list

}  // namespace

void ResetLabels() { multibranch = 0; }

// A label's u.ival: < 0 defined on line -n and not referred to yet, > 0
// referred to first on line n and not defined yet, 0 defined and referred to.

// Records a GOTO reference to the label in `word`.
int GotoReference() {
  int slot = lookup(lexer.word);
  if (slot < 0) {
    if (instal(lexer.word, TOK_LABEL, static_cast<int>(lexer.lincount)) < 0) {
      return error(E_SYMBOL_TABLE_FULL);
    }
    return 0;
  }
  if (symtab[slot].u.ival < 0) symtab[slot].u.ival = 0;
  return 0;
}

namespace {

// Records a GOSUB reference; a label that a GOTO has referred to cannot
// become a GOSUB target (231).
int GosubReference() {
  int slot = lookup(lexer.word);
  if (slot < 0) {
    if (instal(lexer.word, TOK_GOSUBLABEL, static_cast<int>(lexer.lincount)) < 0) {
      return error(E_SYMBOL_TABLE_FULL);
    }
    return 0;
  }
  symbol& label = symtab[slot];
  if (label.u.ival < 0) {
    label.u.ival = 0;
    label.type = TOK_GOSUBLABEL;
  } else if (label.type != TOK_GOSUBLABEL) {
    return error(E_GOTO_LABEL_IN_GOSUB);
  }
  return 0;
}

}  // namespace

// Reads the label operand of GOTO or GOSUB into `word`; 245 if there is none.
int LabelOperand() {
  if (Expect(TOK_NUMBER, E_LABEL_EXPECTED) < 0) return -1;
  lexrules->line_reference();
  return 0;
}

// The end of a GOTO, GOSUB or RETURN statement.
int JumpEnd() {
  if (multibranch) return 0;
  int tok = lex();
  if (tok < 0) return -1;
  return EndStatement(tok);
}

// GOTO label
// Also the implicit GOTO of IF ... THEN label and each target of ON ... GOTO.
int gotoprc() {
  if (LabelOperand() < 0 || GotoReference() < 0) return -1;
  if (!multibranch) EmitSource();
  lblconv(lexer.word);
  // No leading newline: the jump goes on the line written last.
  emit(out.ftmp, "%sgoto _%s;", out.indent, lexer.word);
  return JumpEnd();
}

// GOSUB label
int gosubprc() {
  headers.gosubcount++;
  if (LabelOperand() < 0) return -1;
  if (!multibranch) EmitSource();
  if (GosubReference() < 0) return -1;
  if (NumberedGosub()) {
    lblconv(lexer.word);
    NumberedGosubJump(lexer.word);
    return JumpEnd();
  }
  emit(out.ftmp, "\n%sif(setjmp(rtnstack[pushret()]) == 0)", out.indent);
  SetIndent();
  lblconv(lexer.word);
  emit(out.ftmp, "\n%sgoto _%s;", out.indent, lexer.word);
  DeIndent();
  return JumpEnd();
}

// RETURN
int returnprc() {
  EmitSource();
  headers.retcount++;
  if (NumberedGosub())
    NumberedReturnJump();
  else
    emit(out.ftmp, "\n%slongjmp(rtnstack[popret()],1);", out.indent);
  return JumpEnd();
}

namespace {

// A negative selector stops the generated program with a message naming the
// BASIC line; 0 or a value past the last target selects nothing.
void OnRangeTest(bool gosub) {
  emit(out.ftmp, "\n%sif((%s) < 0) {", out.indent, exprstr);
  SetIndent();
  if (gosub)
    emit(out.ftmp, "\n%sfprintf(stderr, \"\\nOut of bounds in ON ... GOSUB statement in line-%d\");",
         out.indent, static_cast<int>(lexer.lincount));
  else
    emit(out.ftmp, "\n%sfprintf(stderr, \"\\nOut of bounds in ON ... GOTO statement in line-%d\");",
         out.indent, static_cast<int>(lexer.lincount));
  emit(out.ftmp, "\n%sexit(1);", out.indent);
  DeIndent();
  emit(out.ftmp, "\n%s}", out.indent);
}

// The case lines of the targets, numbered from 1; leaves the ending token
// pushed back.
int OnTargets(bool gosub) {
  for (int n = 1;; n++) {
    emit(out.ftmp, "\n%scase %d :", out.indent, n);
    if ((gosub ? gosubprc() : gotoprc()) < 0) return -1;
    if (gosub) emit(out.ftmp, "\n%s     break;", out.indent);
    int tok = lex();
    if (tok < 0) return -1;
    if (StatEnd(tok)) return EndStatement(tok);
    if (tok != ',') return error(E_SEPARATOR_EXPECTED);
  }
}

int OnStatement() {
  EmitSource();
  if (NumericOperand() < 0) return -1;
  bool gosub = std::strcmp(lexer.word, "GOSUB") == 0;
  if (!gosub && std::strcmp(lexer.word, "GOTO") != 0) return error(E_KEYWORD_MISSING);
  ValueOnce();  // the test and the switch read one value
  OnRangeTest(gosub);
  // The whole selector is converted: (int) X*2 would convert X alone.
  if (checks.on)
    emit(out.ftmp, "\n%sswitch(%s) {", out.indent, CheckedTrunc(exprstr, lexer.lincount).c_str());
  else
    emit(out.ftmp, "\n%sswitch((int)%s) {", out.indent, Primary(exprstr).c_str());
  SetIndent();
  if (OnTargets(gosub) < 0) return -1;
  emit(out.ftmp, "\n%sdefault : break;", out.indent);
  DeIndent();
  emit(out.ftmp, "\n%s}", out.indent);
  return 0;
}

}  // namespace

// ON expr GOTO label [, label ...] | ON expr GOSUB label [, label ...]
// While the targets are translated, multibranch keeps GOTO and GOSUB from
// writing source comments and reading the end of the statement.
int onprc() {
  multibranch = 1;
  int result = OnStatement();
  multibranch = 0;
  return result;
}
