// Random valid BASIC programs for the program fuzzer (novik-progen): every
// statement kind of the dialect, arrays, files, console input, strings and
// builtins called with edge arguments (0, negative, past the end, huge,
// infinite, 255-character strings). A program is a pure function of its seed
// and options. Every loop is bounded, every jump goes forward or into a
// subroutine that returns, so a program ends unless the C it becomes is wrong.
// Programs also check themselves: a pure expression is computed twice and the
// two values compared, ABS and SGN of a fresh random number are checked, and
// a line "FAULT ..." on the output names what went wrong. Where a statement's
// output is known in advance (a literal, a sum of small whole numbers, a
// string written to a file and read back), the statement follows a PRINT of
// a tag of its own, and expected() gives the text that must follow the tag.
// With GenOptions::classic the programs are line-numbered GW-BASIC ones, for
// a translation with --classic.
#ifndef NOVIK_PROGEN_GENERATOR_H
#define NOVIK_PROGEN_GENERATOR_H

#include <random>
#include <set>
#include <string>
#include <vector>

namespace progen {

// Constructs that hit faults of the generated C still being mended. Each is
// left out of generated programs while it is listed in GenOptions::excluded;
// remove a name from kOpenFaults (generator.cpp) once its fix is merged.
//   abs-sgn-twice    ABS and SGN of an argument with a side effect (RND)
//   nested-strings   more than three string routines alive in one expression
//   on-product       ON with a product or another operator expression
//   for-logic-end    FOR whose end or step is a comparison or AND/OR expression
//   macro-names      variables named like C macros (WNOHANG, EDOM, SIGINT ...)
//   huge-dim         a DIM whose size cannot be a C object
//   paren-after-item classic PRINT: an item in parentheses right after
//                    another item or SPC(n), with no separator
//                    (PRINT "x" ("y") is refused as a syntax error)
//   sign-after-spc   classic PRINT: a signed number right after SPC(n) or
//                    TAB(n) (PRINT "X" SPC(3) -2 + 8 prints no number)
//   eval-order       classic: the operands of one expression run in the C
//                    compiler's order, so an "Overflow" that goes on and a
//                    stop come in another order with gcc than with clang and
//                    GW-BASIC (X = (1 MOD 100000) \ (10 ^ 300)), and with -c
//                    an INPUT target's subscript may be checked before the
//                    line is read; while it is excluded, novik-progen does
//                    not count two runs that differ only in such messages
//                    (the constructs are everywhere), and INPUT targets of
//                    classic programs stay inside their bounds
//   mul-zero-fold    a product with a literal 0 factor is folded to 0:
//                    Y = -1: PRINT Y * 0 prints 0.000000, not -0.000000, an
//                    infinite Y gives 0, not NaN, and 5 / (Y * 0) is refused
//                    as a division by a literal 0
//   classic-on-range classic: ON with a negative value stops with the default
//                    dialect's "Out of bounds in ON ... GOTO statement in
//                    line-2" on the standard error stream, and a value past
//                    255 does nothing; GW-BASIC stops with "Illegal function
//                    call in 20" (on the standard output, trapped by ON ERROR)
//   classic-stop     classic: STOP ends the program without a word; GW-BASIC
//                    prints "Break in 20" (the known output of a STOP)
// The name cast-builtins (not listed: no fault found) still selects huge and
// infinite arguments where a routine converts to int (MOD, \, CINT, HEX$ ...).
std::vector<std::string> OpenFaults();

struct GenOptions {
  // Generate subscripts, file numbers, ON values and RANDOMIZE seeds outside
  // their ranges too: only for a translation with run-time checks, which
  // must stop such a program with a message.
  bool outOfRange = false;
  std::set<std::string> excluded;  // names of OpenFaults() left out
  bool classic = false;            // GW-BASIC programs, for --classic
};

// The output that must follow the line "TAG" (the tag printed alone, ended
// by a line end) wherever it occurs in the output of a run.
struct Expectation {
  std::string tag, text;
};

class Generator {
 public:
  Generator(unsigned seed, GenOptions options);
  std::string Program();
  int statements() const { return statements_; }
  const std::vector<Expectation>& expected() const { return expected_; }

 private:
  struct Array {
    std::string name;
    int rows, cols;  // cols 0: one dimension
    bool str;
  };

  std::mt19937 rng_;
  GenOptions opt_;
  std::vector<std::string> lines_;
  std::vector<Expectation> expected_;
  std::set<std::string> names_;      // names of every length made so far
  std::vector<std::string> defNames_;
  std::vector<std::string> intVars_;  // classic: integer variables (safe values only)
  std::vector<std::string> dataTexts_;  // every DATA item as a string target reads it
  std::vector<std::pair<std::string, int>> dataLines_;  // classic: label and first item of each DATA line
  bool onError_ = false;              // classic: an ON ERROR handler is set
  std::string handler_;               // classic: its label
  std::vector<Array> arrays_;
  std::vector<std::string> numVars_ = {"N1", "N2", "N3", "X", "TOTAL"};
  std::vector<std::string> strVars_ = {"S1$", "S2$", "S3$", "NAME$"};
  std::vector<int> defArity_;
  std::vector<char> loops_;  // open loops, innermost last: F, W, D
  int depth_ = 0;
  int uniq_ = 0;
  int nextLabel_ = 1000;
  int subs_ = 0;
  int curSub_ = -1;
  int strCalls_ = 0;   // string routines in the expression being made
  bool inDef_ = false;
  bool noJoin_ = false;
  bool inputTarget_ = false;
  std::vector<std::string> params_;
  int statements_ = 0;
  std::vector<bool> dataIsNum_;

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  bool On(const std::string& fault) const { return !opt_.excluded.count(fault); }
  template <class T>
  const T& OneOf(const std::vector<T>& v) { return v[Pick(static_cast<int>(v.size()))]; }
  void Line(const std::string& s);
  std::string Unique(const std::string& prefix) { return prefix + std::to_string(++uniq_); }
  bool classic() const { return opt_.classic; }
  std::string JumpLabel();
  std::string SubLabel(int k);
  std::string Comment();
  std::string Cased(const std::string& text);
  std::string Name(int length, bool str);
  std::string Printable(int length, const std::string& leaveOut);
  std::string Shape(const std::string& leaveOut);
  std::string Text(int most, const std::string& leaveOut);

  std::string EdgeNumber();
  std::string SmallInt(int lo, int hi);
  std::string NumAtom();
  std::string Num(int budget);
  std::string Operand(int budget) { return Paren(Num(budget)); }
  std::string Paren(const std::string& e);
  std::string NumBuiltin(int budget);
  std::string EdgeCount();
  std::string StrLiteral();
  std::string StrAtom();
  std::string Str(int budget);
  std::string StrBuiltin(int budget);
  std::string Top(bool str, int budget);
  std::string NoJoin(int budget);
  std::string Index(const Array& a, int dim, bool target);
  std::string Element(const Array& a, bool target);
  std::string SafeValue(int hi);

  // Statements whose output is known (known.cpp).
  struct Item {
    std::string expr;  // the BASIC text
    bool str;
    std::string text;  // the value of a string
    double num;        // the value of a number
  };
  Item KnownStr(int most);
  Item KnownNum();
  std::string QuarterLiteral(double v);
  std::string NumText(double v) const;
  std::string NumPrinted(double v) const;
  std::string NumWritten(double v) const;
  std::string Tagged(const std::string& statement, const std::string& text);
  std::string Known();
  std::string KnownPrint();
  std::string KnownWrite();
  std::string KnownUsing();
  std::string KnownAssign();
  std::string KnownInput();
  std::string KnownRead();
  std::string KnownFile();
  std::string KnownShell();
  std::string DataLine();

  std::string Assignment();
  std::string PrintStatement();
  std::string PrintUsing();
  std::string WriteStatement();
  std::string InputStatement();
  std::string ReadStatement();
  std::string SwapStatement();
  std::string SelfCheck();
  std::string OtherStatement();
  std::string Simple(bool inIf);
  std::string Stmt();
  void Statement(std::vector<std::string>& pending);
  void Block(int count);
  void IfBlock();
  void ForLoop();
  void WhileLoop();
  void DoLoop();
  void Files();
  void Jump(std::vector<std::string>& pending);
  void OnGosub();
  void Declarations();
  void Subroutines();

  // Classic mode (classic.cpp).
  std::string ClassicIf();
  std::string ClassicOther();
  void ClassicDeclarations();
  std::string ClassicProgram();
  std::string Numbered();
};

// The standard input of a run: lines of numbers (edge values among them),
// words, quoted items, commas, empty and 300-character lines.
std::string RandomInput(unsigned seed);

}  // namespace progen

#endif
