// The floor of the lexer layer, below the reports: the source stream with
// push-back and the text of its current lines, where the lexer stands (the
// current token's text, the line counters), and the hashed symbol table.
// The reports read them; only the lexer (lexer.h) reads tokens.
#ifndef NOVIK_LEXER_SOURCE_H
#define NOVIK_LEXER_SOURCE_H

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
void ungetch(int c);  // push one character back onto the source

// ---------------------------------------------------------------------------
// Symbol table (hashed, open addressing, quadratic probing): SYMTAB_SIZE
// slots unless a dialect asked for more (ResizeSymbols).
extern symbol* symtab;
extern int symtab_size;
void ResetSymbols();  // frees every slot; the table has SYMTAB_SIZE slots again
// A table of `size` slots (a prime past 65536) holding the names already
// there, at homes of a hash over 32 bits: for a dialect whose programs have
// more names than SYMTAB_SIZE allows (every line number is one).
void ResizeSymbols(int size);
// Every slot, in order: for (symbol& s : SymbolSlots()).
struct SymbolRange {
  symbol* first;
  symbol* last;
  symbol* begin() const { return first; }
  symbol* end() const { return last; }
};
inline SymbolRange SymbolSlots() { return {symtab, symtab + symtab_size}; }
int transformid(const char* word);
// The home slot of a name, summed one character at a time as transformid
// sums it, for a lexer that reads the name anyway.
class NameHash {
 public:
  void add(unsigned char c) {
    h_ = static_cast<uint16_t>(h_ + c * weight_);
    weight_ = static_cast<uint16_t>(weight_ * 257);
    wide_ = wide_ * 16777619u ^ c;
  }
  int home() const;

 private:
  uint16_t h_ = 0, weight_ = 1;
  uint32_t wide_ = 2166136261u;  // the hash of a larger table (FNV-1)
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

#endif  // NOVIK_LEXER_SOURCE_H
