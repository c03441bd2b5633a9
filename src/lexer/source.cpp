// The source stream: buffered reading of the BASIC file with unlimited
// push-back, so translators can hand whole tokens back to the lexer.
// Used through `fin`, `ungetw` and `ungetch`.
#include <string>

#include "lexer/lexer.h"

bool Source::open(const char* name) {
  close();
  fp_ = std::fopen(name, "rb");
  return fp_ != nullptr;
}

void Source::close() {
  if (fp_) std::fclose(fp_);
  fp_ = nullptr;
  back_.clear();
}

int Source::get() {
  if (!back_.empty()) {
    int c = back_.back();
    back_.pop_back();
    return c;
  }
  if (!fp_) return EOF;
  return std::getc(fp_);  // a byte 0..255, or EOF: 0xFF stays a character
}

void Source::unget(int c) {
  if (c != EOF) back_.push_back(static_cast<unsigned char>(c));
}

// Pushes s back so that its characters are read again in their order.
void ungetw(const char* s) {
  std::string t(s);
  for (auto it = t.rbegin(); it != t.rend(); ++it) lexer.fin.unget(static_cast<unsigned char>(*it));
}

void ungetch(int c) { lexer.fin.unget(c); }
