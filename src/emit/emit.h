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
  char indent[INDENT_MAX + 1]; // two blanks per open level
};
extern OutputState out;
void ResetOutput();

// Write formatted C text to one of the streams. Formats are always fixed
// texts of the translator; source text only ever travels as an argument.
void emit(FILE* f, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void EmitSource();  // the "Line = n" comment of the current line, unless -x
void SetIndent();
void DeIndent();
// Text of a BASIC string as the inside of a C string literal with exactly that
// value: backslash and quote escaped, trigraphs broken, control bytes in octal.
std::string CLiteral(const char* s);
// Text of a BASIC numeric literal in C's decimal form: no leading zeros (010 is
// ten, not octal eight), a lone "." is 0; integers past the range of int get a
// trailing ".0" so C reads them as double.
std::string CNumber(const char* s);
// Copies the rest of stream fi to fo.
void append(FILE* fo, FILE* fi);

#endif  // NOVIK_EMIT_H
