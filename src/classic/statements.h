// The classic dialect's statements: the translators of its own rows of the
// statement table and the pieces its rules are made of.
#ifndef NOVIK_CLASSIC_STATEMENTS_H
#define NOVIK_CLASSIC_STATEMENTS_H

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "statements/statements.h"

// Classic mode's DEFINT, DEFSNG, DEFDBL, DEFSTR letter ranges
// (classic/flow.cpp); `type` is the names' new suffix ('%', '#', '$', or
// 0 for single precision).
int ClassicDefType(char type);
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
// TRON, TROFF, STOP and SYSTEM (classic/trace.cpp, classic/halt.cpp).
int ClassicTron();
int ClassicTroff();
int ClassicStop();
int ClassicSystem();
int ClassicHandler(const char* label);
// DEF FN (classic/def.cpp): its form, and the functions known ahead whose
// DEF never came.
extern const DefForm kClassicDef;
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
void ClassicReadNumber(const char* target, char type);
void ClassicReadString(const char* target);
int ClassicRestoreStat();  // RESTORE [ line ]
void ClassicRestoreCheck();  // a RESTORE to a line the program lacks is an error
void ResetClassicRead();
// Classic mode's OPEN (classic/open.cpp): the listed form and the FOR form.
int ClassicOpen();
// Classic mode's PRINT USING (classic/using.cpp), USING read.
int ClassicPrintUsing(const Stream& s);

// FOR's index and bounds (classic/for.cpp): GW-BASIC has no double-precision
// index; a start, end or step as the index's type takes it.
bool ClassicIndexAllowed(const char* index);
std::string ClassicBound(const std::string& index, const std::string& text);
// DATA's forms (classic/read.cpp): a statement of the statement form, the
// end of the table form.
void ClassicDataStatement(const DataStatement& s, bool* first);
void ClassicTableEnd(const std::vector<DataCall>& calls, unsigned long items);
// DIM and array elements (classic/data.cpp).
int ClassicDimStat();
int ClassicArr2Var();
// Installs the keywords of the statements only GW-BASIC has, after init();
// those that are words only in a program that uses them (TRON, TROFF,
// SYSTEM; RESUME with ON ERROR) wait for the prescan, which installs each
// one it needs with InstallClassicStatement.
void InstallClassicStatements();
void InstallClassicStatement(const char* keyword);
// ON, with ON ERROR GOTO in a program that has it (classic/flow.cpp).
int ClassicOn();

// FOR ... NEXT on the run-time FOR stack (classic/flow.cpp; `on` when they
// do not pair up as nested blocks, from the look over the program): the FOR
// statements so far, numbered from 1; the open ones (their numbers and
// indexes, innermost last); for each one its NEXT: 0 found, -1 none yet,
// else the line of a NEXT naming another index.
struct ForStack {
  bool on = false;
  int fors = 0;
  std::vector<int> open;
  std::vector<std::string> open_index;
  std::vector<long> next{0};
};
extern ForStack forstack;
void ResetForStack();

// DEF FN (classic/def.cpp): the names known ahead, whose DEF is still to
// come; the FN functions that the body of each DEF translated so far calls;
// whether a function that can call itself again (and so counts its depth in
// GwFnDepth_) has been written.
struct FnState {
  std::vector<std::string> pending;
  std::map<std::string, std::set<std::string>> calls;
  bool depth = false;
};
extern FnState fnstate;
void ResetFunctions();

// The rest of the statements' state, each back to its start.
void ResetClassicDim();
void ResetClassicFor();
void ResetClassicInput();
int ClassicInputLead(int tok);  // INPUT; ends no line

#endif  // NOVIK_CLASSIC_STATEMENTS_H
