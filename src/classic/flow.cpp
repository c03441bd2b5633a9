// Classic mode's DEFINT, DEFSNG, DEFDBL and DEFSTR: each letter range
// (A-C, X) gives the names that start with its letters and have no suffix
// of their own their type, from the statement on in the program's text.
// And FOR ... NEXT on the run-time FOR stack: FOR k opens its loop through
// GwFor_ and is followed by the label NEXT goes back to (_GwF_k_); each name
// of a NEXT ends the innermost FOR open in the text, and the label before
// it (_GwN_k_) is where a FOR whose body does not run goes on.
// And ON ERROR's side of the statements: the labels around each statement,
// RESUME, and the switches that lead to a handler and back.
#include <cctype>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "emit/emit.h"
#include "lexer/lexer.h"
#include "names/names.h"
#include "classic/classic.h"
#include "classic/statements.h"
#include "classic/lex.h"
#include "statements/statements.h"

ForStack forstack;

void ResetForStack() { forstack = ForStack{}; }

namespace {

int SkipBlanks() {
  int c;
  while ((c = lexer.fin.get()) == ' ' || c == '\t') {
  }
  return c;
}

int UpperLetter(int c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  return c >= 'A' && c <= 'Z' ? c : 0;
}

// letter [ - letter ] { , letter [ - letter ] }, read as characters: the
// letters are no names. Returns the character after the list, or -1.
int LetterRanges(char type) {
  for (;;) {
    int first = UpperLetter(SkipBlanks());
    if (first == 0) return error(E_SYNTAX);
    int last = first;
    int c = SkipBlanks();
    if (c == '-') {
      if ((last = UpperLetter(SkipBlanks())) < first) return error(E_SYNTAX);
      c = SkipBlanks();
    }
    for (int l = first; l <= last; ++l) nametypes.deftype[l - 'A'] = type;
    if (c != ',') return c;
  }
}

}  // namespace

int ClassicDefType(char type) {
  EmitSource();
  int c = LetterRanges(type);
  if (c < 0) return -1;
  lexer.fin.unget(c);
  return EndOfStatement();
}

void ClassicForHead(const std::string& index, const std::string& start, const std::string& end,
                    const std::string& step) {
  int k = ++forstack.fors;
  forstack.next.push_back(-1);
  forstack.open.push_back(k);
  forstack.open_index.push_back(index);
  emit(out.ftmp, "\n%sif(GwFor_(%d, &%s, %d, (double)(%s), (double)(%s), (double)(%s))) goto _GwN%d_;", out.indent, k,
       index.c_str(), ClassicIntName(index.c_str()) ? 1 : 0, start.c_str(), end.c_str(), step.c_str(), k);
  emit(out.ftmp, "\n%s_GwF%d_:;", out.indent, k);
  if (running_line > 0) emit(out.ftmp, "\n%sGwLine_ = %ldL;", out.indent, running_line);
}

void ClassicNextName(const std::string& index) {
  if (forstack.open.empty()) {
    emit(out.ftmp, "\n%sGwStop_(\"NEXT without FOR\");", out.indent);
    return;
  }
  int k = forstack.open.back();
  bool same = index.empty() || index == forstack.open_index.back();
  forstack.open.pop_back();
  forstack.open_index.pop_back();
  forstack.next[k] = same ? 0 : running_line;
  emit(out.ftmp, "\n%s_GwN%d_:;", out.indent, k);
  if (running_line > 0) emit(out.ftmp, "\n%sGwLine_ = %ldL;", out.indent, running_line);
  emit(out.ftmp, "\n%sif(GwNext_(%d)) goto _GwF%d_;", out.indent, k, k);
}

int ClassicStatementBegin() {
  int n = ++errtrap.stmts;
  emit(out.ftmp, "\n%s_GwS%d_:;", out.indent, n);
  emit(out.ftmp, "\n%sGwStmt_ = %d;", out.indent, n);
  ClassicTracePending();
  return n;
}

void ClassicStatementEnd(int n) { emit(out.ftmp, "\n%s_GwR%d_:;", out.indent, n); }

int ClassicHandler(const char* label) {
  std::string c = std::string("_") + label;
  for (size_t h = 0; h < errtrap.handlers.size(); ++h)
    if (errtrap.handlers[h] == c) return static_cast<int>(h) + 1;
  errtrap.handlers.push_back(c);
  return static_cast<int>(errtrap.handlers.size());
}

// RESUME [0] | RESUME NEXT | RESUME label
int ClassicResume() {
  EmitSource();
  int tok = lex();
  if (tok < 0) return -1;
  emit(out.ftmp, "\n%sGwResume_();", out.indent);
  if (tok == TOK_NUMBER) ClassicLineReference();
  bool zero = tok == TOK_NUMBER && std::strcmp(lexer.word, "0") == 0;
  if (StatEnd(tok) || zero) {
    errtrap.resume_same = true;
    emit(out.ftmp, "\n%sgoto GwResumeS_;", out.indent);
    return zero ? EndOfStatement() : EndStatement(tok);
  }
  if (tok == TOK_STATEMENT && std::strcmp(lexer.word, "NEXT") == 0) {
    errtrap.resume_next = true;
    emit(out.ftmp, "\n%sgoto GwResumeR_;", out.indent);
    return EndOfStatement();
  }
  if (tok != TOK_NUMBER) return error(E_LABEL_EXPECTED);
  unlex(tok);
  return gotoprc();
}

namespace {

// A switch of gotos on `selector`: case n goes to `label(n)`. `first` is a
// statement before the switch, "" for none.
template <typename Label>
void Dispatch(const char* entry, const char* selector, int count, Label label, const char* first = "") {
  emit(out.ftmp, "\n%s%s:", out.indent, entry);
  if (*first) emit(out.ftmp, "\n%s%s", out.indent, first);
  emit(out.ftmp, "\n%sswitch(%s) {", out.indent, selector);
  for (int n = 1; n <= count; ++n) emit(out.ftmp, "\n%scase %d: goto %s;", out.indent, n, label(n).c_str());
  emit(out.ftmp, "\n%s}", out.indent);
  emit(out.ftmp, "\n%sgoto GwMainEnd_;", out.indent);
}

// After the program's last statement: the ways into the handlers and back
// to the statement that failed.
void TrapDispatch() {
  emit(out.ftmp, "\n%sgoto GwMainEnd_;", out.indent);
  // A stop inside FN functions leaves their frames behind: none is running
  // when the handler starts.
  Dispatch("GwErrGo_", "GwOnErr_", static_cast<int>(errtrap.handlers.size()),
           [](int h) { return errtrap.handlers[h - 1]; }, fnstate.depth ? "GwFnDepth_ = 0;" : "");
  if (errtrap.resume_same)
    Dispatch("GwResumeS_", "GwErrStmt_", errtrap.stmts, [](int n) { return "_GwS" + std::to_string(n) + "_"; });
  if (errtrap.resume_next)
    Dispatch("GwResumeR_", "GwErrStmt_", errtrap.stmts, [](int n) { return "_GwR" + std::to_string(n) + "_"; });
  emit(out.ftmp, "\n%sGwMainEnd_:;", out.indent);
}

}  // namespace

void ClassicFlowEnd() {
  ClassicTracePending();
  ClassicUndefinedFunctions();
  if (errtrap.on) TrapDispatch();
  ClassicHaltRuntime();
  if (forstack.fors == 0) return;
  for (int k = 1; k <= forstack.fors; ++k)
    if (forstack.next[k] < 0) emit(out.ftmp, "\n%s_GwN%d_:;", out.indent, k);
  ClassicLoopRuntime();
}

namespace {

// Whether the word ERROR comes next (nothing is read).
bool ErrorComesNext() {
  std::string seen;
  int c;
  while ((c = lexer.fin.get()) == ' ' || c == '\t') seen += static_cast<char>(c);
  size_t start = seen.size();
  for (int i = 0; i < 6 && c != EOF; ++i, c = lexer.fin.get()) seen += static_cast<char>(c);
  lexer.fin.unget(c);
  for (size_t i = seen.size(); i > 0; --i) lexer.fin.unget(static_cast<unsigned char>(seen[i - 1]));
  std::string word = seen.substr(start);
  for (char& ch : word) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (word.compare(0, 5, "ERROR") != 0) return false;
  return word.size() == 5 || !(std::isalnum(static_cast<unsigned char>(word[5])) || word[5] == '_');
}

// ON ERROR GOTO label | ON ERROR GOTO 0
int OnError() {
  EmitSource();
  if (lex() < 0) return -1;  // ERROR
  int tok = lex();
  if (tok < 0) return -1;
  if (tok != TOK_STATEMENT || std::strcmp(lexer.word, "GOTO") != 0) return error(E_KEYWORD_MISSING);
  if (LabelOperand() < 0) return -1;
  if (std::strcmp(lexer.word, "0") == 0) {
    emit(out.ftmp, "\n%sGwOnError_(0);", out.indent);
    return JumpEnd();
  }
  if (GotoReference() < 0) return -1;
  lblconv(lexer.word);
  emit(out.ftmp, "\n%sGwOnError_(%d);", out.indent, ClassicHandler(lexer.word));
  return JumpEnd();
}

}  // namespace

// ON ERROR GOTO ... in a program with ON ERROR, else ON's other forms.
int ClassicOn() {
  if (errtrap.on && ErrorComesNext()) return OnError();
  return onprc();
}
