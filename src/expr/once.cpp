// Values that the C must compute once although their text would stand in
// it twice. A concatenation measures each operand and then copies it: an
// operand that calls a string routine, or a routine whose value may change
// from one call to the next (RND, TIMER, DATE$, TIME$, a DEF function), is
// copied into a buffer of its own first. A statement that repeats its
// expression's text, or puts it into a loop head, asks ExprComputeOnce().
// Texts that only read variables and constants stay as they are.
#include <string>

#include "expr/internal.h"

bool ComputeOnce(const Operand& x) { return x.kind == TOK_STRVAR && (x.attr.draws || x.attr.strcall); }

void CopyOnce(Operand& x, int n) {
  std::string buf = "_tmp" + std::to_string(n) + "_";
  emit(out.ftmp, "\n%sstrcpy(%s,%s);", out.indent, buf.c_str(), x.text.c_str());
  x.text = buf;
  x.attr = TextAttr{};
  x.attr.bufs.set(static_cast<size_t>(n));
}

bool ExprComputeOnce() { return exprrules->compute_once(); }
