// Calls of DEF functions and references to DIM array elements inside
// expressions, and TakeArgs, which takes one call's own arguments off the
// stack. udf/ArrHandler are called by post2in(), TakeArgs by the builtins too.
#include <utility>

#include "expr/internal.h"
#include "classic/names.h"
#include "runtime/checks.h"
#include "classic/classic.h"

namespace {

unsigned KindOfName(const std::string& name) {
  return name.find('$') != std::string::npos ? TOK_STRVAR : TOK_NUMVAR;  // "$" or classic "$("
}

// A classic array's table name "A(" is shown as A.
std::string ShownName(const std::string& name) {
  return name.size() > 1 && name.back() == '(' ? name.substr(0, name.size() - 1) : name;
}

// A call in the body of the DEF being translated. A function that calls
// itself never returns: an error, except in classic mode, where functions
// may call ones defined later and a call may stop before it comes back
// ("Undefined user function"); there the call is recorded, and a function
// that can reach itself again counts its depth when it runs (def.cpp).
int CalledFromDef(const Function* fn) {
  if (classic.on) {
    classic.fn_calls[names.defining->name].insert(fn->name);
    return 0;
  }
  if (fn != names.defining) return 0;
  std::string text = std::string(fn->name) + " calls itself: a DEF function cannot be recursive";
  return ErrorNear(E_TEXT, text.c_str());
}

}  // namespace

// Each name carries the number of its own arguments, so the ',' entries of
// an enclosing call beneath them are never taken for this one's.
int TakeArgs(int nargs, ArgList& args) {
  if (nargs < 1) return error(E_SYNTAX);  // a name without its argument list, as in (ABS)
  const Operand* x;
  for (int k = nargs - 1; k >= 0; --k) {
    if (PopRef(x) < 0) return -1;
    if (!IsString(x->kind) && !IsNumeric(x->kind)) return error(E_SYNTAX);
    if (k > 0 && PopRef(x) < 0) return -1;
    if (k > 0 && x->kind != ',') return error(E_SYNTAX);
  }
  args = ArgList(&ex.stack[ex.ptr], static_cast<size_t>(nargs));
  return 0;
}

// FN(arg, ...): numeric parameters, as many arguments as the DEF gave
int udf(const std::string& s, int nargs) {
  Function* fn = FunSearch(s.c_str());
  if (!fn) return -1;  // its DEF failed and has been reported
  if (names.defining && CalledFromDef(fn) < 0) return -1;
  ArgList args;
  if (TakeArgs(nargs, args) < 0) return -1;
  size_t n = args.size();
  for (int pos = fn->ArgCount - 1, j = 0; pos >= 0; --pos, ++j) {
    if (VTest1(args[n - 1 - j].kind, fn->ArgType[pos]) < 0) return -1;
    if (pos > 0 && static_cast<size_t>(j) + 1 >= n) return ErrorNear(E_ARGUMENT_COUNT, s.c_str());
  }
  if (n > static_cast<size_t>(fn->ArgCount)) return ErrorNear(E_ARGUMENT_COUNT, s.c_str());
  std::string text = CName(s) + "(";
  TextAttr attr;
  for (size_t i = 0; i < n; ++i) {
    text += (i > 0 ? "," : "") + (IsString(args[i].kind) ? QForm(args[i]) : DForm(args[i]));
    attr.bufs |= args[i].attr.bufs;
    attr.AddCalls(args[i].attr);
  }
  attr.draws = true;  // its body may call RND or TIMER
  attr.strcall = attr.strcall || KindOfName(s) == TOK_STRVAR;
  return PushResult(text + ")", KindOfName(s), attr);
}

// A(i [, j]): one rounded subscript per declared dimension
int ArrHandler(const std::string& s, int nargs) {
  Array* arr = ArrSearch(s.c_str());
  if (!arr && !classic.on) return -1;
  ArgList args;
  if (TakeArgs(nargs, args) < 0) return -1;
  size_t n = args.size();
  if (!arr && !(arr = ClassicImplicitArray(s, static_cast<int>(n)))) return -1;  // classic: no DIM
  for (int pos = arr->DimCount - 1, j = 0; pos >= 0; --pos, ++j) {
    const Operand& x = args[n - 1 - j];
    if (IsString(x.kind)) return ErrorNear(E_TYPE_MISMATCH, x.text.c_str());
    if (pos > 0 && static_cast<size_t>(j) + 1 >= n) return ErrorNear(E_WRONG_DIMENSIONS, ShownName(s).c_str());
  }
  if (n > static_cast<size_t>(arr->DimCount)) return ErrorNear(E_WRONG_DIMENSIONS, ShownName(s).c_str());
  for (size_t i = 0; i < n; ++i)
    if (args[i].kind == TOK_NUMBER && CheckLiteralSubscript(arr, static_cast<int>(i), str2num(args[i].text.c_str())) < 0)
      return -1;
  std::string text = classic.on ? ClassicArrayBase(arr) : CName(s);
  TextAttr attr;
  for (size_t i = 0; i < n; ++i) {
    const Operand& x = args[i];
    // A comparison or logical subscript needs its own parentheses after "0.5+".
    bool literal = x.kind == TOK_NUMBER && str2num(x.text.c_str()) >= 0.0;  // checked above
    if (classic.on)
      text += "[" + ClassicSubscript(arr, static_cast<int>(i), x.attr.loose ? "(" + x.text + ")" : x.text.str(), literal) + "]";
    else if (checks.on && !literal)
      text += "[" + CheckedSubscript(x.text.str(), arr->Bound[i], lexer.lincount) + "]";
    else
      text += "[(int)(0.5+" + (x.attr.loose ? "(" + x.text + ")" : x.text.str()) + ")]";
    attr.bufs |= x.attr.bufs;
    attr.AddCalls(x.attr);
  }
  return PushResult(std::move(text), KindOfName(s), attr);
}
