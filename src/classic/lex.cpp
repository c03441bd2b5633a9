// Classic mode's lexing rules (kClassicLex): the exponent of a numeric
// literal (1E-03, 2.5E+10, 1D6), kept in the token's text as C reads it;
// line numbers in GW-BASIC's form; the separate name space of arrays; and the
// type suffixes of names: A% (integer), A! (single, the plain name), A#
// (double), A$ (string), or the type that DEFINT/DEFSNG/DEFDBL/DEFSTR gave
// the first letter. A% and A# are numeric names of their own: their text is
// the name with "_I" or "_D" for the suffix, which no BASIC name can be
// (a "_" ends a name written in the source) and which is a C name as it
// stands.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "lexer/lexer.h"
#include "classic/classic.h"
#include "classic/lex.h"
#include "classic/rules.h"

NameTypes nametypes;

void ResetClassicLex() { nametypes = NameTypes{}; }

namespace {

bool IsDigitChar(int c) { return c >= '0' && c <= '9'; }

// Whether the upper-case name is a word of the vocabulary (statement,
// keyword, builtin, operator) or the predefined ERR (and ERL with ON ERROR).
bool IsVocabulary(const char* name) {
  if (std::strcmp(name, "ERR") == 0) return true;
  if (errtrap.on && std::strcmp(name, "ERL") == 0) return true;
  int slot = lookup(name);
  if (slot < 0) return false;
  int t = static_cast<int>(symtab[slot].type);
  return t == TOK_STATEMENT || t == TOK_KEYWORD || t == TOK_BUILTIN || t == TOK_ADDOP || t == TOK_MULOP;
}

int UpperLetter(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

bool IsBlank(int c) { return c == ' ' || c == '\t'; }

bool IsExponentMark(int c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// The next character after any blanks, each character read kept in `read`.
int NextAfterBlanks(std::string& read) {
  int c;
  while (IsBlank(c = lexer.fin.get())) read += static_cast<char>(c);
  read += static_cast<char>(c);
  return c;
}

// Hands back what `read` holds, from `from` on.
void HandBack(const std::string& read, size_t from) {
  for (size_t i = read.size(); i > from; --i) lexer.fin.unget(static_cast<unsigned char>(read[i - 1]));
}

// Whether an exponent's digits follow (blanks and a sign before them
// allowed); everything read is handed back.
bool ExponentFollows() {
  std::string read;
  int d = NextAfterBlanks(read);
  if (d == '+' || d == '-') d = NextAfterBlanks(read);
  HandBack(read, 0);
  return IsDigitChar(d);
}

// Blanks inside a number: GW-BASIC's tokeniser skips the blanks after a
// digit or point when the number goes on after them (1 2 3 is 123, 1 . 5 is
// 1.5, 1 E 3 and 1E+ 3 are 1E3, 1E3 4 is 1E34); not in a line's own number.
bool NumberGoesOn(int* c, bool point) {
  if (lexer.linestart || !IsBlank(*c)) return false;
  std::string read(1, static_cast<char>(*c));
  int d = NextAfterBlanks(read);
  if (IsDigitChar(d) || (d == '.' && !point) || (IsExponentMark(d) && ExponentFollows())) {
    *c = d;
    return true;
  }
  HandBack(read, 1);
  return false;
}

// c is the E or D read after the digits of a number whose text has n
// characters. Appends E, the sign and up to three digits when digits follow
// (blanks skipped); returns the character after them (the caller hands it
// back), or c itself with everything read after it handed back.
int ClassicExponent(int c, int* n) {
  std::string read;
  int sign = NextAfterBlanks(read);
  int d = sign == '+' || sign == '-' ? NextAfterBlanks(read) : sign;
  if (!IsDigitChar(d)) {
    HandBack(read, 0);
    return c;
  }
  lexer.word[(*n)++] = 'E';
  if (d != sign) lexer.word[(*n)++] = static_cast<char>(sign);
  for (int k = 0; IsDigitChar(d); ++k) {
    if (k < 3) lexer.word[(*n)++] = static_cast<char>(d);
    read.clear();
    d = NextAfterBlanks(read);
    if (!IsDigitChar(d) && read.size() > 1) {  // blanks after the digits: not the number's
      HandBack(read, 1);
      d = static_cast<unsigned char>(read[0]);
    }
  }
  return d;
}

// The digits of the number's first n characters before its exponent,
// leading zeros left out.
int MantissaDigits(int n) {
  int digits = 0;
  for (int i = 0; i < n && lexer.word[i] != 'E'; ++i)
    if (IsDigitChar(lexer.word[i]) && (digits > 0 || lexer.word[i] != '0')) ++digits;
  return digits;
}

// c is the character after the digits of a number whose text has n
// characters: its exponent (E or D) and its type suffix are read. A
// double-precision constant (# or D, or more than seven digits without !
// or %) gets "#" at the end of its text. Returns the character after the
// number, for the caller to hand back.
int NumberEnd(int c, int* n) {
  if (*n == 0 || lexer.linestart) return c;  // a line's own number is digits only
  bool dbl = false;
  if (IsExponentMark(c)) {
    int before = *n;
    bool d = c == 'D' || c == 'd';
    c = ClassicExponent(c, n);
    dbl = d && *n != before;
  }
  bool suffix = c == '#' || c == '!' || c == '%';
  dbl = dbl || c == '#' || (!suffix && MantissaDigits(*n) > 7);
  if (suffix) c = lexer.fin.get();
  if (dbl) lexer.word[(*n)++] = '#';
  return c;
}

// ---------------------------------------------------------------------------
// Hexadecimal and octal constants: &H followed by hexadecimal digits, &O or
// a lone & followed by octal digits. Each is a 16-bit integer, as GW-BASIC
// keeps it: a value past &H7FFF is negative (&HFFFF is -1), and one that
// takes more than 16 bits is an Overflow. No digits at all (&H, &O, &) is 0;
// the digits end at the first character that is none (&HG is &H and G,
// &19 is &1 and 9), blanks included. The token is a number whose text is
// "&H" and the value's four hexadecimal digits, which no line number has:
// ClassicRadixValue() reads it.

// The value of c as a digit of `base` (8 or 16), or -1 when it is none.
int DigitValue(int c, int base) {
  int u = UpperLetter(c);
  int d = IsDigitChar(u) ? u - '0' : u >= 'A' && u <= 'F' ? u - 'A' + 10 : base;
  return d < base ? d : -1;
}

// c is the character after "&": the constant's digits are read and the
// token's text written; returns TOK_NUMBER, or -1 after an Overflow.
int RadixConstant(int c) {
  std::string text = "&";
  int base = 8;
  if (c == 'H' || c == 'h' || c == 'O' || c == 'o') {
    base = UpperLetter(c) == 'H' ? 16 : 8;
    text += static_cast<char>(UpperLetter(c));
    c = lexer.fin.get();
  }
  unsigned long value = 0;
  for (int d; (d = DigitValue(c, base)) >= 0; c = lexer.fin.get()) {
    if (text.size() < 24) text += static_cast<char>(UpperLetter(c));  // enough for a report
    if (value <= 0xFFFFul) value = value * static_cast<unsigned long>(base) + static_cast<unsigned long>(d);
  }
  lexer.fin.unget(c);
  if (value > 0xFFFFul) {
    std::snprintf(lexer.word, WORD_SIZE, "%s", text.c_str());
    std::string message = "Overflow: more than 16 bits -> " + text;
    return ErrorNear(E_TEXT, message.c_str());
  }
  std::snprintf(lexer.word, WORD_SIZE, "&H%04lX", value);
  return TOK_NUMBER;
}

int OwnToken(int c) { return c == '&' ? RadixConstant(lexer.fin.get()) : 0; }

// ---------------------------------------------------------------------------
// Line numbers, as GW-BASIC keeps them: a whole number from 0 to 65529,
// leading zeros left out (09 and 9 are one line). The C label, the running
// line (a C long) and the reports all take that form.
constexpr unsigned long kLargestLine = 65529;

// Drops the leading zeros of a line number written in digits (the "#" that
// marks a long constant dropped too). Returns false, leaving `word` alone,
// for any other text.
bool PlainLineNumber(char* word) {
  size_t n = std::strlen(word);
  if (n > 1 && word[n - 1] == '#') --n;
  if (n == 0) return false;
  for (size_t i = 0; i < n; ++i)
    if (!IsDigitChar(word[i])) return false;
  size_t zeros = 0;
  while (zeros + 1 < n && word[zeros] == '0') ++zeros;
  std::memmove(word, word + zeros, n - zeros);
  word[n - zeros] = '\0';
  return true;
}

int LineNumber() {
  if (!PlainLineNumber(lexer.word)) return 0;
  if (std::strlen(lexer.word) <= 5 && std::strtoul(lexer.word, nullptr, 10) <= kLargestLine) return 0;
  std::string text = std::string("Line number past 65529 -> ") + lexer.word;
  return ErrorNear(E_TEXT, text.c_str());
}

// ---------------------------------------------------------------------------
// Arrays have a name space of their own: a name followed by "(" (blanks
// between allowed) that is no keyword, builtin or FN function is an array
// and is looked up under its name with "(" appended, which no BASIC name can
// spell, so that A and A(...), A$ and A$(...) are different entries. A new
// array name is installed as an array at once.
bool FollowedByParen() {
  std::string blanks;
  int c;
  while ((c = lexer.fin.get()) == ' ' || c == '\t') blanks += static_cast<char>(c);
  lexer.fin.unget(c);
  for (size_t i = blanks.size(); i > 0; --i) lexer.fin.unget(blanks[i - 1]);
  return c == '(';
}

bool MayBeArray(const char* name) {
  if (std::strncmp(name, "FN", 2) == 0) return false;
  int slot = lookup(name);
  return slot < 0 || symtab[slot].type == TOK_NUMVAR || symtab[slot].type == TOK_STRVAR;
}

int ArrayName() {
  if (!MayBeArray(lexer.word) || !FollowedByParen()) return 0;
  std::strcat(lexer.word, "(");
  int slot = lookup(lexer.word);
  if (slot >= 0) {
    lexer.AlreadyDefined = 1;
    return symtab[slot].type;
  }
  lexer.AlreadyDefined = 0;
  size_t len = std::strlen(lexer.word);
  int type = len > 1 && lexer.word[len - 2] == '$' ? TOK_STRARRAY : TOK_NUMARRAY;
  if (instal(lexer.word, type, 0) < 0) return error(E_SYMBOL_TABLE_FULL);
  return type;
}

// The name of n characters in `word` has ended at c. Appends its type
// suffix ("$", "%", "#" or nothing) and returns the new length; c is handed back
// unless it was the suffix.
int NameSuffix(int c, int n) {
  lexer.word[n] = '\0';
  std::string upper = lexer.word;
  for (char& ch : upper) ch = static_cast<char>(UpperLetter(ch));
  int suffix = 0;
  if (c == '$' || ((c == '%' || c == '!' || c == '#') && !IsVocabulary(upper.c_str())))
    suffix = c;
  else
    lexer.fin.unget(c);
  if (suffix == 0 && !IsVocabulary(upper.c_str())) suffix = nametypes.deftype[UpperLetter(lexer.word[0]) - 'A'];
  // A! is the plain name, unless a DEFtype gave its letter another type.
  if (suffix == '!' && nametypes.deftype[UpperLetter(lexer.word[0]) - 'A'] != 0) suffix = '&';
  if (suffix == '$' || suffix == '%' || suffix == '#' || suffix == '&') lexer.word[n++] = static_cast<char>(suffix);
  return n;
}

// The suffix as the mark of the name: "%" becomes "_I", "#" "_D", the "&"
// of a single-precision name whose letter has another type "_S". Returns
// the new length.
int NameMark(int n) {
  char last = n > 1 ? lexer.word[n - 1] : 0;
  if (n <= MAX_IDENT && (last == '%' || last == '#' || last == '&')) {
    char mark = last == '%' ? 'I' : last == '#' ? 'D' : 'S';
    lexer.word[n - 1] = '_';
    lexer.word[n++] = mark;
    lexer.word[n] = '\0';
  }
  return n;
}

// The letters and digits of a name end at c: its suffix and its mark.
int NameEnd(int c, int n) {
  n = NameSuffix(c, n);
  lexer.word[n] = '\0';
  return NameMark(n);
}

// A reserved word of GW-BASIC that the dialect lacks (the name in `word`,
// upper case, perhaps with a DEFtype's mark): refused by name, -1; else 0.
int Unsupported() {
  std::string name = lexer.word;
  size_t n = name.size();
  if (n > 2 && name[n - 2] == '_') name.resize(n - 2);
  // ERL reads 0 in a program without ON ERROR, where it is no word of the
  // vocabulary; FN begins a function's name (FNA) and is read there.
  if (!IsGwReservedWord(name.c_str()) || IsVocabulary(name.c_str()) || name == "ERL" || name == "FN") return 0;
  return ErrorNear(E_TEXT, (name + " is not supported in classic mode").c_str());
}

// In upper case, "REM" ending a name that begins with it; an array under
// its own name. A reserved word the dialect lacks is refused.
int NameClass(int) {
  word2upper(lexer.word);
  if (std::strncmp(lexer.word, "REM", 3) == 0) lexer.word[3] = '\0';
  if (Unsupported() < 0) return -1;
  if (int arr = ArrayName()) return arr;
  return ClassifyIdentifier(static_cast<int>(std::strlen(lexer.word)), -1);
}

}  // namespace

void ClassicLineReference() { PlainLineNumber(lexer.word); }

bool ClassicRadixValue(const char* text, long* value) {
  if (std::strncmp(text, "&H", 2) != 0) return false;
  long v = std::strtol(text + 2, nullptr, 16);
  *value = v > 0x7FFF ? v - 0x10000 : v;
  return true;
}

char ClassicNumType(const char* word) {
  size_t n = std::strlen(word);
  if (n > 0 && word[n - 1] == '(') --n;  // an array's own name
  if (n <= 2 || word[n - 2] != '_') return '!';
  return word[n - 1] == 'I' ? '%' : word[n - 1] == 'D' ? '#' : '!';
}

bool ClassicIntName(const char* word) { return ClassicNumType(word) == '%'; }

const LexRules kClassicLex = {
    kClassicMaxNumber, NumberGoesOn, NumberEnd,      LineNumber, ClassicLineReference,
    NameEnd,           NameClass,    ClassicNumType, OwnToken,
};
