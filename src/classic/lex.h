// The classic dialect's lexing (classic/lex.cpp): its rules are kClassicLex
// (classic/rules.h); the files of the classic dialect also ask it about the
// numeric type of a name and the form of a line number.
#ifndef NOVIK_CLASSIC_LEX_H
#define NOVIK_CLASSIC_LEX_H

#include <cstddef>

// The line number in `word` in GW-BASIC's form (leading zeros dropped), as
// a reference to a line: one past 65529 names no line and is reported as a
// label not defined.
void ClassicLineReference();
// The value of a hexadecimal or octal constant from its token's text ("&H"
// and four hexadecimal digits): a 16-bit integer, negative past &H7FFF.
// False, *value left alone, for any other text.
bool ClassicRadixValue(const char* text, long* value);
// DEFINT/DEFDBL/DEFSTR of each first letter: '%', '#', '$' or 0 (the
// DEFtype statements set them, from the statement on in the text).
struct NameTypes {
  char deftype[26] = {};
};
extern NameTypes nametypes;
void ResetClassicLex();
// GW-BASIC's reserved words (classic/words.cpp), by their written form in
// upper case ("INKEY$"); the list in order, for the documentation's table.
bool IsGwReservedWord(const char* name);
size_t GwReservedWordCount();
const char* GwReservedWord(size_t i);
bool ClassicIntName(const char* word);  // whether a name is an integer variable's
char ClassicNumType(const char* word);  // '%', '#' or '!' of a numeric name

#endif  // NOVIK_CLASSIC_LEX_H
