// Assignments (with or without LET) and SWAP, written to the body of main(),
// and the two variable services every statement uses: strvarconv (the C
// name of a BASIC name) and vardec (a scalar's declaration at first use).
// asgn1 is called by the translation loop and the single-line IF.
#include <cstdio>
#include <cstdlib>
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

namespace {

bool IsVariable(int tok) { return tok == TOK_NUMVAR || tok == TOK_STRVAR; }
bool IsArray(int tok) { return tok == TOK_NUMARRAY || tok == TOK_STRARRAY; }
bool IsStringClass(int tok) { return tok == TOK_STRVAR || tok == TOK_STRARRAY; }

// Declaration of an assignment's new target, with its own blanks.
void DeclareTarget(int cls, const char* cname) {
  if (cls == TOK_STRVAR) emit(out.fout, "\nchar %s[MAXSTRLEN + 1] = \"\";", cname);
  if (cls == TOK_NUMVAR) emit(out.fout, "\ndouble %s = 0.0 ;", cname);
}

bool AtLineEnd() { return lexer.word[0] == '\n' || std::strcmp(lexer.word, "<END-OF-LINE>") == 0; }

// The translation loop goes on after a failed assignment. A line end that
// the assignment consumed is handed back, so that the line is still counted
// and later reports name the right line.
int FailAtLineEnd(int n, bool line_end) {
  error(n);
  if (line_end) ungetch('\n');
  return -1;
}

// One SWAP operand: a scalar is declared if new, an array element becomes
// its C text; either way `word` then holds the operand's C text.
int SwapOperand(int tok) {
  if (StoreTarget(tok, lexer.word) < 0) return -1;
  if (IsVariable(tok)) vardec(lexer.word);
  if (IsArray(tok)) return arr2var();
  return 0;
}

// `pointers`: what follows tmp in its declaration (classic mode's element
// pointers), empty for the plain form.
void SwapCopyLines(int cls, const char* first, const std::string& pointers = "") {
  if (IsStringClass(cls)) {
    emit(out.ftmp, "\n%schar tmp[MAXSTRLEN+1]%s;", out.indent, pointers.c_str());
    emit(out.ftmp, "\n%sstrcpy(tmp, %s);", out.indent, first);
  } else {
    emit(out.ftmp, "\n%sdouble tmp%s;", out.indent, pointers.c_str());
    emit(out.ftmp, "\n%stmp=%s;", out.indent, first);
  }
}

void SwapExchangeLines(int cls, const char* first, const char* second) {
  if (IsStringClass(cls)) {
    emit(out.ftmp, "\n%sstrcpy(%s,%s);", out.indent, first, second);
    emit(out.ftmp, "\n%sstrcpy(%s,tmp);", out.indent, second);
  } else {
    emit(out.ftmp, "\n%s%s = %s;", out.indent, first, StoredValue(first, second).c_str());
    emit(out.ftmp, "\n%s%s = %s;", out.indent, second, StoredValue(second, "tmp").c_str());
  }
}

// The C statement that stores a number into a target of classic type
// `type` ('%', '!', '#'; 0 outside classic mode): an integer is rounded, a
// value that changes precision goes through single precision.
const char* StoreForm(char type) {
  if (type == '%') return "\n%s%s = GwCint_((double)(%s));";
  if (type != 0 && (type == '#') != ExprDouble()) return "\n%s%s = GwSng_((double)(%s));";
  return "\n%s%s = %s;";
}

// One operand of a classic SWAP: its class and C text. An element is reached
// through the pointer p1_ or p2_, taken once, so that its subscripts are
// computed once (SWAP A(RND * 9), A(1) exchanges the elements it names).
struct SwapSide {
  int cls = 0;
  std::string text;
  std::string pointer;  // ", *p1_ = &A[...]" for an element, else empty
};

void PointTo(SwapSide& side, const char* name) {
  if (!IsArray(side.cls)) return;
  bool str = IsStringClass(side.cls);
  side.pointer = std::string(", *") + name + " = " + (str ? "" : "&") + side.text;
  side.text = str ? name : std::string("*") + name;
}

}  // namespace

// SWAP whose operands are both read before its block is written; numbers
// whose names carry different type marks (A% and A, A and A#) do not swap.
int SwapReadFirst() {
  SwapSide a, b;
  int tok = lex();
  char type = lexrules->num_type(lexer.word);
  if (tok < 0 || SwapOperand(tok) < 0) return -1;
  a.cls = tok;
  a.text = lexer.word;
  EmitSource();
  if (!IsVariable(a.cls) && !IsArray(a.cls)) return error(E_VARIABLE_EXPECTED);
  if ((tok = lex()) < 0) return -1;
  if (tok != ',') return error(E_COMMA_MISSING);
  tok = lex();
  bool other_type = lexrules->num_type(lexer.word) != type;
  if (tok < 0 || SwapOperand(tok) < 0) return -1;
  if (!IsVariable(tok) && !IsArray(tok)) return error(E_VARIABLE_EXPECTED);
  if (IsStringClass(tok) != IsStringClass(a.cls) || other_type) return error(E_TYPE_MISMATCH);
  b.cls = tok;
  b.text = lexer.word;
  PointTo(a, "p1_");
  PointTo(b, "p2_");
  emit(out.ftmp, "\n%s{", out.indent);
  SetIndent();
  SwapCopyLines(a.cls, a.text.c_str(), a.pointer + b.pointer);
  SwapExchangeLines(a.cls, a.text.c_str(), b.text.c_str());
  DeIndent();
  emit(out.ftmp, "\n%s}", out.indent);
  if ((tok = lex()) < 0) return -1;
  return EndStatement(tok);
}

int StoreTarget(int tok, const char* name) { return stmtrules->store_target(tok, name); }

bool CheckedStore(const std::string& target) { return checks.on && stmtrules->checked_err && target == "ERR"; }

std::string StoredAs(char type, const std::string& target, const std::string& value) {
  return type == '%' ? "GwCint_(" + value + ")" : StoredValue(target, value);
}

std::string StoredValue(const std::string& target, const std::string& value) {
  if (!CheckedStore(target)) return value;
  // A literal in range (ERR = 0) needs no check.
  char* end = nullptr;
  double v = std::strtod(value.c_str(), &end);
  if (!value.empty() && end == value.c_str() + value.size() && v > -2147483649.0 && v < 2147483648.0) return value;
  return CheckedTrunc(value, lexer.lincount);
}

// var = expr  |  array(sub [, sub]) = expr
int asgn1() {
  const std::string name = lexer.word;
  int slot = LookupHint(lexer.word, lexer.slot);
  int cls = slot >= 0 ? static_cast<int>(symtab[slot].type) : TOK_NUMVAR;
  char type = lexrules->num_type(lexer.word);
  if (IsArray(cls) && arr2var() < 0) return -1;
  strvarconv(lexer.word);
  if (slot >= 0 && !IsArray(cls) && symtab[slot].u.ival == 0) DeclareTarget(cls, lexer.word);
  EmitSource();
  std::string target = lexer.word;
  int tok = lex();
  if (tok < 0) return -1;
  if (tok != '=') return FailAtLineEnd(243, AtLineEnd());
  int kind = expr();
  if (kind < 0) return FailAtLineEnd(252, ExprEndedLine());  // word may show a name now
  if ((kind == TOK_STRVAR) != IsStringClass(cls)) return FailAtLineEnd(13, AtLineEnd());
  if (StoreTarget(cls, name.c_str()) < 0) {  // reported once the statement has been read to its end
    EndAfterExpr();
    return -1;
  }
  if (kind == TOK_STRVAR) {
    emit(out.ftmp, "\n%sstrcpy(%s,_tmp_);", out.indent, target.c_str());
    emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
  } else {
    emit(out.ftmp, StoreForm(type), out.indent, target.c_str(), StoredValue(target, exprstr).c_str());
  }
  return EndAfterExpr();
}

// LET var = expr
int letprc() {
  int tok = lex();
  if (tok < 0) return -1;
  if (IsVariable(tok) || IsArray(tok)) return asgn1();
  return error(E_VARIABLE_EXPECTED);
}

// SWAP operand , operand   (both numeric or both string)
int swaprc() {
  int tok = lex();
  if (tok < 0 || SwapOperand(tok) < 0) return -1;
  int cls = tok;
  std::string first = lexer.word;
  EmitSource();
  emit(out.ftmp, "\n%s{", out.indent);
  SetIndent();
  if (!IsVariable(cls) && !IsArray(cls)) return error(E_VARIABLE_EXPECTED);
  SwapCopyLines(cls, first.c_str());
  tok = lex();
  if (tok < 0) return -1;
  if (tok != ',') return error(E_COMMA_MISSING);
  tok = lex();
  if (tok < 0 || SwapOperand(tok) < 0) return -1;
  if (!IsVariable(tok) && !IsArray(tok)) return error(E_VARIABLE_EXPECTED);
  if (IsStringClass(tok) != IsStringClass(cls)) return error(E_TYPE_MISMATCH);
  SwapExchangeLines(cls, first.c_str(), lexer.word);
  DeIndent();
  emit(out.ftmp, "\n%s}", out.indent);
  tok = lex();
  if (tok < 0) return -1;
  return EndStatement(tok);
}
