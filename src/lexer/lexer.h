// Lexer layer: the source stream with push-back, the lexer state (current
// token text, line counters), the hashed symbol table and the installation of
// the fixed vocabulary. Everything above reads tokens through lex().
#ifndef NOVIK_LEXER_H
#define NOVIK_LEXER_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "novik.h"

// Source input with unlimited push-back. get() returns 0..255 for a byte
// (a NUL byte reads as 0, which the lexer takes as the end of input) and
// EOF at the real end of the file.
class Source {
 public:
  bool open(const char* name);
  void close();
  int get() {
    if (!back_.empty()) {
      int c = back_.back();
      back_.pop_back();
      return c;
    }
    if (pos_ == end_ && !Fill()) return EOF;
    int c = buf_[pos_++];  // a byte 0..255: 0xFF stays a character
    if (record_) Record(c);
    return c;
  }
  void unget(int c);  // EOF is ignored; anything else comes back next
  // The letters and digits that come next, at most `room` of them, copied
  // to `to` straight from the block read; as many as get() would have
  // returned one by one. Returns how many, 0 while characters are pushed
  // back or lines recorded (get() takes those) or at the end of the block.
  size_t TakeAlnum(char* to, size_t room);
  // Keeping the text of the physical line being read (and of the one before)
  // for the diagnostics' source lines; off unless asked for.
  void RecordLines(bool on) { record_ = on; }
  // The text of physical line n (from 1) when it is the line being read or
  // the one before it: its whole text (the rest of the line is read ahead)
  // and in *pos how much of it has been read. False otherwise.
  bool LineText(unsigned n, std::string* text, size_t* pos);
  // The first byte of the file (after a UTF-8 byte-order mark, which is
  // skipped), or EOF for an empty one.
  int first() const { return first_; }

 private:
  bool Fill();  // the next block of the file into buf_; false at its end
  void FindEnd();  // where the text ends: before a final Ctrl-Z run
  void Record(int c);
  FILE* fp_ = nullptr;
  unsigned char buf_[64 * 1024];
  size_t pos_ = 0, end_ = 0;  // unread bytes of buf_
  std::vector<unsigned char> back_;  // pushed back, next last
  bool record_ = false;
  std::string line_, last_;  // the current physical line so far, the one before
  unsigned number_ = 1;      // number of the current physical line
  long long left_ = -1;      // bytes of the text not yet read into buf_ (-1: to the end of the file)
  int first_ = EOF;
};

// Where the lexer stands in the source.
struct LexState {
  Source fin;                 // the BASIC source
  char word[WORD_SIZE];       // text of the current token
  int AlreadyDefined;         // 1 if the last identifier was in the table already
  int slot;                   // table slot of the last token when it is a known or new name, else -1
  unsigned lincount;          // current BASIC line, from 1
  unsigned linestart;         // 1 while the next token is first on its line
  unsigned prvlinestart;      // linestart of the current statement's first token
};
extern LexState lexer;

// The lexing rules of a dialect (see dialect.h). The lexer follows the ones
// in lexrules: the structured dialect's (kStructuredLex) unless the driver
// chose another dialect.
struct LexRules {
  int max_number;  // longest numeric literal, point counted
  // Whether a number goes on after the character *c that ended its digits
  // (then *c is the number's next character); `point` when it has its point.
  bool (*number_goes_on)(int* c, bool point);
  // The rest of a number whose digits (n characters in `word`) ended at c:
  // what the dialect reads after them (exponent, type). Returns the
  // character after the number, for the lexer to hand back.
  int (*number_end)(int c, int* n);
  // A number first on its line, in `word`: its text as the line's own
  // number. 0, or -1 after an error.
  int (*line_number)();
  // A number in `word` read as a reference to a line: its text as the line's
  // own number has it.
  void (*line_reference)();
  // The letters and digits of a name (n characters in `word`) ended at c:
  // appends what else the name takes (its type suffix), hands c back unless
  // it was taken, ends the text. Returns the new length.
  int (*name_end)(int c, int n);
  // The class of the name of n characters in `word` (in upper case then),
  // installing a new one; -1 after an error.
  int (*name_class)(int n);
  // The numeric type of a variable's name: '%', '#' or '!', or 0 when the
  // dialect's numbers have one type.
  char (*num_type)(const char* name);
};
extern const LexRules kStructuredLex;
extern const LexRules* lexrules;
void ResetLexer();

// Hands the token lex() returned last (its class tok) back: the next lex()
// returns it again, its text as `word` holds it now, its slot as it was. A
// name comes back as met (AlreadyDefined 1), unless it is a variable whose
// declaration is still due (its mark 0): that one comes back new, for the
// statement that reads it to declare it. One token at most, and nothing but
// lex() may read the source before it has come back.
void unlex(int tok);
// A look at each token lex() returns, handed-back ones too: it may change
// the token (its text in `word`) and returns its class. Installed by
// whoever reads tokens in a context of its own; returns the one before.
using TokenFilter = int (*)(int tok);
TokenFilter SetTokenFilter(TokenFilter filter);
void ungetch(int c);         // push one character back onto the source
int lex();
int getnumber();
// The class of the identifier of n characters in `word`: a new one is
// installed as a variable, a known one keeps its class (and a variable met
// again is marked so). `home` is its home slot when known, else -1.
int ClassifyIdentifier(int n, int home);
int follow(int expect, int ifyes, int ifno);
void word2upper(char* s);
// Whether a numeric name clashes with a name of the generated C.
bool IsReservedName(const char* name);

// ---------------------------------------------------------------------------
// Symbol table (hashed, open addressing, quadratic probing).
extern symbol symtab[SYMTAB_SIZE];
void ResetSymbols();  // frees every slot
int transformid(const char* word);
// The home slot of a name, summed one character at a time as transformid
// sums it, for a lexer that reads the name anyway.
class NameHash {
 public:
  void add(unsigned char c) {
    h_ = static_cast<uint16_t>(h_ + c * weight_);
    weight_ = static_cast<uint16_t>(weight_ * 257);
  }
  int home() const;

 private:
  uint16_t h_ = 0, weight_ = 1;
};
int generatenewindex(int originalkey, int probenumber);
int hash(const char* word);
int instal(const char* word, int typ, int funid);
int lookup(const char* word);
// lookup() that tries `hint` first: a slot where the name was found before
// (the lexer's `slot`), -1 when there is none.
int LookupHint(const char* word, int hint);
// lookup() of a name of `len` characters whose home slot is known.
int LookupAt(const char* word, size_t len, int home);
void init();  // frees every slot and installs the fixed vocabulary

#endif  // NOVIK_LEXER_H
