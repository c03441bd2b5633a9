// NOVIK shared declarations: token classes, the symbol record, the global
// translation state and every function that one subsystem calls in another.
// Each subsystem keeps its private helpers in its own files; what is here is
// the contract between driver, lexer, diagnostics, statements, expressions and
// the runtime emitter.
#ifndef NOVIK_H
#define NOVIK_H

#include <cstdio>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Token classes returned by lex(). 0 is the end of input, -1 a reported
// lexical error, 1..255 a single character. 270 is unused by design.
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
constexpr int EXPR_TEXT_MAX = 205;   // longest C text of one (sub)expression
constexpr int EXPRSTR_SIZE = 255;    // exprstr: 254 characters and the terminator
constexpr int TOKLIST_SIZE = 256;    // token list of one expression, inserted tokens included
constexpr int STACK_SIZE = 128;      // operator/operand stack of one expression
constexpr int MAX_FILENUM = 255;     // BASIC file numbers 1..255
constexpr int MAX_FN_ARGS = 10;      // parameters of a DEF function
constexpr int MAX_SIL_IF_DEPTH = 200;  // single-line IFs nested on one source line

// ---------------------------------------------------------------------------
// Symbol table (hashed, open addressing, quadratic probing).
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

extern symbol symtab[SYMTAB_SIZE];

int transformid(const char* word);
int generatenewindex(int originalkey, int probenumber);
int hash(const char* word);
int instal(const char* word, int typ, int funid);
int lookup(const char* word);
void init();  // frees every slot and installs the fixed vocabulary

// ---------------------------------------------------------------------------
// Source input with unlimited push-back. get() returns 0..255 for a byte
// (a NUL byte reads as 0, which the lexer takes as the end of input) and
// EOF at the real end of the file.
class Source {
 public:
  bool open(const char* name);
  void close();
  int get();
  void unget(int c);  // EOF is ignored; anything else comes back next
 private:
  FILE* fp_ = nullptr;
  std::vector<unsigned char> back_;
};

extern Source fin;
void ungetw(const char* s);          // push a whole text back onto fin
void ungetch(int c);                 // push one character back onto fin

// ---------------------------------------------------------------------------
// Lexer.
extern char word[WORD_SIZE];     // text of the current token
extern int AlreadyDefined;       // 1 if the identifier was in the table already
int lex();
int getnumber();
int follow(int expect, int ifyes, int ifno);
void word2upper(char* s);

// ---------------------------------------------------------------------------
// Diagnostics.
extern unsigned errcount;  // at least 32 bits: a wrapped count would pass a failed run
extern unsigned wrncount;
void error(int n);
void warning(const char* msg);
const char* ErrorText(int n);  // message of n, nullptr for an unknown number

// ---------------------------------------------------------------------------
// Driver state and helpers.
extern FILE* fout;     // the C file: prologue, declarations, headers
extern FILE* ftmp;     // body of the generated main()
extern FILE* ffun;     // functions after main()
extern FILE* fdat;     // code of getDataQ(): the DATA nodes
extern int NeedSource;      // 0 with "-x": no source-line comments
extern unsigned lincount;   // current BASIC line, from 1
extern unsigned linestart;  // 1 while the next token is first on its line
extern unsigned prvlinestart;  // linestart of the current statement's first token
extern char indent[INDENT_MAX + 1];

// Counters raised by the translators and read at the end of the run.
extern unsigned forcount, whilecount, docount, retcount, gosubcount;
extern unsigned fileopcount, datablkount;
extern unsigned timehcount, coniocount, processcount, dircount;
extern int multibranch;   // 1 while ON translates its target list
extern int ifcount;       // braces opened by single-line IFs of this line
extern int ifdepth;       // single-line IFs nested on this line (bounded)
extern int Datacount;     // DATA items written so far

// Loop stack of open constructs, innermost last.
extern int LoopStack[LOOP_DEPTH];
extern int Looptr;
int pushloop(int marker);
int poploop();

// Open FOR loops, innermost first.
struct ndx {
  char name[MAX_IDENT + 1];
  ndx* next;
};
extern ndx* ndxlist;

// DEF functions, newest first.
struct Function {
  char* name;                    // the symbol table's own text
  int ArgCount;
  char* Arg[MAX_FN_ARGS];
  unsigned ArgType[MAX_FN_ARGS];
  Function* next;
};
typedef Function FUNCTION;
extern Function* FunList;
Function* FunSearch(const char* name);

// DIM arrays, newest first.
struct Array {
  char* name;     // the symbol table's own text, "$" included
  int DimCount;   // 1 or 2
  Array* next;
};
typedef Array ARRAY;
extern Array* ArrList;
Array* ArrSearch(const char* name);

// Fatal end of the run (a file that cannot be opened, an impossible operator).
// Thrown instead of calling exit() so that the driver can remove what it wrote.
struct FatalExit {
  int status;
};

FILE* efopen(const char* fil, const char* mode);
void* emalloc(unsigned n);
char* estrdup(const char* s);  // emalloc'd copy, nullptr after error 249
void append(FILE* fo, FILE* fi);
int cleanup();
int novik_main(int argc, char** argv);  // the whole program; returns the exit status
void ResetState();  // a fresh translation: every global back to its start value

// ---------------------------------------------------------------------------
// Translation loop and emission conventions.
int xlatline();
int statement();
int StatEnd(int tok);
void EmitSource();
void SetIndent();
void DeIndent();
// Write formatted C text to one of the work streams. Formats are always
// fixed texts of the translator; source text only ever travels as an argument.
void emit(FILE* f, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// Text of a BASIC string as the inside of a C string literal with exactly that
// value: backslash and quote escaped, trigraphs broken, control bytes in octal.
std::string CLiteral(const char* s);
// Text of a BASIC numeric literal in C's decimal form: no leading zeros (010 is
// ten, not octal eight), a lone "." is 0; integers past the range of int get a
// trailing ".0" so C reads them as double.
std::string CNumber(const char* s);
// End of a statement whose last token was read by the translator: push the
// token back if it ends the statement (0 when pushed), else error 251 (-1).
int EndStatement(int tok);
// Same, for a statement that ended with an expression: tests word[0].
int EndAfterExpr();

// ---------------------------------------------------------------------------
// Assignment and declarations.
void vardec(char* name);
void strvarconv(char* s);
int asgn1();
int letprc();
int swaprc();

// ---------------------------------------------------------------------------
// Expressions.
extern char exprstr[EXPRSTR_SIZE + 1];
int expr();
double str2num(const char* s);
void ResetExpr();
// Whether the last expr() wrote statements of its own to ftmp (the lines of a
// concatenation). A value that must be computed where its text stands (a
// loop head, a for head, a function body) cannot have them.
bool ExprJoined();

// ---------------------------------------------------------------------------
// Statement translators (one per statement id, dispatched by statement()).
int remstat();
int ifprc();
int elseprc();
int elseifprc();
int endifprc();
int forprc();
int nextprc();
int validndx(const char* name);
int dimstat();
int arr2var();
int gotoprc();
int gosubprc();
int returnprc();
int onprc();
int labelprc();
void lblconv(char* s);
int cls();
int readprc();
int dataprc();
int restoreprc();
int printprc();
int inputprc();
int lineprc();
int lineinprc();
int endprc();
int haltprc();
int randomprc();
int defstat();
int beep();
int killprc();
int shellprc();
int nameprc();
int whileprc();
int wendprc();
int doprc();
int looprc();
int exitprc();
int writeprc();
int envirstat();
int sleeprc();
int closeprc();
int openprc();
int RmChDirprc(const char* s);
int chainprc();

// Files: file-number block and the prologue of the "#" forms.
void IncludeFilInit();
int getFileNum();
// Runs the file-number prologue after a '#' has been read; sets stream to
// "fdList[n-1]". Returns 0, or -1 after an error.
int FilePrologue(char* stream);
// Output helpers (print.cpp). FmtConv: the C format of the USING field at s,
// whose position in the format is *ptr (see print.cpp); 0, or -1 after 213.
int FmtConv(const char* s, std::string& t, int* FmTyp, int* ptr);
void PrintFailTail(const char* stmt);  // the exit of a failed write of PRINT/WRITE
void PushToken(int tok);  // hands the token just read back (a string with its quotes)

// ---------------------------------------------------------------------------
// Runtime support emission.
int libcode(const char* fn);
int copycode(const char* s);
void num2str(int i, char* s);
// Name of the library file: LIB.DAT in the current folder when it is there,
// else the file named by NOVIK_LIB, else LIB.DAT (so the error names it).
std::string LibPath();
int commandprc();
void AddHeaders();
void InitFilePrc();
void pushprc();
void popprc();

#endif  // NOVIK_H
