// Calls of DEF functions and references to DIM array elements inside
// expressions, and TakeArgs, which takes one call's own arguments off the
// stack. udf/ArrHandler are called by post2in(), TakeArgs by the builtins too.
#include <utility>

#include "expr/internal.h"

namespace {

unsigned KindOfName(const std::string& name) {
  return name.find('$') != std::string::npos ? TOK_STRVAR : TOK_NUMVAR;  // "$" or "$(" in the name
}

// An array's table name "A(" (where the lexer keeps the parenthesis) is
// shown as A.
std::string ShownName(const std::string& name) {
  return name.size() > 1 && name.back() == '(' ? name.substr(0, name.size() - 1) : name;
}

// The value of a numeric name holds its precision.
TextAttr NameAttr(const std::string& name, unsigned kind) {
  TextAttr a;
  if (IsNumeric(kind)) a.dbl = exprrules->double_name(name.c_str());
  return a;
}

// The record of the array of an element, its arguments taken; nullptr after
// an error.
Array* ElementArray(const std::string& s, int nargs, ArgList& args) {
  Array* arr = ArrSearch(s.c_str());
  if (!arr) return exprrules->undimmed_array(s, nargs, args);
  return TakeArgs(nargs, args) < 0 ? nullptr : arr;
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
  if (names.defining && exprrules->call_in_def(names.defining, fn) < 0) return -1;
  ArgList args;
  if (TakeArgs(nargs, args) < 0) return -1;
  size_t n = args.size();
  for (int pos = fn->ArgCount - 1, j = 0; pos >= 0; --pos, ++j) {
    if (VTest1(args[n - 1 - j].kind, fn->ArgType[pos]) < 0) return -1;
    if (pos > 0 && static_cast<size_t>(j) + 1 >= n) return ErrorNear(E_ARGUMENT_COUNT, s.c_str());
  }
  if (n > static_cast<size_t>(fn->ArgCount)) return ErrorNear(E_ARGUMENT_COUNT, s.c_str());
  std::string text = CName(s) + "(";
  TextAttr attr = NameAttr(s, KindOfName(s));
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
  ArgList args;
  Array* arr = ElementArray(s, nargs, args);
  if (!arr) return -1;
  size_t n = args.size();
  for (int pos = arr->DimCount - 1, j = 0; pos >= 0; --pos, ++j) {
    const Operand& x = args[n - 1 - j];
    if (IsString(x.kind)) return ErrorNear(E_TYPE_MISMATCH, x.text.c_str());
    if (pos > 0 && static_cast<size_t>(j) + 1 >= n) return ErrorNear(E_WRONG_DIMENSIONS, ShownName(s).c_str());
  }
  if (n > static_cast<size_t>(arr->DimCount)) return ErrorNear(E_WRONG_DIMENSIONS, ShownName(s).c_str());
  for (size_t i = 0; i < n; ++i)
    if (args[i].kind == TOK_NUMBER && CheckLiteralSubscript(arr, static_cast<int>(i), str2num(args[i].text.c_str())) < 0)
      return -1;
  std::string text = exprrules->element_base(arr);
  TextAttr attr = NameAttr(s, KindOfName(s));
  for (size_t i = 0; i < n; ++i) {
    const Operand& x = args[i];
    bool literal = x.kind == TOK_NUMBER && str2num(x.text.c_str()) >= 0.0;  // checked above
    text += "[" + exprrules->subscript(arr, static_cast<int>(i), x, literal) + "]";
    attr.bufs |= x.attr.bufs;
    attr.AddCalls(x.attr);
  }
  return PushResult(std::move(text), KindOfName(s), attr);
}
