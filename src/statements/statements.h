// Statement layer: one translator per statement keyword (the statement
// table), the statement-start routine shared by the line loop and the
// single-line IF, the reading helpers every translator uses, and the open
// constructs (loop stack, FOR indexes) that the end-of-input checks read.
#ifndef NOVIK_STATEMENTS_H
#define NOVIK_STATEMENTS_H

#include <string>
#include <string_view>

#include "novik.h"

// The statement rules of a dialect (see dialect.h). The statement
// translators follow the ones in stmtrules: the structured dialect's
// (kStructuredStatements) unless the driver chose another dialect.
struct StatementRules {
  bool if_goto;  // IF cond GOTO label, as IF cond THEN label
  // ELSE inside a single-line IF's statements ends the statement before it
  // and starts the IF's else branch.
  bool line_if_else;
  int unused;  // (rules to come)
};
extern const StatementRules kStructuredStatements;
extern const StatementRules* stmtrules;

// Dispatches the statement keyword in `word` to its translator.
int statement();
// Translates what starts with token `tok` at a statement's start: nothing
// (':' or the end), a line end (counted), a comment, an assignment, a label,
// a statement. Returns -1 after an error that ends the translation, else 0
// (a failed assignment has been reported, and the translation goes on).
int StatementStart(int tok);
// Whether the ELSE of a single-line IF ended the statement just read (its
// else branch is still to begin).
bool ElseEndedStatement();

// ---------------------------------------------------------------------------
// Reading helpers.
int StatEnd(int tok);
// Whether the current token is the word `keyword`.
bool IsWord(const char* keyword);
// End of a statement whose last token was read by the translator: push the
// token back if it ends the statement (0 when pushed), else error 251 (-1).
int EndStatement(int tok);
// Same, for a statement that ended with an expression: tests word[0].
int EndAfterExpr();
// Reads one more token, which must end the statement.
int EndOfStatement();
// Reads a token; anything but `expected` is error n. 0, or -1.
int Expect(int expected, int n);
// A numeric or string expression as an operand: 0, or -1 after a report.
// An empty one is 252, one of the other kind 13; the rule says what those
// reports show and which further reports are made.
struct OperandRule {
  const char* shown = nullptr;           // shown by 252 instead of the current token
  const char* shown_mismatch = nullptr;  // shown by 13 instead of the current token
  bool inline_only = false;              // refuse a value that needs statements of its own (230)
  bool report_failed = true;             // a failed expression is followed by 252 as well
};
int NumericOperand(const OperandRule& rule = OperandRule());
int StringOperand(const OperandRule& rule = OperandRule());
// A numeric C text as an operand of a C operator that binds tighter than a
// comparison: parenthesised when its outermost operator is a comparison, a
// logical operator or a conditional (X OR 1 is "X || 1"), else as it is.
std::string Grouped(const char* text);
// A numeric C text as the operand of a cast: parenthesised unless it is one
// name, number, call or element (a cast binds tighter than any operator).
std::string Primary(const char* text);
// When the last expression is to be computed once (ExprComputeOnce), writes
// "_val_ = text;" and leaves the name _val_ in exprstr; otherwise nothing.
void ValueOnce();
// The number of a FOR that keeps its end or step in temporaries, and the
// temporary `role` ("to" or "by") of FOR n, declared at its first use.
int NextForTemporaries();
std::string ForTemporary(const char* role, int n);

// ---------------------------------------------------------------------------
// Open constructs.
struct LoopState {
  int LoopStack[LOOP_DEPTH];  // markers of the open constructs, innermost last
  unsigned LoopLine[LOOP_DEPTH];  // the line each of them was opened at
  int Looptr;                 // entries on LoopStack
  unsigned forcount;          // open FOR loops
  unsigned whilecount;        // open WHILE loops
  unsigned docount;           // DO loops opened (numbers the DO comments)
};
extern LoopState loops;
int pushloop(int marker);
int poploop();
int toploop();  // the innermost marker, left on the stack; -1 when none
// The line of the innermost open construct with `marker` (LOOP_FOR ...), 0 when none.
unsigned OpenLine(int marker);
int validndx(const char* name);

// DATA statements of the run (the driver assembles getDataQ() from them).
struct DataState {
  unsigned datablkount;  // READ, DATA and RESTORE statements seen
  int Datacount;         // DATA items written so far
};
extern DataState dataq;
// The body of getDataQ() (statements/data_table.cpp): statements for each
// item or DATA statement up to 500 items in the run, one static table beyond. A DATA
// statement starts with DataBegin (classic mode gives its line number, the
// structured dialect nothing) and hands over its items one by one; the
// driver calls DataFinish once at the end of a translation without errors.
void DataBegin(const std::string& line_number);
void DataItem(const std::string& text, bool quoted);
void DataFinish();
void ResetDataTable();

void ResetStatements();

// ---------------------------------------------------------------------------
// Statement translators (dispatched through the statement table).
int remstat();
int ifprc();
int elseprc();
int elseifprc();
int endifprc();
int forprc();
int nextprc();
int dimstat();
int arr2var();
int gotoprc();
int gosubprc();
int returnprc();
int onprc();
int labelprc();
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
int asgn1();
int letprc();
int swaprc();
// A store into the variable `name` (token class `tok`): in classic mode
// ERR and ERL are GW-BASIC's read-only functions, and a store into one is
// reported (-1 after the report, else 0).
int StoreTarget(int tok, const char* name);
// The value a store puts into `target` (its C name): with -c a number on
// its way into the C int ERR is range-checked (ti_), else `value` itself.
std::string StoredValue(const std::string& target, const std::string& value);
// Whether a store into `target` goes through that check: ERR, a C int, with -c
// in the structured dialect.
bool CheckedStore(const std::string& target);

// Files: the file-number block and the prologue of the "#" forms.
int getFileNum();
// The stream of PRINT, WRITE, INPUT and LINE INPUT: the console, or after
// "#" a file, whose file-number block the statement closes at its end.
struct Stream {
  const char* name;   // "stdout", "stdin" or "fdList[n-1]"
  bool file = false;  // a file-number block is open
};
// Runs the file-number prologue after a '#' has been read and makes `s` the
// file's stream. Returns 0, or -1 after an error.
int FilePrologue(Stream& s);
// Classic mode's DEFINT, DEFSNG, DEFDBL, DEFSTR letter ranges
// (classic/flow.cpp); id is the keyword's statement id.
int ClassicDefType(int id);
// Classic mode's look over the whole program before its translation
// (classic/scan.cpp): whether FOR ... NEXT need the run-time
// FOR stack, and the DEF FN functions, declared ahead of their DEF lines.
void ClassicScan(const char* path);
// Classic FOR ... NEXT on the run-time FOR stack (classic/flow.cpp):
// the head of a FOR (its C texts read), one name of a NEXT ("" for a bare
// NEXT), and at the end of main() what the loops still need.
void ClassicForHead(const std::string& index, const std::string& start, const std::string& end,
                    const std::string& step);
void ClassicNextName(const std::string& index);
// Classic FOR ... NEXT as a C for loop (classic/for.cpp): the
// statements before it and its head, from the C texts of the index and the
// start, end and step (rounded to the index's type); returns what its NEXT
// writes before the loop's closing brace ("" for nothing).
std::string ClassicForLoop(const std::string& index, const std::string& start, const std::string& end,
                           const std::string& step);
// Whether s is a whole number written in digits only (a line number).
bool ClassicDigits(std::string_view s);
// Whether a C text is a numeric constant (2, .5, -2 or 0-2 for a negative
// one); its value in *v.
bool ClassicConstant(const std::string& text, double* v);
void ClassicFlowEnd();
// Classic ON ERROR (classic/flow.cpp): the labels around each
// statement (Begin returns its number for End), RESUME, and ON ERROR GOTO's
// handler number for the line label in `word` (0 for GOTO 0).
int ClassicStatementBegin();
void ClassicStatementEnd(int n);
int ClassicResume();
int ClassicHandler(const char* label);
// Classic DEF FN functions known ahead whose DEF never came (statements/def.cpp).
void ClassicUndefinedFunctions();
// Classic mode's PRINT items (classic/print.cpp), `tok` read.
int ClassicPrintItems(const Stream& s, int tok);
// Classic mode's console INPUT texts (classic/input.cpp): the
// prompt (`separator` is ';', ',' or 0 without a text), and the retry test
// and loop end after the items.
void ClassicPrompt(const std::string& text, int separator);
void ClassicRetryTail();
// Classic mode's WRITE texts (classic/write.cpp): a number (its C
// text), the string in _tmp_, the comma between items, the line end.
void ClassicWriteNum(const Stream& s, const char* text);
void ClassicWriteStr(const Stream& s);
void ClassicWriteSep(const Stream& s);
void ClassicWriteEnd(const Stream& s);
// Classic mode's DATA, READ and RESTORE (classic/read.cpp): the
// declarations and routines of the item table (once), a DATA statement after
// its keyword, a READ into a numeric or string target (its C text), a RESTORE
// target in `word` (recorded for ClassicRestoreCheck at the end of the
// translation), and the RESTORE itself (an empty target: the first item).
void ClassicDataDecl();
int ClassicDataStat();
void ClassicReadNumber(const char* target, bool integer);
void ClassicReadString(const char* target);
int ClassicRestoreTarget();
void ClassicRestore(const std::string& target);
void ClassicRestoreCheck();  // a RESTORE to a line the program lacks is an error
void ResetClassicRead();
// Classic mode's PRINT USING (classic/using.cpp), USING read.
int ClassicPrintUsing(const Stream& s);
// Output helpers. FmtConv: the C format of the USING field at s, whose
// position in the format is *ptr; 0, or -1 after 213.
int FmtConv(const char* s, std::string& t, int* FmTyp, int* ptr);
void PrintFailTail(const char* stmt);  // the exit of a failed write of PRINT/WRITE
// if(fprintf(stream,args)==EOF) and the exit of a failed write, naming stmt.
void TestedWrite(const Stream& stream, const std::string& args, const char* stmt);

#endif  // NOVIK_STATEMENTS_H
