// FOR ... NEXT: one C for statement per loop in the body of main(), closed by
// the matching NEXT. Open loops are kept three ways at once: LOOP_FOR on the
// loop stack, the index on ndxlist and forcount. validndx() is also public.
// A classic program whose loops do not nest as blocks has no C for loops:
// its FOR and NEXT go to the run-time FOR stack (classic/flow.cpp).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "emit/emit.h"
#include "classic/expr.h"
#include "expr/expr.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "runtime/checks.h"
#include "classic/classic.h"
#include "runtime/runtime.h"
#include "statements/statements.h"

namespace {

// Open FOR loops, innermost first.
struct ndx {
  char name[MAX_IDENT + 1];
  int tail;  // classic mode: the loop's entry in classic.for_tails, else -1
  ndx* next;
};
ndx* ndxlist;

}  // namespace

// The records of an earlier run are dropped (their few bytes stay allocated).
void ResetFor() { ndxlist = nullptr; }

// 1 when no open FOR uses `name` as its index, 0 when one does.
int validndx(const char* name) {
  for (const ndx* p = ndxlist; p != nullptr; p = p->next)
    if (std::strcmp(p->name, name) == 0) return 0;
  return 1;
}

namespace {

// Translates one numeric bound of FOR into `text`; 252 or 13 on failure.
// A bound whose value needs statements of its own (a concatenation inside
// it) cannot stand in the for head: its lines would land inside the head and
// the C would not compile, so it is refused as too complex.
int ForValue(std::string& text) {
  OperandRule rule;
  rule.inline_only = true;
  if (NumericOperand(rule) < 0) return -1;
  text = exprstr;
  return 0;
}


// Puts the index `name` at the head of ndxlist; -1 after error 249.
int PushIndex(const char* name) {
  ndx* rec = static_cast<ndx*>(emalloc(sizeof(ndx)));
  if (rec == nullptr) return -1;
  std::strcpy(rec->name, name);
  rec->tail = -1;
  rec->next = ndxlist;
  ndxlist = rec;
  return 0;
}

// Classic mode: GW-BASIC has no double-precision FOR index.
bool DoubleIndex(const char* name) {
  size_t n = std::strlen(name);
  return classic.on && n > 2 && name[n - 2] == '_' && name[n - 1] == 'D';
}

// Reads the index variable of FOR, declares it and records it as open (a
// loop of the run-time FOR stack is recorded by the stack's translator).
int ForIndex(std::string& index, bool stack) {
  int tok = lex();
  if (tok < 0) return -1;
  if (tok != TOK_NUMVAR) return error(E_VARIABLE_EXPECTED);
  if (StoreTarget(tok, lexer.word) < 0) return -1;
  if (DoubleIndex(lexer.word)) return error(E_TYPE_MISMATCH);
  vardec(lexer.word);
  index = lexer.word;
  if (stack) return 0;
  if (validndx(lexer.word) == 0) return error(E_INDEX_IN_USE);
  return PushIndex(lexer.word);
}

// A classic integer index (I%) takes its start, end and step rounded, and
// each step stops with Overflow past the integer range, as GW-BASIC's do; a
// single-precision one takes them in single precision. A constant is
// rounded here (and stays a constant); `text` is the last expression read.
std::string ClassicBound(const std::string& index, const std::string& text) {
  char type = lexrules->num_type(index.c_str());
  if (type == 0) return text;
  double v = 0;
  if (type == '%' && ClassicConstant(text, &v) && v > -32768.5 && v < 32767.5) {
    double r = v < 0 ? -std::floor(0.5 - v) : std::floor(v + 0.5);
    return r == v ? text : std::to_string(static_cast<long>(r));
  }
  if (type != '%' && ClassicConstant(text, &v) && v > -3.4e38 && v < 3.4e38) {
    double s = static_cast<float>(v);
    if (s == v) return text;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", s);
    return buf;
  }
  return (type == '%' ? "GwCint_((double)(" : "GwSng_((double)(") + text + "))";
}

// With -c an index that is the C int ERR (CheckedStore) takes its start and
// each step through the range check of a store, the sum in double, where it
// cannot overflow: the C text of its step.
std::string CheckedStep(const char* i, const std::string& step) {
  return std::string(i) + " = " + StoredValue(i, "(double)" + std::string(i) + " + (" + step + ")");
}

// The for head counting up by one.
void CountingLoop(const char* i, const char* start, const char* end) {
  if (CheckedStore(i)) {
    emit(out.ftmp, "\n%sfor(%s = %s;%s <= %s;%s){", out.indent, i, StoredValue(i, start).c_str(), i,
         Grouped(end).c_str(), CheckedStep(i, "1").c_str());
    SetIndent();
    return;
  }
  emit(out.ftmp, "\n%sfor(%s = %s;%s <= %s;%s++){", out.indent, i, start, i, Grouped(end).c_str(), i);
  SetIndent();
}

// With -c: a NaN step, end or index would never end the loop; the tests
// stop the program instead, evaluating each expression no more often.
void CheckedStepTests(const char* i, const char* end, const char* step) {
  unsigned line = lexer.lincount;
  std::string s = CheckedNumber("(" + std::string(step) + ")", line);
  std::string x = CheckedNumber(i, line), e = CheckedNumber("(" + std::string(end) + ")", line);
  emit(out.ftmp, "\n%sif(%s > 0.0 && %s > %s) break;", out.indent, s.c_str(), x.c_str(), e.c_str());
  emit(out.ftmp, "\n%sif((%s) < 0.0 && %s < %s) break;", out.indent, step, x.c_str(), e.c_str());
}

// The STEP form: the end is tested inside the loop, in the direction of the
// step's sign at run time, so a negative step counts down.
void StepLoop(const char* i, const char* start, const char* end, const char* step) {
  if (CheckedStore(i))
    emit(out.ftmp, "\n%sfor(%s = %s;/*Loop condition tested inside loop*/;%s){", out.indent, i,
         StoredValue(i, start).c_str(), CheckedStep(i, step).c_str());
  else
    emit(out.ftmp, "\n%sfor(%s = %s;/*Loop condition tested inside loop*/;%s += (%s)){", out.indent, i, start, i, step);
  SetIndent();
  emit(out.ftmp, "\n%s/* Loop condition */", out.indent);
  if (checks.on) {
    CheckedStepTests(i, end, step);
    return;
  }
  emit(out.ftmp, "\n%sif((%s) > 0.0 && (%s) > (%s)) break;", out.indent, step, i, end);
  emit(out.ftmp, "\n%sif((%s) < 0.0 && (%s) < (%s)) break;", out.indent, step, i, end);
}

// An end or step that calls RND, TIMER or a DEF function is computed once,
// when the loop starts, as BASIC computes it: the head's first part assigns
// it to the loop's temporary after the start (the comma operator keeps
// start, end and step in their order), and the tests read the temporary.
// Other bounds keep their place in the tests.
void BoundOnce(std::string& start, std::string& bound, const char* role, int& n) {
  if (n == 0) n = NextForTemporaries();
  std::string name = ForTemporary(role, n);
  start += "," + name + " = " + bound;
  bound = name;
}

// Classic mode's C for loop; its NEXT's tail is kept with the index record.
void ClassicLoop(const std::string& i, const std::string& start, const std::string& end, const std::string& step) {
  std::string tail = ClassicForLoop(i, start, end, step);
  if (tail.empty()) return;
  ndxlist->tail = static_cast<int>(classic.for_tails.size());
  classic.for_tails.push_back(tail);
}

}  // namespace

// FOR numeric-variable = expr TO expr [STEP expr]
int forprc() {
  bool stack = classic.on && classic.for_stack;
  if (!stack) {
    loops.forcount++;
    if (pushloop(LOOP_FOR) < 0) return -1;
  }
  std::string index, start, end, step;
  if (ForIndex(index, stack) < 0) return -1;
  EmitSource();
  if (Expect('=', E_EQUALS_EXPECTED) < 0 || ForValue(start) < 0) return -1;
  start = ClassicBound(index, start);
  if (!IsWord("TO")) return error(E_KEYWORD_MISSING);
  if (ForValue(end) < 0) return -1;
  end = ClassicBound(index, end);
  // Classic loops keep their end and step in variables of their own anyway.
  int temps = 0;
  if (!classic.on && ExprComputeOnce()) BoundOnce(start, end, "to", temps);
  bool counting = StatEnd(static_cast<unsigned char>(lexer.word[0]));
  if (!counting) {
    if (!IsWord("STEP")) return error(E_KEYWORD_MISSING);
    if (ForValue(step) < 0) return -1;
    step = ClassicBound(index, step);
    if (!classic.on && ExprComputeOnce()) BoundOnce(start, step, "by", temps);
  }
  if (stack)
    ClassicForHead(index, start, end, counting ? "1" : step);
  else if (classic.on)
    ClassicLoop(index, start, end, counting ? "1" : step);
  else if (counting)
    CountingLoop(index.c_str(), start.c_str(), end.c_str());
  else
    StepLoop(index.c_str(), start.c_str(), end.c_str(), step.c_str());
  return EndAfterExpr();
}

namespace {

// Closes the innermost open FOR: its index record, its brace and its count.
int CloseFor() {
  ndx* head = ndxlist;
  if (head == nullptr || loops.forcount == 0) return error(E_NEXT_WITHOUT_FOR);
  ndxlist = head->next;
  if (head->tail >= 0) emit(out.ftmp, "\n%s%s", out.indent, classic.for_tails[static_cast<size_t>(head->tail)].c_str());
  std::free(head);
  DeIndent();
  emit(out.ftmp, "\n%s} /*End of FOR-%d */", out.indent, static_cast<int>(loops.forcount));
  loops.forcount--;
  return 0;
}

// NEXT's named form, from the first name in `word` (class `tok`); each name
// closes one loop-stack entry, the first one removed by the caller already.
int NextNames(int tok) {
  for (bool first = true;; first = false) {
    if (tok != TOK_NUMVAR && tok != TOK_STRVAR) return error(E_VARIABLE_EXPECTED);
    if (!first && poploop() != LOOP_FOR) return error(E_NEXT_WITHOUT_FOR);
    if (ndxlist == nullptr || std::strcmp(ndxlist->name, lexer.word) != 0) return error(E_NEXT_WITHOUT_FOR);
    if (CloseFor() < 0) return -1;
    tok = lex();
    if (tok < 0) return -1;
    if (StatEnd(tok)) return EndStatement(tok);
    if (tok != ',') return error(E_INVALID_SYMBOL);
    tok = lex();
    if (tok < 0) return -1;
  }
}

// NEXT of the run-time FOR stack: each name (or the bare NEXT) ends the
// innermost FOR still open in the text.
int StackNext() {
  int tok = lex();
  if (tok < 0) return -1;
  if (StatEnd(tok)) {
    ClassicNextName("");
    return EndStatement(tok);
  }
  for (;;) {
    if (tok != TOK_NUMVAR && tok != TOK_STRVAR) return error(E_VARIABLE_EXPECTED);
    ClassicNextName(lexer.word);
    if ((tok = lex()) < 0) return -1;
    if (StatEnd(tok)) return EndStatement(tok);
    if (tok != ',') return error(E_INVALID_SYMBOL);
    if ((tok = lex()) < 0) return -1;
  }
}

}  // namespace

// NEXT [variable [, variable ...]]
int nextprc() {
  EmitSource();
  if (classic.on && classic.for_stack) return StackNext();
  if (poploop() != LOOP_FOR) return error(E_NEXT_WITHOUT_FOR);
  int tok = lex();
  if (tok < 0) return -1;
  if (!StatEnd(tok)) return NextNames(tok);
  if (CloseFor() < 0) return -1;
  return EndStatement(tok);
}
