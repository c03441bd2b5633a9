// The source stream: buffered reading of the BASIC file with unlimited
// push-back of characters. Used through `fin` and `ungetch`. When asked to,
// it keeps the text of the current physical line for the diagnostics
// (LineText).
#include <algorithm>
#include <cstring>
#include <string>

#include "lexer/source.h"

bool Source::open(const char* name) {
  close();
  fp_ = std::fopen(name, "rb");
  if (!fp_) return false;
  FindEnd();
  if (Fill() && end_ >= 3 && buf_[0] == 0xEF && buf_[1] == 0xBB && buf_[2] == 0xBF) pos_ = 3;
  first_ = pos_ < end_ ? buf_[pos_] : EOF;
  return true;
}

// A file saved by DOS programs (GW-BASIC's SAVE "name",A among them) ends with
// a Ctrl-Z, perhaps followed by more of them or by line ends and blanks: the
// text ends before that run. A Ctrl-Z anywhere else is a character.
void Source::FindEnd() {
  left_ = -1;
  if (std::fseek(fp_, 0, SEEK_END) != 0) return;
  long size = std::ftell(fp_);
  long tail = std::min(size, 4096L);
  if (size < 0 || std::fseek(fp_, size - tail, SEEK_SET) != 0) {
    std::rewind(fp_);
    return;
  }
  std::string bytes(static_cast<size_t>(tail), '\0');
  size_t got = std::fread(&bytes[0], 1, bytes.size(), fp_);
  std::rewind(fp_);
  if (got != bytes.size()) return;
  size_t cut = bytes.size();
  while (cut > 0 && std::strchr("\x1a\r\n \t", bytes[cut - 1]) != nullptr && bytes[cut - 1] != '\0') --cut;
  size_t z = bytes.find('\x1a', cut);
  if (z != std::string::npos) left_ = size - tail + static_cast<long>(z);
}

void Source::close() {
  if (fp_) std::fclose(fp_);
  fp_ = nullptr;
  back_.clear();
  pos_ = end_ = 0;
  left_ = -1;
  first_ = EOF;
  line_.clear();
  last_.clear();
  number_ = 1;
}

bool Source::Fill() {
  if (!fp_) return false;
  pos_ = 0;
  size_t room = sizeof buf_;
  if (left_ >= 0 && static_cast<unsigned long long>(left_) < room) room = static_cast<size_t>(left_);
  end_ = room == 0 ? 0 : fread_unlocked(buf_, 1, room, fp_);
  if (left_ >= 0) left_ -= static_cast<long long>(end_);
  return end_ != 0;
}

void Source::Record(int c) {
  if (c == '\n') {
    last_.swap(line_);
    line_.clear();
    ++number_;
  } else {
    line_ += static_cast<char>(c);
  }
}

bool Source::LineText(unsigned n, std::string* text, size_t* pos) {
  if (!record_ || n == 0) return false;
  size_t pending = back_.size();  // read, then pushed back
  if (n + 1 == number_) {
    size_t read = last_.size() + 1;  // its line end has been read
    *text = last_;
    *pos = pending >= read ? 0 : std::min(read - pending, last_.size());
    return true;
  }
  if (n != number_) return false;
  *pos = pending >= line_.size() ? 0 : line_.size() - pending;
  std::string ahead;  // the rest of the line, read now and kept for get()
  while (pos_ < end_ || Fill()) {
    if (buf_[pos_] == '\n') break;  // stays unread
    ahead += static_cast<char>(buf_[pos_++]);
  }
  line_ += ahead;
  back_.insert(back_.begin(), ahead.rbegin(), ahead.rend());
  *text = line_;
  return true;
}

namespace {
// The bytes of names: ASCII letters and digits.
struct AlnumTable {
  bool is[256];
};
constexpr AlnumTable MakeAlnumTable() {
  AlnumTable t{};
  for (int c = 0; c < 256; ++c) t.is[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  return t;
}
constexpr AlnumTable kAlnum = MakeAlnumTable();
}  // namespace

size_t Source::TakeAlnum(char* to, size_t room) {
  if (!back_.empty() || record_) return 0;
  size_t n = 0, most = std::min(room, end_ - pos_);
  const unsigned char* from = buf_ + pos_;
  while (n < most && kAlnum.is[from[n]]) {
    to[n] = static_cast<char>(from[n]);
    ++n;
  }
  pos_ += n;
  return n;
}

void Source::unget(int c) {
  if (c != EOF) back_.push_back(static_cast<unsigned char>(c));
}

LexState lexer;

void ungetch(int c) { lexer.fin.unget(c); }
