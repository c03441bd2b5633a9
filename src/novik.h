// NOVIK shared declarations: what every layer of the translator agrees on.
// Token classes, loop markers, the limits of the dialect, the symbol record,
// the results of expr(), the error numbers and the fatal-exit signal.
//
// The translator is layered; each layer has its own header(s) and includes
// only its own and those of the layers below it (tests/layers_test.cpp
// holds the order), bottom up:
//   lexer/source.h  the source stream, where the lexer stands, the symbol table
//   diag/        reports, their counts, the hints of --explain
//   lexer/       tokens: lex() and the installation of the vocabulary
//   emit/ names/ runtime/   C text out, C names and records, library code
//   expr/        one BASIC expression into C text (expr.h; internal.h is private)
//   statements/  one translator per statement keyword, the statement table
//   dialect.h    a dialect: the rules of each layer, bundled
//   classic/     the classic dialect (GW-BASIC's line-numbered programs): its
//                rules for each layer, its own translators and support code
//   driver/      command line, the choice of the dialect, one translation
//                pass, end-of-input checks, assembly
// A layer never asks which dialect it is in: it follows the rules the
// driver handed it (lexrules, exprrules, stmtrules, diagrules, rtrules), the
// structured dialect's unless the driver chose another. Each layer's
// mutable state is owned by the layer and put back to its start by its
// Reset functions; the driver's ResetState() calls them all, and a
// dialect's install() starts its own state afresh.
//
// Naming: the lower-case names (lex, expr, emit, forprc, symtab, lincount, ...)
// and the mixed-case ones that the translator's contract fixes (EmitSource,
// FunSearch, ArrHandler, LoopStack, ...) are the contract between layers and
// keep their names; private helpers are CamelCase in an anonymous namespace.
#ifndef NOVIK_H
#define NOVIK_H

// ---------------------------------------------------------------------------
// Token classes returned by lex(). 0 is the end of input, -1 a reported
// lexical error, 1..255 a single character. 270 is unused by design.
// Inside the expression translator the same numbers serve as value kinds.
enum : int {
  TOK_NUMBER = 256,
  TOK_STRING = 257,
  TOK_NUMVAR = 258,
  TOK_STRVAR = 259,
  TOK_NUMARRAY = 260,
  TOK_STRARRAY = 261,
  TOK_LABEL = 262,
  TOK_STATEMENT = 263,
  TOK_KEYWORD = 264,
  TOK_BUILTIN = 265,
  TOK_USERFN = 266,
  TOK_GOSUBLABEL = 267,
  TOK_ADDOP = 268,
  TOK_MULOP = 269,
  TOK_NE = 271,
  TOK_GT = 272,
  TOK_GE = 273,
  TOK_LT = 274,
  TOK_LE = 275,
};

// What expr() returns.
enum : int {
  EXPR_NUMERIC = TOK_NUMVAR,  // a number: its C text is in exprstr
  EXPR_STRING = TOK_STRVAR,   // a string: its value is in the program's _tmp_
  EXPR_EMPTY = -100,          // no expression at all; nothing reported
  EXPR_FAILED = -1,           // an error was reported
};

// Loop-stack markers of the open block constructs.
enum : int {
  LOOP_FOR = 501,
  LOOP_WHILE = 502,
  LOOP_DOCOND = 503,
  LOOP_DO = 504,
  LOOP_IF = 505,
};

// ---------------------------------------------------------------------------
// Limits. Each one is part of the dialect's definition.
constexpr int SYMTAB_SIZE = 2411;    // prime, so quadratic probing spreads well
constexpr int MAX_PROBE = 1204;      // probes 0..1204 reach 1205 distinct slots
constexpr int WORD_SIZE = 256;       // token text: 254 characters of a string + NUL, with room
constexpr int MAX_IDENT = 10;        // identifier length, "$" counted
constexpr int MAX_NUMBER = 10;       // numeric literal length, point counted
constexpr int MAX_STRING = 254;      // string literal length
constexpr int INDENT_MAX = 255;      // indentation prefix never grows past this
constexpr int LOOP_DEPTH = 40;       // open FOR/WHILE/DO/block IF constructs
// Longest C text of one (sub)expression. Operand texts are wrapped again
// before they reach a buffer of 254 characters (exprstr, `word`): a cast
// "(double)(...)", a subscript "[(int)(0.5+(...))]", a call's name and
// commas. 205 leaves 49 characters for those wrappers.
constexpr int EXPR_TEXT_MAX = 205;
constexpr int EXPRSTR_SIZE = 255;    // exprstr: 254 characters and the terminator
constexpr int TOKLIST_SIZE = 256;    // token list of one expression, inserted tokens included
constexpr int STACK_SIZE = 128;      // operator/operand stack of one expression
constexpr int MAX_FILENUM = 255;     // BASIC file numbers 1..255
constexpr int MAX_FN_ARGS = 10;      // parameters of a DEF function
constexpr int MAX_SIL_IF_DEPTH = 200;  // single-line IFs nested on one source line
constexpr int STATEMENT_COUNT = 42;  // statement ids run 1..42
constexpr int BUILTIN_COUNT = 49;    // builtin ids run -1..-49

// ---------------------------------------------------------------------------
// The symbol record (the table itself is the lexer's: lexer/lexer.h).
union uval {
  int ival;
  double dval;
  char* str;
};

struct symbol {
  char* name;          // nullptr marks a free slot; the table owns the text
  unsigned short type; // token class of the name
  union uval u;        // only u.ival is used
};

// ---------------------------------------------------------------------------
// Error numbers. The messages are diag's table (diag/error.cpp), indexed by
// these numbers; a message with %s shows the current token or a given text.
// Every error: its name, its number and its message (%s shows the token the
// report names). The enum below and the message table of diag/error.cpp are
// both made from this one list.
#define NOVIK_ERRORS(X) \
  X(E_INVALID_SYMBOL, 2, "Invalid symbol(%s)") \
  X(E_TEXT, 12, "%s") \
  X(E_TYPE_MISMATCH, 13, "Type Mismatch near %s") \
  X(E_NOT_IMPLEMENTED, 24, "This builtin is yet to be implemented") \
  X(E_READ_WITHOUT_DATA, 201, "READ/RESTORE without DATA") \
  X(E_IF_WITHOUT_ENDIF, 202, "Block IF without END IF") \
  X(E_ENDIF_WITHOUT_IF, 204, "END IF without IF") \
  X(E_NOT_FIRST_IN_LINE, 205, "%s should occur first in line") \
  X(E_ELSE_WITHOUT_IF, 206, "ELSE without IF") \
  X(E_CLOSE_PAREN, 207, "')' required near %s") \
  X(E_OPEN_PAREN, 208, "'(' required near %s") \
  X(E_WRONG_DIMENSIONS, 209, "%s - Wrong number of dimensions") \
  X(E_TOO_MANY_DIMENSIONS, 210, "DIM statement - Max. dimensions exceeded") \
  X(E_BAD_DIM_SUBSCRIPT, 211, "Invalid subscript in DIM statement") \
  X(E_DIM_FRACTION, 212, "Fractions illegal in DIM statement") \
  X(E_BAD_FORMAT, 213, "Invalid Format String") \
  X(E_TOO_MANY_ARGUMENTS, 214, "Too Many Arguments") \
  X(E_DUPLICATE_DEFINITION, 215, "%s-Duplicate Definition") \
  X(E_DIM_VARIABLE, 216, "VAR. illegal in DIM statement") \
  X(E_ARGUMENT_COUNT, 217, "%s: Argument Count Mismatch") \
  X(E_EXIT_FOR_OUTSIDE, 218, "EXIT FOR not within FOR ... NEXT") \
  X(E_EXIT_DO_OUTSIDE, 219, "EXIT DO not within DO ... LOOP") \
  X(E_DO_WITHOUT_LOOP, 220, "DO without LOOP") \
  X(E_LOOP_WITHOUT_DO, 221, "LOOP without DO") \
  X(E_LIBRARY_CORRUPT, 222, "Library File LIB.DAT corrupted") \
  X(E_NESTED_TOO_DEEPLY, 223, "Loop nested too deeply") \
  X(E_WEND_WITHOUT_WHILE, 224, "WEND without WHILE") \
  X(E_WHILE_WITHOUT_WEND, 225, "WHILE without WEND") \
  X(E_ILLEGAL_OPERATOR, 226, "Illegal operator in expression") \
  X(E_DOMAIN, 227, "Domain Error") \
  X(E_DIVISION_BY_ZERO, 228, "Division by zero") \
  X(E_TOO_COMPLEX, 230, "Expression too complex") \
  X(E_GOTO_LABEL_IN_GOSUB, 231, "Label of GOTO referred in GOSUB statement") \
  X(E_INCOMPLETE, 232, "Expression incomplete") \
  X(E_INDEX_IN_USE, 233, "Index variable already in use") \
  X(E_NEXT_WITHOUT_FOR, 234, "NEXT without FOR") \
  X(E_FOR_WITHOUT_NEXT, 235, "FOR without NEXT") \
  X(E_COMMA_MISSING, 236, " , Missing near %s") \
  X(E_INVALID_BUILTIN, 237, "Invalid Builtin Function") \
  X(E_PAREN_MISMATCH, 238, "Mismatch in ( and )") \
  X(E_STRING_OPERATOR, 239, "Illegal operator in String Expression") \
  X(E_KEYWORD_MISSING, 240, "KEYWORD Missing near %s") \
  X(E_SEPARATOR_EXPECTED, 241, "Expected proper SEPARATOR") \
  X(E_VARIABLE_EXPECTED, 242, "Expected VARIABLE near %s") \
  X(E_EQUALS_EXPECTED, 243, "Expected assignment operator '=' near %s") \
  X(E_LABEL_NOT_DEFINED, 244, "Label not defined -> %s") \
  X(E_LABEL_EXPECTED, 245, "Label Expected") \
  X(E_STATEMENT_EXPECTED, 246, "Statement Expected near %s") \
  X(E_DUPLICATE_LABEL, 247, "Duplicate Label") \
  X(E_SYMBOL_TABLE_FULL, 248, "Symbol Table Full") \
  X(E_OUT_OF_MEMORY, 249, "Out of memory") \
  X(E_SYNTAX, 250, "Syntax Error") \
  X(E_END_EXPECTED, 251, "End of statement expected near %s") \
  X(E_EXPRESSION_EXPECTED, 252, "Expression Expected near %s") \
  X(E_MISSING_QUOTE, 253, "Missing string delimiter \"") \
  X(E_STRING_TOO_LONG, 254, "String Too Long") \
  X(E_TOKEN_TOO_LARGE, 255, "Token/Identifier Too Large")

enum ErrorNumber : int {
#define NOVIK_ERROR_NAME(name, number, text) name = number,
  NOVIK_ERRORS(NOVIK_ERROR_NAME)
#undef NOVIK_ERROR_NAME
};

// ---------------------------------------------------------------------------
// The vocabulary tables. init() (driver/vocabulary.cpp) installs their
// names into the symbol table; each table belongs to the layer whose
// behaviour it describes.

// The statement table (statements/table.cpp): keyword and translator of each
// statement id, in id order (id = position + 1).
struct StatementDef {
  const char* keyword;
  int (*translate)();
};
extern const StatementDef kStatementTable[STATEMENT_COUNT];

// The builtin table (runtime/builtins.cpp): everything the translator knows
// about each builtin id, in id order (id = -(position + 1) in the symbol
// table, position + 1 in LIB.DAT). init() installs the names, the
// expression translator checks calls against the row, libcode() runs its
// library steps.

// The kind of the argument of a one-argument builtin.
enum class BuiltinArg {
  Number,
  String,
  Either,     // ENVIRON$: a string or a number, each with its own C function
  ByBuilder,  // several arguments, checked by the builder
};

// How the C call is built from the arguments.
enum class Build {
  Single,     // name(x)
  LeftRight,  // LEFT$(s, n), RIGHT$(s, n)
  Mid,        // MID$(s, p [, l])
  StringS,    // STRING$(n, k)
  Instr,      // INSTR([start,] a, b)
  Dow,        // DOW(d, m, y)
};

// What the first request of a builtin does after its entry was copied.
enum class LibAct {
  None,   // end of the row
  Decl,   // "\ndouble %s();" with the builtin's name
  Line,   // a fixed line of declaration or macro
  Need,   // request another builtin (a dependency)
  Time,   // the program needs time.h
  Files,  // the program needs the file table
};

struct LibStep {
  LibAct act;
  const char* text;
};

struct BuiltinDef {
  const char* name;
  BuiltinArg arg;
  double intbound;   // > 0: the C result has type int, of at most this magnitude
  bool bare;         // may stand without "(": it then gets the argument list (1)
  Build build;
  bool entry;        // LIB.DAT holds a code entry for it (else its steps say all)
  LibStep steps[4];  // run in order up to the first LibAct::None
};
extern const BuiltinDef kBuiltinTable[BUILTIN_COUNT];

// Fatal end of the run (a file that cannot be opened, an impossible operator).
// Thrown instead of calling exit() so that the driver can remove what it wrote.
struct FatalExit {
  int status;
};

#endif  // NOVIK_H
