// The translation loop: one pass over the source, statement by statement,
// until the end of the input or the first error that ends the translation.
#include "driver/driver.h"
#include "emit/emit.h"
#include "lexer/lexer.h"
#include "statements/statements.h"

int xlatline() {
  int tok;
  do {
    lexer.word[0] = '\0';
    tok = lex();
    if (tok < 0) return -1;
    lexer.prvlinestart = lexer.linestart;
    lexer.linestart = 0;
    EmitLineMark(out.ftmp, lexer.lincount);  // -g: what follows is this line's code
    if (StatementStart(tok) < 0) return -1;
  } while (tok > 0);
  return 0;
}
