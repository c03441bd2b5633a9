// Emission layer: the output streams of one translation and the writers of
// C text: formatted lines, indentation, source-line comments, C literals.
// Every C line a translator writes goes through emit().
#ifndef NOVIK_EMIT_H
#define NOVIK_EMIT_H

#include <cstdio>
#include <string>

#include "novik.h"

struct OutputState {
  FILE* fout;                  // the C file: prologue, declarations, headers
  FILE* ftmp;                  // body of the generated main()
  FILE* ffun;                  // functions after main()
  FILE* fdat;                  // code of getDataQ(): the DATA nodes
  int NeedSource;              // 0 with "-x": no source-line comments
  int LineMarks;               // 1 with "-g": line marks for the #line directives
  char indent[INDENT_MAX + 1]; // two blanks per open level
};
extern OutputState out;
void ResetOutput();

// Write formatted C text to one of the streams. Formats are always fixed
// texts of the translator; source text only ever travels as an argument.
void emit(FILE* f, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void EmitSource();  // the "Line = n" comment of the current line, unless -x
// With -g: a mark in stream f that the C lines after it are the code of
// BASIC line `line`, or (EmitCodeMark) the translator's own support code.
// The driver turns the marks into #line directives when it assembles the C
// file (driver/linedir.h); without -g they write nothing.
// A mark is a line of its own: kMarkStart, the BASIC line number or "C",
// kMarkEnd. Generated C never holds these bytes (literals write them in octal).
constexpr char kMarkStart = '\001';
constexpr char kMarkEnd = '\002';
void EmitLineMark(FILE* f, unsigned line);
void EmitCodeMark(FILE* f);
void SetIndent();
void DeIndent();
// Text of a BASIC string as the inside of a C string literal with exactly that
// value: backslash and quote escaped, trigraphs broken, control bytes in octal.
std::string CLiteral(const char* s);
// Text of a BASIC numeric literal in C's decimal form: no leading zeros (010 is
// ten, not octal eight), a lone "." is 0; integers past the range of int get a
// trailing ".0" so C reads them as double.
std::string CNumber(const char* s);
// CNumber written into `to` (room for strlen(s) + 3 bytes); returns its length.
size_t CNumberInto(const char* s, char* to);
// Gives stream f, opened and not yet used, a large buffer of the emission
// layer's (while any are left in this translation).
void BigBuffer(FILE* f);
// Copies the rest of stream fi to fo.
void append(FILE* fo, FILE* fi);

#endif  // NOVIK_EMIT_H
