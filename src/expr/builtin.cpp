// Builtin function calls: the arguments lie on the stack as C texts; bltin
// (one argument) and ebltin (LEFT$, RIGHT$, MID$, STRING$, INSTR, DOW)
// check them against the builtin's row of kBuiltinTable, request the runtime
// library entry and push the C call, whose callee and value the dialect's
// builtin_call rule settles once the arguments are known.
// Called by post2in().
#include <cstring>
#include <utility>

#include "expr/internal.h"

namespace {

// The builtins whose value may change from one call to the next: the random
// numbers and the clock.
bool Draws(const BuiltinDef& b) {
  for (const char* name : {"RND", "TIMER", "DATE$", "TIME$"})
    if (std::strcmp(b.name, name) == 0) return true;
  return false;
}

TextAttr ResultAttr(const BuiltinDef& b, const ArgList& args) {
  TextAttr a;
  for (size_t i = 0; i < args.size(); ++i) {
    a.bufs |= args[i].attr.bufs;
    a.AddCalls(args[i].attr);
  }
  a.bound = b.intbound;
  a.isint = a.bound > 0.0;
  a.draws = a.draws || Draws(b);
  a.strcall = a.strcall || b.name[std::strlen(b.name) - 1] == '$';
  return a;
}

// The first character of a literal as a C character constant; an empty
// literal gives the character 0.
std::string CharConstant(std::string_view s) {
  if (s.empty()) return "0";
  auto c = static_cast<unsigned char>(s[0]);
  if (c == '\\' || c == '\'') return std::string("'\\") + static_cast<char>(c) + "'";
  if (c >= 32 && c < 127) return std::string("'") + static_cast<char>(c) + "'";
  char oct[8];
  std::snprintf(oct, sizeof oct, "'\\%03o'", c);
  return oct;
}

// LEFT$(s, n), RIGHT$(s, n)
int LeftRight(const std::string& name, const ArgList& a, std::string& text) {
  if (a.size() != 2) return ErrorNear(E_ARGUMENT_COUNT, name.c_str());
  if (!IsString(a[0].kind)) return ErrorNear(E_TYPE_MISMATCH, a[0].text.c_str());
  if (!IsNumeric(a[1].kind)) return ErrorNear(E_TYPE_MISMATCH, a[1].text.c_str());
  AppendQForm(text, a[0]);
  text += ',';
  AppendDForm(text, a[1]);
  return TOK_STRVAR;
}

// STRING$(n, k): k is a character code or a string whose first character counts
int StringS(const std::string& name, const ArgList& a, std::string& text) {
  if (a.size() != 2) return ErrorNear(E_ARGUMENT_COUNT, name.c_str());
  if (!IsNumeric(a[0].kind)) return ErrorNear(E_TYPE_MISMATCH, a[0].text.c_str());
  const Operand& k = a[1];
  text += DForm(a[0]) + ",(double)";
  if (k.kind == TOK_STRING)
    text += CharConstant(k.text);
  else if (k.kind == TOK_STRVAR)
    text += "(*" + k.text + ")";
  else
    text += DForm(k);
  return TOK_STRVAR;
}

// DOW(d, m, y): checked from the last argument to the first
int Dow(const std::string& name, const ArgList& a, std::string& text) {
  size_t n = a.size();
  for (size_t j = 0; j < 3; ++j) {
    if (j >= n) return ErrorNear(E_ARGUMENT_COUNT, name.c_str());
    if (!IsNumeric(a[n - 1 - j].kind)) return ErrorNear(E_TYPE_MISMATCH, a[n - 1 - j].text.c_str());
  }
  if (n > 3) return ErrorNear(E_ARGUMENT_COUNT, name.c_str());
  text += DForm(a[0]) + "," + DForm(a[1]) + "," + DForm(a[2]);
  return TOK_NUMVAR;
}

// MID$(s, p [, l])
int Mid(const std::string& name, const ArgList& a, std::string& text) {
  size_t n = a.size();
  if (n < 2 || n > 3) return ErrorNear(E_ARGUMENT_COUNT, name.c_str());
  if (!IsNumeric(a[n - 1].kind)) return ErrorNear(E_TYPE_MISMATCH, a[n - 1].text.c_str());
  if (!IsString(a[0].kind)) return ErrorNear(E_TYPE_MISMATCH, a[0].text.c_str());
  if (n == 3 && !IsNumeric(a[1].kind)) return ErrorNear(E_TYPE_MISMATCH, a[1].text.c_str());
  AppendQForm(text, a[0]);
  text += ',';
  AppendDForm(text, a[1]);
  if (n == 3) {
    text += ',';
    AppendDForm(text, a[2]);
  } else {
    text += ",(double)MAXSTRLEN";
  }
  return TOK_STRVAR;
}

// INSTR([start,] a, b)
int Instr(const std::string& name, const ArgList& a, std::string& text) {
  size_t n = a.size();
  if (n < 2 || n > 3) return ErrorNear(E_ARGUMENT_COUNT, name.c_str());
  if (!IsString(a[n - 1].kind)) return ErrorNear(E_TYPE_MISMATCH, a[n - 1].text.c_str());
  if (!IsString(a[n - 2].kind)) return ErrorNear(E_TYPE_MISMATCH, a[n - 2].text.c_str());
  if (n == 3 && !IsNumeric(a[0].kind)) return ErrorNear(E_TYPE_MISMATCH, a[0].text.c_str());
  text += (n == 3 ? DForm(a[0]) : "(double) 1") + "," + QForm(a[n - 2]) + "," + QForm(a[n - 1]);
  return TOK_NUMVAR;
}

using Builder = int (*)(const std::string&, const ArgList&, std::string&);

Builder BuilderOf(Build b) {
  switch (b) {
    case Build::LeftRight: return LeftRight;
    case Build::Mid: return Mid;
    case Build::StringS: return StringS;
    case Build::Instr: return Instr;
    case Build::Dow: return Dow;
    case Build::Single: break;
  }
  return nullptr;
}

// Whether a one-argument builtin accepts an argument of this kind.
bool AcceptsKind(const BuiltinDef& b, unsigned kind) {
  switch (b.arg) {
    case BuiltinArg::String: return IsString(kind);
    case BuiltinArg::Either: return true;
    default: return !IsString(kind);
  }
}

// The BASIC name of the C function a one-argument call uses: ENVIRON$ has
// one per argument kind, and EOF is a macro name of the C library.
std::string_view CallName(const std::string& s, unsigned argkind) {
  if (s == "ENVIRON$") return IsString(argkind) ? "EnvS$" : "EnvN$";
  if (s == "EOF") return "eof";
  return s;
}

// callee(arguments) of builtin b, the callee and the value's attributes as
// the dialect makes them.
int PushCall(const BuiltinDef& b, std::string callee, std::string_view arguments, unsigned kind, const ArgList& args) {
  TextAttr attr = ResultAttr(b, args);
  exprrules->builtin_call(b, args, callee, attr);
  static std::string text;
  text.assign(callee).append("(").append(arguments.data(), arguments.size()).append(")");
  return PushResult(text, kind, attr);
}

}  // namespace

// name(x): one numeric or string argument
int bltin(const std::string& s, int nargs, int slot) {
  const BuiltinDef* b = FindBuiltin(s.c_str(), slot);
  if (!b) return error(E_INVALID_BUILTIN);  // the lexer only makes table names builtins
  if (b->build != Build::Single) return ebltin(s, nargs, slot);
  exprstr[0] = '\0';
  ArgList args;
  if (TakeArgs(nargs, args) < 0) return -1;
  // A failed request has been reported; the call is still translated, with
  // `word` kept for the caller's end-of-statement test.
  char kept[sizeof lexer.word];
  std::memcpy(kept, lexer.word, sizeof kept);
  libcode(s.c_str(), slot);
  std::memcpy(lexer.word, kept, sizeof kept);
  const Operand& x = args.back();
  std::string_view name = CallName(s, x.kind);
  if (!AcceptsKind(*b, x.kind)) return error(E_TYPE_MISMATCH);
  // A builtin's C name is its name with "$" as "_" (CName).
  bool str = name.back() == '$';
  unsigned kind = str ? TOK_STRVAR : TOK_NUMVAR;
  if (args.size() > 1) return ErrorNear(E_ARGUMENT_COUNT, CName(std::string(name)).c_str());
  std::string& text = ResultText();
  if (IsString(x.kind))
    AppendQForm(text, x);
  else
    AppendDForm(text, x);
  std::string callee(name.substr(0, name.size() - (str ? 1 : 0)));
  return PushCall(*b, str ? callee + "_" : callee, text, kind, args);
}

// The builtins of several arguments.
int ebltin(const std::string& s, int nargs, int slot) {
  const BuiltinDef* b = FindBuiltin(s.c_str(), slot);
  Builder build = b ? BuilderOf(b->build) : nullptr;
  if (!build) return error(E_INVALID_BUILTIN);
  exprstr[0] = '\0';
  if (libcode(s.c_str(), slot) < 0) return -1;
  ArgList args;
  if (TakeArgs(nargs, args) < 0) return -1;
  std::string& text = ResultText();
  int kind = build(s, args, text);
  if (kind < 0) return -1;
  return PushCall(*b, CName(s), text, static_cast<unsigned>(kind), args);
}
