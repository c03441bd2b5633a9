// The -g pass over the assembled C text. The translator marks in its work
// streams where the code of a BASIC line starts and where its own support
// code resumes (emit/emit.h: EmitLineMark, EmitCodeMark). This pass drops the
// marks and writes #line directives so that every C line of a BASIC line's
// code is reported at that line of the BASIC file (a directive before each
// such C line whose number would otherwise run on), and every other line at
// its true line of the C file, directives counted.
#include "driver/linedir.h"

#include <cerrno>
#include <cstdlib>

#include "emit/emit.h"

namespace {

// A file name as a directive gives it. gcc copies the name of a #line, as
// the compiler decoded it, into the line marks of its assembler text around
// inline asm (the GOSUB return of the platform setjmp.h): a quote there, or
// a backslash before it, ends the assembler's string early and a line end
// breaks the line. Those bytes and the other control bytes become "_".
std::string DirectiveName(const std::string& name) {
  std::string safe = name;
  for (char& c : safe) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || u < 0x20 || u == 0x7f) c = '_';
  }
  return "\"" + CLiteral(safe.c_str()) + "\"";
}

class DirectiveWriter {
 public:
  DirectiveWriter(FILE* out, const std::string& bas, const std::string& c)
      : out_(out), bas_(DirectiveName(bas)), c_(DirectiveName(c)) {}

  // One line of the input (without its line end).
  void Line(std::string text) {
    bool marked = false;
    while (!text.empty() && text[0] == kMarkStart) {
      size_t end = text.find(kMarkEnd);
      if (end == std::string::npos) break;
      std::string mark = text.substr(1, end - 1);
      basic_line_ = mark == "C" ? 0 : std::strtoul(mark.c_str(), nullptr, 10);
      text.erase(0, end + 1);
      marked = true;
    }
    if (marked && text.empty()) return;  // a mark of its own: no line in the output
    if (basic_line_ != 0 && !(in_basic_ && presumed_ == basic_line_)) {
      Directive(basic_line_, bas_);
      in_basic_ = true;
      presumed_ = basic_line_;
    } else if (basic_line_ == 0 && !(!in_basic_ && presumed_ == line_)) {
      Directive(line_ + 1, c_);
      in_basic_ = false;
      presumed_ = line_;
    }
    Put(text);
  }

 private:
  // The next line of the output; lines are joined by line ends, as read.
  void Put(const std::string& text) {
    if (!first_) std::fputc('\n', out_);
    first_ = false;
    std::fputs(text.c_str(), out_);
    ++line_;
    ++presumed_;
  }
  void Directive(unsigned long n, const std::string& name) {
    Put("#line " + std::to_string(n) + " " + name);
  }

  FILE* out_;
  std::string bas_, c_;
  bool first_ = true;
  unsigned long line_ = 1;        // number in the output of the next line written
  unsigned long presumed_ = 1;    // what the compiler takes that line's number to be
  bool in_basic_ = false;         // the compiler's current file is the BASIC file
  unsigned long basic_line_ = 0;  // BASIC line of the lines being read, 0 for support code
};

}  // namespace

int WriteLineDirectives(FILE* in, FILE* out, const std::string& basname, const std::string& cname) {
  std::rewind(in);
  DirectiveWriter w(out, basname, cname);
  std::string text;
  int c;
  while ((c = std::getc(in)) != EOF) {
    if (c == '\n') {
      w.Line(text);
      text.clear();
    } else {
      text += static_cast<char>(c);
    }
  }
  w.Line(text);
  std::fflush(out);
  return std::ferror(in) ? EIO : 0;
}
