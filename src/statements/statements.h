// Statement layer: one translator per statement keyword (the statement
// table), the statement-start routine shared by the line loop and the
// single-line IF, the reading helpers every translator uses, and the open
// constructs (loop stack, FOR indexes) that the end-of-input checks read.
#ifndef NOVIK_STATEMENTS_H
#define NOVIK_STATEMENTS_H

#include <string>
#include <string_view>
#include <vector>

#include "novik.h"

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
// statement starts with DataBegin (with its line number where lines have
// numbers, else "") and hands over its items one by one; the
// driver calls DataFinish once at the end of a translation without errors.
void DataBegin(const std::string& line_number);
// READ, DATA and RESTORE each count; the first one declares the queue.
void CountDataStatement();
// DATA's items read raw from the source (statements/data.cpp): blanks
// skipped (the next character, EOF at the end), one item into s (the
// character that ended it).
int skipwhite();
int getstring(char* s);
void DataItem(const std::string& text, bool quoted);
void DataFinish();
void ResetDataTable();

// Each translator's state back to its start; ResetStatements() calls them all.
void ResetStatements();
void ResetLoops();
void ResetFor();
void ResetIf();
void ResetLabels();
void ResetData();
void ResetOnce();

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
// GOTO's and GOSUB's pieces (statements/labels.cpp): a GOTO reference to the
// label in `word`, the label operand read into `word` (245 if there is
// none), the end of the statement.
int GotoReference();
int LabelOperand();
int JumpEnd();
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
// SWAP whose operands are both read before its block is written; numbers
// whose names carry different type marks do not swap.
int SwapReadFirst();
// A store into the variable `name` (token class `tok`): a name the dialect
// keeps read-only is reported (-1 after the report, else 0).
int StoreTarget(int tok, const char* name);
// The value a store of a number puts into `target` of type mark `type`
// (LexRules::num_type): rounded for an integer, else StoredValue().
std::string StoredAs(char type, const std::string& target, const std::string& value);
// The value a store puts into `target` (its C name): with -c a number on
// its way into the C int ERR is range-checked (ti_), else `value` itself.
std::string StoredValue(const std::string& target, const std::string& value);
// Whether a store into `target` goes through that check: ERR, a C int, with -c
// in the structured dialect.
bool CheckedStore(const std::string& target);

// Files: the file-number block and the prologue of the "#" forms.
int getFileNum();
// The pieces of OPEN, for a dialect's own form of it: the statement's block
// (OpenPrologue); the check of mode$, in _tmp_, that sets altmode
// (OpenModeCheck); [#] file-number from token `tok`, which opens the
// file-number block and stops the program when the number is open
// (OpenFileNum; 0, or -1 after an error); name$ into _tmp_ (OpenName); the
// fopen of the C string `name`, which closes the file-number block but not
// the statement's (OpenStream); and the end of the statement
// (EndFileStatement; anything else is an invalid symbol).
void OpenPrologue();
void OpenModeCheck();
int OpenFileNum(int tok);
int OpenName();
void OpenStream(const char* name);
int EndFileStatement();
// The stream of PRINT, WRITE, INPUT and LINE INPUT: the console, or after
// "#" a file, whose file-number block the statement closes at its end.
struct Stream {
  const char* name;   // "stdout", "stdin" or "fdList[n-1]"
  bool file = false;  // a file-number block is open
};
// Runs the file-number prologue after a '#' has been read and makes `s` the
// file's stream. Returns 0, or -1 after an error.
int FilePrologue(Stream& s);
// Output helpers. FmtConv: the C format of the USING field at s, whose
// position in the format is *ptr; 0, or -1 after 213.
int FmtConv(const char* s, std::string& t, int* FmTyp, int* ptr);
void PrintFailTail(const char* stmt);  // the exit of a failed write of PRINT/WRITE
// if(fprintf(stream,args)==EOF) and the exit of a failed write, naming stmt.
void TestedWrite(const Stream& stream, const std::string& args, const char* stmt);


// ---------------------------------------------------------------------------
// The statement rules of a dialect (see dialect.h). The statement
// translators follow the ones in stmtrules: the structured dialect's
// (kStructuredStatements, statements/table.cpp) unless the driver chose
// another dialect. A dialect gives a statement a translator of its own in
// its table; the rules below are the places where a shared translator asks.

// WRITE's output: a number (its C text), the string in _tmp_, the comma
// between items, the line end.
struct WriteForm {
  void (*number)(const Stream& s, const char* text);
  void (*string)(const Stream& s);
  void (*comma)(const Stream& s);
  void (*line_end)(const Stream& s);
};

// Console INPUT and LINE INPUT: what may come before the prompt (the token
// after the keyword; returns the first token of the prompt or target, or
// -1), the prompt (`separator` is ';', ',' or 0 without a text), the retry
// test and loop end after the items, LINE INPUT's prompt text and what
// follows its console read (`newline`: no ";" before the prompt); and the
// C call that reads a numeric item of INPUT (console or file) from `stream`.
struct InputForm {
  int (*lead)(int tok);
  void (*prompt)(const std::string& text, int separator);
  void (*retry_tail)();
  void (*line_prompt)(const char* text);
  void (*line_done)(bool newline);
  std::string (*number)(const std::string& stream);
};

// FOR ... NEXT. `index` is the C name of the loop's index, the other texts
// C expressions.
struct ForForm {
  // FOR and NEXT pair at run time (a stack of open loops) rather than as
  // nested blocks of the text.
  bool (*on_stack)();
  bool (*index_allowed)(const char* index);     // false: Type mismatch
  // A start, end or step as the index's type takes it.
  std::string (*bound)(const std::string& index, const std::string& text);
  bool bounds_once;  // an end or step that must be computed once goes to the loop's temporaries
  // The head of a block loop; returns what its NEXT writes before the
  // loop's closing brace ("" for nothing).
  std::string (*head)(const std::string& index, const std::string& start, const std::string& end,
                      const std::string& step, bool counting);
  // The run-time form: a FOR's head, and one name of a NEXT ("" for a bare NEXT).
  void (*stack_head)(const std::string& index, const std::string& start, const std::string& end,
                     const std::string& step);
  void (*stack_next)(const std::string& index);
};
std::string BlockLoopHead(const std::string& index, const std::string& start, const std::string& end,
                          const std::string& step, bool counting);

// The body of getDataQ() (statements/data_table.cpp): the DATA statements
// kept, and those in the table of texts.
struct DataStatement {
  unsigned source_line;      // the physical line, for its source comment
  std::string line_number;   // its BASIC line number ("0" without), or ""
  std::string kinds;         // 'q' for each quoted item, 'n' else
  std::vector<std::string> items;
};
struct DataCall {
  std::string line_number;
  std::string kinds;
};
struct DataForm {
  const char* texts;  // the C name of the table of the item texts
  // One statement of the statement form (`*first`: no item written before).
  void (*statement)(const DataStatement& s, bool* first);
  // The end of the table form, after the texts: the statements in it and
  // the count of their items.
  void (*table_end)(const std::vector<DataCall>& calls, unsigned long items);
};

struct Function;
// DEF FN.
struct DefForm {
  // The function's name (class `tok`, in `word`): 0 when it is a new
  // function, 1 when it is one made ahead whose DEF this is, -1 after an
  // error.
  int (*known)(int tok);
  // The body of the function's C definition, after its "{" (the body's C
  // text in exprstr); what the statement writes into main() once the
  // function is written.
  void (*body)(const Function* fn);
  void (*defined)(const Function* fn);
};

struct StatementRules {
  const StatementDef* table;  // keyword and translator of each statement id (id = position + 1)
  int count;
  // Translates what starts with token `tok` at a statement's start (see
  // StatementStart; StructuredStart is the structured dialect's).
  int (*start)(int tok);
  // A target the dialect does not let a statement store into: reports it
  // and returns -1, else 0.
  int (*store_target)(int tok, const char* name);
  bool checked_err;  // with -c a store into ERR (a C int) is range-checked
  bool if_goto;      // IF cond GOTO label, as IF cond THEN label
  // ELSE inside a single-line IF's statements ends the statement before it
  // and starts the IF's else branch.
  bool line_if_else;
  // PRINT after its stream: the items (`tok` read), or USING (read).
  int (*print_items)(const Stream& s, int tok);
  int (*print_using)(const Stream& s);
  const WriteForm* write;
  const InputForm* input;
  const ForForm* loops;
  const DefForm* def;
  // DATA's queue: its declarations, once; READ into a numeric target (its C
  // text; `type` its name's mark) and into a string one.
  void (*data_declarations)();
  void (*read_number)(const char* target, char type);
  void (*read_string)(const char* target);
  const DataForm* data;
  // Array elements: the element of the array named in `word` (see arr2var).
  int (*element)();
  void (*line_label)(const char* label);  // after a line's label
  void (*opened)();                       // after OPEN's stream is open (its C text at `n`)
};
extern const StatementRules kStructuredStatements;
extern const StatementRules* stmtrules;
// The structured dialect's parts, which another dialect may share.
extern const WriteForm kStructuredWrite;
extern const InputForm kStructuredInput;
extern const DefForm kStructuredDef;
extern const DataForm kStructuredData;
void QueueDeclarations();
void QueueReadNumber(const char* target, char type);
void QueueReadString(const char* target);
int DimList(int (*one)());  // an array list of DIM with its source comments
int StructuredStart(int tok);
int StructuredArr2Var();
int StructuredPrintItems(const Stream& s, int tok);
int StructuredPrintUsing(const Stream& s);

#endif  // NOVIK_STATEMENTS_H
