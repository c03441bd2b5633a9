// The emission layer: the output streams of one translation, the writer
// every C line goes through, indentation, the source-line comment and the C
// forms of BASIC literals.
#include "emit/emit.h"

#include <cstdarg>
#include <cstddef>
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

namespace {
void SourceComment(FILE* f, unsigned line);
}  // namespace

void EmitSource() {
  if (out.NeedSource) SourceComment(out.ftmp, lexer.lincount);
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

// One piece of a format: literal text, then a conversion ('s', 'd', 'u',
// 'c', '%') or none (0).
struct Piece {
  const char* text;
  unsigned short len;
  char conv;
};
constexpr int kMaxPieces = 12;

// A format taken apart once. `count` is the number of pieces, -1 when the
// format has another conversion (vfprintf writes it), -2 when it has more
// pieces than fit (emit scans it each time).
struct Compiled {
  const char* fmt = nullptr;
  int count = 0;
  Piece piece[kMaxPieces];
};

void Compile(const char* fmt, Compiled& c) {
  c.fmt = fmt;
  c.count = 0;
  for (const char* q = fmt; *q;) {
    const char* lit = q;
    q = strchrnul(q, '%');
    char conv = *q ? q[1] : '\0';
    if (*q && conv != 's' && conv != 'd' && conv != 'u' && conv != 'c' && conv != '%') {
      c.count = -1;
      return;
    }
    if (c.count == kMaxPieces) {
      c.count = -2;
      return;
    }
    c.piece[c.count++] = Piece{lit, static_cast<unsigned short>(q - lit), conv};
    if (*q) q += 2;
  }
}

// Formats are the translator's fixed texts (see emit.h), so each is taken
// apart once and kept by its address.
const Compiled& CompiledFormat(const char* fmt) {
  static Compiled known[512];
  Compiled& c = known[(reinterpret_cast<uintptr_t>(fmt) >> 2) % 512];
  if (c.fmt != fmt) Compile(fmt, c);
  return c;
}

// Decimal digits of v, written backwards ending at `end`, two at a time;
// returns the start.
char* Digits(char* end, unsigned long v) {
  static const char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (v >= 100) {
    const char* d = kPairs + 2 * (v % 100);
    v /= 100;
    end -= 2;
    end[0] = d[0];
    end[1] = d[1];
  }
  if (v >= 10) {
    end -= 2;
    end[0] = kPairs[2 * v];
    end[1] = kPairs[2 * v + 1];
  } else {
    *--end = static_cast<char>('0' + v);
  }
  return end;
}

// Copies len bytes; the short pieces most texts are made of without a call
// of memcpy: two overlapping words (each read and write stays inside the
// len bytes).
inline void Copy(char* to, const char* from, size_t len) {
  if (len >= 8 && len <= 16) {
    uint64_t head, tail;
    std::memcpy(&head, from, 8);
    std::memcpy(&tail, from + len - 8, 8);
    std::memcpy(to, &head, 8);
    std::memcpy(to + len - 8, &tail, 8);
  } else if (len >= 4 && len < 8) {
    uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + len - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + len - 4, &tail, 4);
  } else if (len < 4) {
    for (size_t i = 0; i < len; ++i) to[i] = from[i];
  } else if (len <= 32) {
    char head[16], tail[16];
    std::memcpy(head, from, 16);
    std::memcpy(tail, from + len - 16, 16);
    std::memcpy(to, head, 16);
    std::memcpy(to + len - 16, tail, 16);
  } else {
    std::memcpy(to, from, len);
  }
}

// Bytes into the stream: straight into its buffer while they fit, as
// putc_unlocked does (a line-buffered or unbuffered stream never has room
// there), else through fwrite.
inline void Put(FILE* f, const char* s, size_t len) {
#if defined(__GLIBC__)
  if (f->_IO_write_end - f->_IO_write_ptr >= static_cast<ptrdiff_t>(len)) {
    Copy(f->_IO_write_ptr, s, len);
    f->_IO_write_ptr += len;
    return;
  }
#endif
  fwrite_unlocked(s, 1, len, f);
}

// One conversion of a plain format.
inline __attribute__((always_inline)) void Convert(FILE* f, char conv, va_list& ap) {
  char num[24];
  char* const end = num + sizeof num;
  switch (conv) {
    case 's': {
      const char* s = va_arg(ap, const char*);
      if (!s) s = "(null)";
      Put(f, s, std::strlen(s));
      break;
    }
    case 'd': {
      int v = va_arg(ap, int);
      unsigned long mag = v < 0 ? 0ul - static_cast<unsigned long>(static_cast<long>(v)) : static_cast<unsigned long>(v);
      char* p = Digits(end, mag);
      if (v < 0) *--p = '-';
      Put(f, p, static_cast<size_t>(end - p));
      break;
    }
    case 'u': {
      char* p = Digits(end, va_arg(ap, unsigned));
      Put(f, p, static_cast<size_t>(end - p));
      break;
    }
    case 'c': {
      char c = static_cast<char>(va_arg(ap, int));
      Put(f, &c, 1);
      break;
    }
    case '%':
      Put(f, "%", 1);
      break;
    default:  // the end of the format
      break;
  }
}

void FormatPieces(FILE* f, const Compiled& c, va_list& ap) {
  for (int i = 0; i < c.count; ++i) {
    const Piece& p = c.piece[i];
    if (p.len != 0) Put(f, p.text, p.len);
    Convert(f, p.conv, ap);
  }
}

// A plain format with more pieces than a Compiled holds.
void FormatScanned(FILE* f, const char* fmt, va_list& ap) {
  for (const char* q = fmt; *q; ++q) {
    const char* plain = q;
    q = strchrnul(q, '%');
    if (q != plain) Put(f, plain, static_cast<size_t>(q - plain));
    if (!*q) break;
    Convert(f, *++q, ap);
  }
}

// "\n/************** Line = n ************/" in one write.
void SourceComment(FILE* f, unsigned line) {
  static const char kHead[] = "\n/************** Line = ";
  static const char kTail[] = " ************/";
  char text[sizeof kHead + 24 + sizeof kTail];
  char num[24];
  char* const end = num + sizeof num;
  char* d = Digits(end, line);
  size_t n = sizeof kHead - 1, len = static_cast<size_t>(end - d);
  std::memcpy(text, kHead, n);
  std::memcpy(text + n, d, len);
  n += len;
  std::memcpy(text + n, kTail, sizeof kTail - 1);
  Put(f, text, n + sizeof kTail - 1);
}

}  // namespace

// The common conversions are formatted here, straight into the stream's
// buffer; any other format goes to vfprintf.
void emit(FILE* f, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  const Compiled& c = CompiledFormat(fmt);
  if (c.count >= 0)
    FormatPieces(f, c, ap);
  else if (c.count == -2)
    FormatScanned(f, fmt, ap);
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

size_t CNumberInto(const char* s, char* to) {
  while (s[0] == '0' && s[1] >= '0' && s[1] <= '9') ++s;
  size_t n = std::strlen(s);
  if (n == 0 || (n == 1 && s[0] == '.')) {
    std::memcpy(to, "0", 2);
    return 1;
  }
  if (s[0] == '.' && !(s[1] >= '0' && s[1] <= '9')) {  // a point without digits, then an exponent (.E2)
    to[0] = '0';
    std::memcpy(to + 1, s, n + 1);
    return n + 1;
  }
  std::memcpy(to, s, n + 1);
  if (!std::memchr(s, '.', n) && (n > 10 || (n == 10 && std::strcmp(s, "2147483647") > 0))) {
    std::memcpy(to + n, ".0", 3);
    n += 2;
  }
  return n;
}

std::string CNumber(const char* s) {
  std::string t(std::strlen(s) + 3, '\0');
  t.resize(CNumberInto(s, &t[0]));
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
