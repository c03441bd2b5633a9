// The emission layer: the output streams of one translation, the writer
// every C line goes through, indentation, the source-line comment and the C
// forms of BASIC literals.
#include "emit/emit.h"

#include <cstdarg>
#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "lexer/lexer.h"

OutputState out;

namespace {

// Output buffers of our own: glibc gives a stream 4 KiB, and ignores a size
// asked for without a buffer. One translation opens at most a few streams;
// ResetOutput() hands the buffers out anew.
constexpr int kBufferCount = 6;
constexpr size_t kBufferSize = 256 * 1024;
char buffers[kBufferCount][kBufferSize];
int buffers_given = 0;

// Copies the file behind fi, from fi's position on, to the end of fo's file
// inside the kernel, as far as the system can. Leaves fi where the copy
// stopped and fo at its end; true when all was copied. fo and fi must have
// been flushed.
bool KernelCopy(FILE* fo, FILE* fi) {
#if defined(__linux__)
  off_t from = ftello(fi);
  int in = fileno(fi), to = fileno(fo);
  struct stat st;
  if (from < 0 || in < 0 || to < 0 || fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  off_t at = from;
  while (at < st.st_size) {
    auto rest = static_cast<size_t>(st.st_size - at);
    ssize_t n = copy_file_range(in, &at, to, nullptr, rest, 0);
    if (n < 0 && at == from) n = sendfile(to, in, &at, rest);
    if (n <= 0) break;
  }
  if (at == from) return from >= st.st_size;
  fseeko(fi, at, SEEK_SET);
  fseeko(fo, 0, SEEK_END);
  return at >= st.st_size;
#else
  (void)fo;
  (void)fi;
  return false;
#endif
}

}  // namespace

void ResetOutput() {
  out.fout = out.ftmp = out.ffun = out.fdat = nullptr;
  out.NeedSource = 1;
  out.LineMarks = 0;
  out.indent[0] = '\0';
  buffers_given = 0;
}

void EmitSource() {
  if (out.NeedSource) emit(out.ftmp, "\n/************** Line = %u ************/", lexer.lincount);
}

void EmitLineMark(FILE* f, unsigned line) {
  if (out.LineMarks) emit(f, "\n%c%u%c", kMarkStart, line, kMarkEnd);
}

void EmitCodeMark(FILE* f) {
  if (out.LineMarks) emit(f, "\n%cC%c", kMarkStart, kMarkEnd);
}

void SetIndent() {
  size_t n = std::strlen(out.indent);
  size_t to = n + 2 >= INDENT_MAX ? INDENT_MAX : n + 2;
  for (size_t i = n; i < to; ++i) out.indent[i] = ' ';
  out.indent[to] = '\0';
}

void DeIndent() {
  size_t n = std::strlen(out.indent);
  out.indent[n <= 2 ? 0 : n - 2] = '\0';
}

namespace {

// Whether emit() can format `fmt` itself: only %s, %d, %u, %c and %%.
bool ScanFormat(const char* fmt) {
  for (const char* q = std::strchr(fmt, '%'); q; q = std::strchr(q + 2, '%')) {
    char c = q[1];
    if (c != 's' && c != 'd' && c != 'u' && c != 'c' && c != '%') return false;
  }
  return true;
}

// Formats are the translator's fixed texts (see emit.h), so the answer is
// kept for each address.
bool PlainFormat(const char* fmt) {
  struct Known {
    const char* fmt;
    bool plain;
  };
  static Known known[512];
  Known& k = known[(reinterpret_cast<uintptr_t>(fmt) >> 2) % 512];
  if (k.fmt == fmt) return k.plain;
  bool plain = ScanFormat(fmt);
  k = Known{fmt, plain};
  return plain;
}

// Decimal digits of v, written backwards ending at `end`; returns the start.
char* Digits(char* end, unsigned long v) {
  do {
    *--end = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return end;
}

// Collects the formatted text of one emit() call and writes it in as few
// calls as it can.
class Chunk {
 public:
  explicit Chunk(FILE* f) : f_(f) {}
  ~Chunk() { Flush(); }
  void Put(char c) {
    if (n_ == sizeof buf_) Flush();
    buf_[n_++] = c;
  }
  void Put(const char* s, size_t len) {
    if (len > sizeof buf_ - n_) {
      Flush();
      if (len > sizeof buf_) {
        fwrite_unlocked(s, 1, len, f_);
        return;
      }
    }
    std::memcpy(buf_ + n_, s, len);
    n_ += len;
  }
  void Flush() {
    if (n_ != 0) fwrite_unlocked(buf_, 1, n_, f_);
    n_ = 0;
  }

 private:
  FILE* f_;
  char buf_[1024];
  size_t n_ = 0;
};

void Format(FILE* f, const char* fmt, va_list ap) {
  Chunk out(f);
  char num[24];
  char* const end = num + sizeof num;
  for (const char* q = fmt; *q; ++q) {
    const char* plain = q;
    q = strchrnul(q, '%');
    if (q != plain) out.Put(plain, static_cast<size_t>(q - plain));
    if (!*q) break;
    switch (*++q) {
      case 's': {
        const char* s = va_arg(ap, const char*);
        if (!s) s = "(null)";
        out.Put(s, std::strlen(s));
        break;
      }
      case 'd': {
        int v = va_arg(ap, int);
        unsigned long mag = v < 0 ? 0ul - static_cast<unsigned long>(static_cast<long>(v)) : static_cast<unsigned long>(v);
        char* p = Digits(end, mag);
        if (v < 0) *--p = '-';
        out.Put(p, static_cast<size_t>(end - p));
        break;
      }
      case 'u': {
        char* p = Digits(end, va_arg(ap, unsigned));
        out.Put(p, static_cast<size_t>(end - p));
        break;
      }
      case 'c':
        out.Put(static_cast<char>(va_arg(ap, int)));
        break;
      default:  // '%'
        out.Put('%');
        break;
    }
  }
}

}  // namespace

// The common conversions are formatted here, straight into the stream's
// buffer; any other format goes to vfprintf.
void emit(FILE* f, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  if (PlainFormat(fmt))
    Format(f, fmt, ap);
  else
    std::vfprintf(f, fmt, ap);
  va_end(ap);
}

std::string CLiteral(const char* s) {
  std::string out;
  for (const char* p = s; *p; ++p) {
    auto c = static_cast<unsigned char>(*p);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '?' && p[1] == '?') {
      out += "?\\";  // "??x" would be a trigraph in C89
    } else if (c < 32 || c == 127) {
      char oct[5];
      std::snprintf(oct, sizeof oct, "\\%03o", c);
      out += oct;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string CNumber(const char* s) {
  std::string t(s);
  size_t i = 0;
  while (i + 1 < t.size() && t[i] == '0' && t[i + 1] != '.') ++i;
  t.erase(0, i);
  if (t.empty() || t == ".") return "0";
  if (t.find('.') == std::string::npos && (t.size() > 10 || (t.size() == 10 && t > "2147483647"))) t += ".0";
  return t;
}

void BigBuffer(FILE* f) {
  if (f && buffers_given < kBufferCount) std::setvbuf(f, buffers[buffers_given++], _IOFBF, kBufferSize);
}

void append(FILE* fo, FILE* fi) {
  std::fflush(fo);
  if (std::fflush(fi) == 0 && KernelCopy(fo, fi)) return;
  char buf[65536];
  size_t n;
  while ((n = fread_unlocked(buf, 1, sizeof buf, fi)) > 0) fwrite_unlocked(buf, 1, n, fo);
  std::fflush(fo);
}
