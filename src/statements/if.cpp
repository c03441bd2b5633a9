// IF, ELSEIF, ELSE and END IF as C if / else if / else blocks in main().
// A block IF stays open on the loop stack (LOOP_IF) until END IF; a
// single-line IF translates the rest of its line and closes its braces there.
// endifprc() is also called by END for END IF.
#include <cstdlib>
#include <cstring>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "classic/classic.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

int ifcount;  // braces opened by single-line IFs of this line
int ifdepth;  // single-line IFs nested on this line (bounded)
// For each open block IF, by its place on the loop stack: its ELSE has come,
// so no ELSE or ELSEIF may follow. Set afresh when the block opens.
bool block_else[LOOP_DEPTH];

// The block IF on top of the loop stack is in its ELSE branch.
bool InElseBranch() { return block_else[loops.Looptr - 1]; }

// Whether the statement's keyword stood first on its line. Inside the
// statement list of a single-line IF it never does: a block keyword there
// would pair its brace with the single-line IF's own.
bool FirstInLine() { return lexer.prvlinestart != 0 && ifdepth == 0; }

// Translates the condition of IF or ELSEIF up to THEN into exprstr.
// With `inline_only` (ELSEIF) a condition whose value needs statements of
// its own (a concatenation) is refused as too complex (230): those would be
// written at the end of the previous branch and not run before the test.
int Condition(bool inline_only) {
  int kind = expr();
  if (kind < 0) return error(E_EXPRESSION_EXPECTED);
  bool then = std::strcmp(lexer.word, "THEN") == 0 || (classic.on && !inline_only && std::strcmp(lexer.word, "GOTO") == 0);
  if (!then) return error(E_KEYWORD_MISSING);
  bool wrote = ExprJoined();
  EmitSource();
  if (kind == EXPR_STRING) return error(E_TYPE_MISMATCH);
  if (inline_only && wrote) return error(E_TOO_COMPLEX);
  return 0;
}

// IF cond THEN followed by the end of the line or a comment; `tok` is
// pushed back for the line loop.
int BlockIf(int tok) {
  if (!FirstInLine()) return ErrorNear(E_NOT_FIRST_IN_LINE, "IF");
  if (pushloop(LOOP_IF) < 0) return -1;
  block_else[loops.Looptr - 1] = false;
  ifcount--;  // the brace now belongs to the block
  ungetch(tok);
  return 0;
}

// The token after THEN is read again by the statement list. A scalar the
// lexer has just installed for it is dropped first, so that the re-reading
// installs it afresh and the statement that meets it declares it.
void RereadToken(int tok) {
  if (tok == TOK_NUMVAR || tok == TOK_STRVAR) {
    int slot = lookup(lexer.word);
    if (slot >= 0 && symtab[slot].u.ival == 0) {
      std::free(symtab[slot].name);
      symtab[slot].name = nullptr;
    }
  }
  if (tok == TOK_STRING)
    ungetstr(lexer.word);
  else
    ungetw(lexer.word);
}

// One token of a single-line IF's statement list. Returns 1 when the list
// goes on, 0 when it has ended, -1 after an error.
int ListItem(int tok) {
  if (tok == TOK_NUMBER) {  // THEN label: an implicit GOTO
    ungetw(lexer.word);
    return gotoprc() < 0 ? -1 : 1;
  }
  if (tok == TOK_LABEL) return error(E_STATEMENT_EXPECTED);  // labels start lines only
  if (StatementStart(tok) < 0) return -1;
  return tok == '\n' || tok == 0 ? 0 : 1;
}

// Classic mode: an ELSE has ended the last statement of this IF's list.
// The first one starts the IF's else branch (returns 1); a second one
// belongs to the IF around this one: this IF's brace closes and the ELSE is
// left to the outer list (returns 2).
int ElseBranch(bool* has_else) {
  DeIndent();
  emit(out.ftmp, "\n%s}", out.indent);
  if (*has_else) {
    ifcount--;
    return 2;
  }
  classic.else_pending = false;
  *has_else = true;
  emit(out.ftmp, "\n%selse {", out.indent);
  SetIndent();
  return 1;
}

// The statements after THEN, up to the end of the line. A nested single-line
// IF that reaches the end of the line closes every brace of it, which ends
// this list too. Returns 2 when an ELSE of an outer IF ended it.
int StatementList() {
  bool has_else = false;
  for (;;) {
    int tok = lex();
    if (tok < 0) return -1;
    int more = ListItem(tok);
    if (more < 0) return more;
    if (classic.else_pending && ElseBranch(&has_else) == 2) return 2;
    if (more == 0) return 0;
    if (ifcount == 0) return 0;
  }
}

// A loop opened in the statements after THEN must also close there, and a
// loop opened before the IF cannot close there: the braces of the single-line
// IF would pair with the loop's and the C would mean something else.
int LoopsBalanced(int open, int outer_top, unsigned line) {
  if (loops.Looptr == open) return 0;
  int n;
  if (loops.Looptr > open) {
    int top = loops.LoopStack[loops.Looptr - 1];
    n = top == LOOP_FOR ? E_FOR_WITHOUT_NEXT : top == LOOP_WHILE ? E_WHILE_WITHOUT_WEND : E_DO_WITHOUT_LOOP;
  } else {
    n = outer_top == LOOP_FOR     ? E_NEXT_WITHOUT_FOR
        : outer_top == LOOP_WHILE ? E_WEND_WITHOUT_WHILE
                                  : E_LOOP_WITHOUT_DO;
  }
  return ErrorAt(line, n, "");
}

int SingleLineIf(int tok) {
  // Each nested IF of the line costs a few C++ frames; bound the depth.
  if (ifdepth >= MAX_SIL_IF_DEPTH) return error(E_NESTED_TOO_DEEPLY);
  RereadToken(tok);
  int open = loops.Looptr;
  int outer_top = loops.Looptr > 0 ? loops.LoopStack[loops.Looptr - 1] : 0;
  unsigned line = lexer.lincount;
  classic.if_depth = ++ifdepth;
  int result = StatementList();
  classic.if_depth = --ifdepth;
  if (result < 0) return -1;
  if (LoopsBalanced(open, outer_top, line) < 0) return -1;
  if (result == 2) {  // the ELSE goes to the IF around this one
    if (ifdepth > 0) return 0;
    classic.else_pending = false;
    return error(E_ELSE_WITHOUT_IF);
  }
  while (ifcount > 0) {
    DeIndent();
    emit(out.ftmp, "\n%s}", out.indent);
    ifcount--;
  }
  return 0;
}

}  // namespace

void ResetIf() {
  ifcount = ifdepth = 0;
  classic.if_depth = 0;
  classic.else_pending = false;
}

// IF cond THEN                      (block IF, up to END IF)
// IF cond THEN statement [: ...]    (single-line IF)
// IF cond THEN label                (implicit GOTO)
// classic mode also: ... ELSE statement [: ...] | ELSE label, IF cond GOTO label
int ifprc() {
  if (Condition(false) < 0) return -1;
  emit(out.ftmp, "\n%sif(%s) {", out.indent, exprstr);
  SetIndent();
  ifcount++;
  int tok = lex();
  if (tok < 0) return -1;
  if (tok == '\n' || tok == '\'') return BlockIf(tok);
  return SingleLineIf(tok);
}

// ELSE (the rest of its line starts the ELSE branch)
int elseprc() {
  if (toploop() != LOOP_IF || InElseBranch()) return error(E_ELSE_WITHOUT_IF);
  if (!FirstInLine()) return error(E_NOT_FIRST_IN_LINE);
  block_else[loops.Looptr - 1] = true;
  EmitSource();
  DeIndent();
  emit(out.ftmp, "\n%s}", out.indent);
  emit(out.ftmp, "\n%selse {", out.indent);
  SetIndent();
  return 0;
}

// ELSEIF cond THEN (the rest of its line starts the new branch)
int elseifprc() {
  if (toploop() != LOOP_IF || InElseBranch()) return error(E_ELSE_WITHOUT_IF);
  if (!FirstInLine()) return error(E_NOT_FIRST_IN_LINE);
  if (Condition(true) < 0) return -1;
  DeIndent();
  emit(out.ftmp, "\n%s}", out.indent);
  emit(out.ftmp, "\n%selse if(%s) {", out.indent, exprstr);
  SetIndent();
  return 0;
}

// END IF | ENDIF
int endifprc() {
  if (!FirstInLine()) return ErrorNear(E_NOT_FIRST_IN_LINE, "END IF");
  if (poploop() != LOOP_IF) return error(E_ENDIF_WITHOUT_IF);
  int tok = lex();
  if (tok < 0 || EndStatement(tok) < 0) return -1;
  EmitSource();
  DeIndent();
  emit(out.ftmp, "\n%s}", out.indent);
  return 0;
}
