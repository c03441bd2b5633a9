// IF, ELSEIF, ELSE and END IF as C if / else if / else blocks in main().
// A block IF stays open on the loop stack (LOOP_IF) until END IF; a
// single-line IF translates the rest of its line and closes its braces there.
// endifprc() is also called by END for END IF.
#include <cstring>

#include "diag/diag.h"
#include "emit/emit.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

int ifcount;  // braces opened by single-line IFs of this line
int ifdepth;  // single-line IFs nested on this line (bounded)
bool else_pending;  // an ELSE ended the statement just read (line_if_else)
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
  bool then = IsWord("THEN") || (stmtrules->if_goto && !inline_only && IsWord("GOTO"));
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

// The dialect's ELSE inside a single-line IF (the token filter while the
// IF's statements are read): it ends the statement before it, as ":" does,
// and the IF's statement list goes on with its else branch.
int ElseEndsStatement(int tok) {
  if (tok != TOK_STATEMENT || !IsWord("ELSE")) return tok;
  else_pending = true;
  std::strcpy(lexer.word, ":");
  lexer.slot = -1;
  return ':';
}

// One token of a single-line IF's statement list. Returns 1 when the list
// goes on, 0 when it has ended, -1 after an error.
int ListItem(int tok) {
  if (tok == TOK_NUMBER) {  // THEN label: an implicit GOTO
    unlex(tok);
    return gotoprc() < 0 ? -1 : 1;
  }
  if (tok == TOK_LABEL) return error(E_STATEMENT_EXPECTED);  // labels start lines only
  if (StatementStart(tok) < 0) return -1;
  return tok == '\n' || tok == 0 ? 0 : 1;
}

// An ELSE has ended the last statement of this IF's list.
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
  else_pending = false;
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
    if (else_pending && ElseBranch(&has_else) == 2) return 2;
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
  unlex(tok);  // the first token of the statement list
  int open = loops.Looptr;
  int outer_top = loops.Looptr > 0 ? loops.LoopStack[loops.Looptr - 1] : 0;
  unsigned line = lexer.lincount;
  TokenFilter outer = SetTokenFilter(stmtrules->line_if_else ? ElseEndsStatement : nullptr);
  ++ifdepth;
  int result = StatementList();
  --ifdepth;
  SetTokenFilter(outer);
  if (result < 0) return -1;
  if (LoopsBalanced(open, outer_top, line) < 0) return -1;
  if (result == 2) {  // the ELSE goes to the IF around this one
    if (ifdepth > 0) return 0;
    else_pending = false;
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
  else_pending = false;
}

bool ElseEndedStatement() { return else_pending; }

// IF cond THEN                      (block IF, up to END IF)
// IF cond THEN statement [: ...]    (single-line IF)
// IF cond THEN label                (implicit GOTO)
// where the dialect has them: ... ELSE statement [: ...] | ELSE label,
// IF cond GOTO label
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
