// Statements whose output the generator knows: PRINT, WRITE and PRINT USING
// of literals and of sums of small whole numbers, a string assigned and
// printed, an INPUT prompt, a DATA item read back, a string written to a
// file (whose name has odd characters too) and read back. Each follows a
// PRINT of its own tag; novik-progen compares what follows the tag in the
// output with the text recorded here.
//
// The default dialect prints a number as " %f ", a string with one blank
// before it, "," as a tab. Classic mode prints a number as a sign or blank,
// its digits and a blank, a string as it is, and keeps the 80-column
// console: a known text is only recorded when its line stays short of the
// last print zone, where the layout has no wrapping to model.
#include "generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace progen {

namespace {

// A number with a fixed count of decimals, rounded as printf does.
std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// In classic mode a known line is recorded only up to this column.
constexpr size_t kClassicWidth = 54;

// The characters that a PRINT USING format takes as text, not as a field.
const char kUsingFieldChars[] = "#&!\\_+-*$,^.%";

std::string Spaces(size_t n) { return std::string(n, ' '); }

// The length of the last line of a text.
size_t LastLine(const std::string& t) {
  size_t p = t.rfind('\n');
  return p == std::string::npos ? t.size() : t.size() - p - 1;
}

bool LinesWithin(const std::string& t, size_t width) {
  size_t start = 0;
  for (;;) {
    size_t p = t.find('\n', start);
    size_t len = (p == std::string::npos ? t.size() : p) - start;
    if (len > width) return false;
    if (p == std::string::npos) return true;
    start = p + 1;
  }
}

}  // namespace

Generator::Item Generator::KnownStr(int most) {
  Item it{"", true, "", 0};
  int k = Pick(100);
  if (k < 60) {
    it.text = Text(most, "");
    it.expr = "\"" + it.text + "\"";
  } else if (k < 75 && most >= 2) {
    std::string a = Text(most / 2, ""), b = Text(most / 2, "");
    it.text = a + "\"" + b;
    it.expr = "\"" + a + "\" + CHR$(34) + \"" + b + "\"";
  } else if (k < 88) {
    int c = 32 + Pick(95);
    it.text = std::string(1, static_cast<char>(c));
    it.expr = "CHR$(" + std::to_string(c) + ")";
  } else {
    it.text = Text(most, "");
    it.expr = "(\"" + it.text + "\")";
  }
  return it;
}

// A number literal of a value that is a multiple of 1/4 (exact in binary).
std::string Generator::QuarterLiteral(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string t = buf;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  if (t.compare(0, 2, "0.") == 0 && Chance(60)) t.erase(0, 1);  // .25
  return t;
}

// A sum of small numbers: whole ones, quarters, now and then a product, and
// in the default dialect the int limits and the longest literals.
Generator::Item Generator::KnownNum() {
  Item it{"", false, "", 0};
  auto term = [&]() {
    int k = Pick(10);
    if (k < 3) {
      double q = Pick(80) / 4.0;
      return std::make_pair(QuarterLiteral(q), q);
    }
    if (k == 3 && !classic()) {
      static const std::vector<std::string> kBig = {"2147483647", "2147483648", "4294967296", "9999999999", "65536"};
      const std::string& b = OneOf(kBig);
      return std::make_pair(b, std::stod(b));
    }
    int n = Pick(21);
    return std::make_pair(std::to_string(n), static_cast<double>(n));
  };
  auto first = term();
  it.expr = first.first;
  double v = first.second;
  if (Chance(20)) {
    it.expr = "-" + it.expr;
    v = -v;
  }
  if (Chance(10)) {
    long m = Pick(10);
    it.expr += " * " + std::to_string(m);
    v = (it.expr[0] == '-' ? -1 : 1) * (std::fabs(v) * static_cast<double>(m));
  }
  for (int n = Pick(4); n > 0; --n) {
    auto t = term();
    bool minus = Chance(50);
    if (classic() && Chance(15)) {  // a sign after an operator
      t.first = "-" + t.first;
      t.second = -t.second;
    }
    it.expr += (minus ? " - " : " + ") + t.first;
    v += minus ? -t.second : t.second;
  }
  if (Chance(15)) it.expr = "(" + it.expr + ")";
  it.num = v == 0 ? 0.0 : v;  // a sum that is 0 is +0
  return it;
}

// The default dialect shows a number as C's %f; classic mode in GW-BASIC's
// form, which for these values is the digits without a leading 0 or
// trailing zeros of the fraction.
std::string Generator::NumText(double v) const {
  char buf[64];
  if (!classic()) {
    std::snprintf(buf, sizeof buf, "%f", v);
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v));
  std::string t = buf;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  if (t.compare(0, 2, "0.") == 0) t.erase(0, 1);
  return (v < 0 ? "-" : "") + t;
}

std::string Generator::NumPrinted(double v) const {
  if (!classic()) return " " + NumText(v) + " ";
  return (v < 0 ? "" : " ") + NumText(v) + " ";
}

std::string Generator::NumWritten(double v) const { return NumText(v); }

std::string Generator::Tagged(const std::string& statement, const std::string& text) {
  if (classic() && !LinesWithin(text, kClassicWidth)) return statement;
  std::string tag = "@@" + std::string(classic() ? "C" : "K") + std::to_string(++uniq_) + "@@";
  expected_.push_back({tag, text});
  return std::string(classic() ? "PRINT: " : "") + "PRINT \"" + tag + "\": " + statement;
}

std::string Generator::KnownPrint() {
  std::string s = classic() && Chance(30) ? "?" : "PRINT";
  std::string out;
  int n = 1 + Pick(4);
  bool lastNum = false;
  for (int i = 0; i < n; ++i) {
    Item it = Chance(55) ? KnownStr(classic() ? 12 : 100) : KnownNum();
    if (i > 0 || (classic() && Chance(10))) {
      int k = Pick(classic() ? 6 : 3);
      bool paren = it.expr[0] == '(' && !On("paren-after-item");
      bool adjacent = classic() && it.expr[0] != '-' && !paren && !(lastNum && !it.str);
      if (k == 5 && !adjacent) k = 0;
      if (k == 0) {
        s += "; ";
      } else if (k == 1) {
        s += i ? ", " : " ,";
        out += classic() ? Spaces(14 - LastLine(out) % 14) : "\t";
      } else if (k == 2) {
        s += ";";
      } else if (k == 3) {
        size_t col = LastLine(out);
        size_t to = col + 1 + Pick(8);
        s += "; TAB(" + std::to_string(to) + "); ";
        out += Spaces(to - 1 - col);
      } else if (k == 4) {
        size_t sp = Pick(6);
        bool sign = it.expr[0] == '-' && !On("sign-after-spc");
        s += " SPC(" + std::to_string(sp) + (paren || sign ? "); " : ") ");
        out += Spaces(sp);
      } else {
        s += " ";
      }
    }
    if (i == 0 && s.back() != ' ') s += " ";
    s += it.expr;
    if (it.str)
      out += (classic() ? "" : " ") + it.text;
    else
      out += NumPrinted(it.num);
    lastNum = !it.str;
  }
  if (Chance(20)) {
    bool comma = Chance(40);
    s += comma ? "," : ";";
    if (comma) out += classic() ? Spaces(14 - LastLine(out) % 14) : "\t";
  } else {
    out += "\n";
  }
  return Tagged(s, out);
}

std::string Generator::KnownWrite() {
  std::string s = "WRITE", out;
  int n = Pick(5);
  for (int i = 0; i < n; ++i) {
    Item it = Chance(55) ? KnownStr(classic() ? 10 : 100) : KnownNum();
    s += (i ? OneOf<std::string>({", ", "; ", ","}) : " ") + it.expr;
    out += (i ? "," : "") + (it.str ? "\"" + it.text + "\"" : NumWritten(it.num));
  }
  return Tagged(s, out + "\n");
}

// Fields of each kind, with items that fit them; literal text between them,
// the field characters written after "_".
std::string Generator::KnownUsing() {
  struct Field {
    std::string fmt;
    bool num;
    int width, decimals;
  };
  auto field = [&]() -> Field {
    switch (Pick(7)) {
      case 0: return {"&", false, 0, 0};
      case 1: return {"!", false, 1, 0};
      case 2: {
        int b = Pick(4);
        return {"\\" + Spaces(b) + "\\", false, b + 2, 0};
      }
      case 3: return {"###", true, 3, 0};
      case 4: return {"#####", true, 5, 0};
      case 5: return {"###.##", true, 6, 2};
      default: return {"##.#", true, 4, 1};
    }
  };
  auto text = [&]() {
    std::string t, lit;
    for (int n = Pick(3); n > 0; --n) {
      if (Chance(25)) {
        char c = kUsingFieldChars[Pick(static_cast<int>(sizeof kUsingFieldChars) - 1)];
        t += "_" + std::string(1, c);
        lit += c;
      } else {
        std::string p = Text(5, kUsingFieldChars);
        t += p;
        lit += p;
      }
    }
    return std::make_pair(t, lit);
  };
  auto formatted = [&](const Field& f, const Item& it) {
    if (!f.num) {
      if (f.fmt == "&") return it.text;
      if (f.fmt == "!") return it.text.substr(0, 1);
      std::string t = it.text.substr(0, static_cast<size_t>(f.width));
      return classic() ? t + Spaces(static_cast<size_t>(f.width) - t.size()) : t;
    }
    std::string t = Fixed(it.num, f.decimals);
    return Spaces(static_cast<size_t>(f.width) - std::min(t.size(), static_cast<size_t>(f.width))) + t;
  };
  auto item = [&](const Field& f) {
    for (;;) {
      Item it = f.num ? KnownNum() : KnownStr(12);
      if (!f.num && it.text.empty() && f.fmt != "&") continue;
      // Classic mode rounds halves up, on single precision, and marks a
      // number too wide with "%": its items need no rounding and fit. The
      // default dialect rounds as printf does and widens the field.
      if (f.num && classic()) {
        double scaled = it.num * std::pow(10.0, f.decimals);
        if (scaled != std::floor(scaled) || Fixed(it.num, f.decimals).size() > static_cast<size_t>(f.width)) continue;
      }
      return it;
    }
  };
  std::vector<Field> fields;
  std::vector<std::pair<std::string, std::string>> texts = {text()};
  int nf = 1 + Pick(3);
  for (int i = 0; i < nf; ++i) {
    fields.push_back(field());
    texts.push_back(text());
    if (i + 1 < nf && texts.back().first.empty()) texts.back() = {"|", "|"};  // fields kept apart
  }
  std::string fmt = texts[0].first;
  for (int i = 0; i < nf; ++i) fmt += fields[i].fmt + texts[i + 1].first;
  int items = nf == 1 ? 1 + Pick(3) : nf;
  std::string list, out;
  for (int i = 0; i < items; ++i) {
    const Field& f = fields[i % nf];
    Item it = item(f);
    list += (i ? OneOf<std::string>({"; ", ", "}) : "") + it.expr;
    if (i % nf == 0) out += texts[0].second;
    out += formatted(f, it) + texts[i % nf + 1].second;
  }
  std::string s;
  if (classic() && Chance(40))
    s = "CHK$ = \"" + fmt + "\": PRINT USING CHK$; " + list;
  else
    s = "PRINT USING \"" + fmt + "\"; " + list;
  if (Chance(15))
    s += ";";
  else
    out += "\n";
  return Tagged(s, out);
}

std::string Generator::KnownAssign() {
  Item it = KnownStr(classic() ? 20 : 100);
  if (Chance(30)) {
    Item b = KnownStr(classic() ? 20 : 100);
    it.expr += " + " + b.expr;
    it.text += b.text;
  }
  std::string target;
  switch (Pick(3)) {
    case 0: target = "CHK$"; break;
    case 1: target = OneOf(strVars_); break;
    default: target = "T$(" + SmallInt(0, 10) + ")"; break;
  }
  std::string s = (Chance(20) ? "LET " : "") + target + " = " + it.expr + ": PRINT " + target;
  return Tagged(s, (classic() ? "" : " ") + it.text + "\n");
}

// The prompt, up to the reading of the line.
std::string Generator::KnownInput() {
  std::string p = Text(classic() ? 30 : 100, "");
  std::string v = Chance(50) ? "CHK$" : OneOf(strVars_);
  std::string nl = classic() ? "" : "\n";
  switch (Pick(4)) {
    case 0: return Tagged("INPUT \"" + p + "\"; " + v, nl + p + "? ");
    case 1: return Tagged("INPUT \"" + p + "\", " + v, classic() ? p : nl + p + " ");
    case 2: return Tagged("LINE INPUT \"" + p + "\"; " + v, p);
    default:
      if (classic()) return Tagged("INPUT; \"" + p + "\"; " + v, p + "? ");
      return Tagged("LINE INPUT; \"" + p + "\"; " + v, p);
  }
}

// A DATA item read back into a string and printed.
std::string Generator::KnownRead() {
  if (dataTexts_.empty()) return KnownPrint();
  std::string s, text;
  if (classic()) {
    size_t j = static_cast<size_t>(Pick(static_cast<int>(dataLines_.size())));
    int first = dataLines_[j].second;
    int end = j + 1 < dataLines_.size() ? dataLines_[j + 1].second : static_cast<int>(dataTexts_.size());
    int i = first + Pick(end - first);
    s = "RESTORE " + dataLines_[j].first + ": READ CHK$";
    for (int k = first; k < i; ++k) s += ", CHK$";
    text = dataTexts_[static_cast<size_t>(i)];
  } else {
    int i = Pick(std::min(static_cast<int>(dataTexts_.size()), 30));
    if (Chance(50)) i = static_cast<int>(dataTexts_.size()) - 1 - Pick(std::min(static_cast<int>(dataTexts_.size()), 5));
    s = "RESTORE: READ CHK$";
    for (int k = 0; k < i; ++k) s += ", CHK$";
    text = dataTexts_[static_cast<size_t>(i)];
  }
  return Tagged(s + ": PRINT CHK$", (classic() ? "" : " ") + text + "\n");
}

// A DATA line of quoted and unquoted texts; the items are recorded as a
// string target reads them.
std::string Generator::DataLine() {
  std::string s = "DATA ";
  if (classic()) {
    std::string label = JumpLabel();
    dataLines_.push_back({label, static_cast<int>(dataTexts_.size())});
    s = label + " DATA ";
  }
  for (int n = 1 + Pick(5), i = 0; i < n; ++i) {
    std::string item, text;
    if (Chance(40)) {
      text = Text(30, "");
      item = "\"" + text + "\"";
    } else {
      item = Text(20, ",:\"");
      text = item.substr(std::min(item.find_first_not_of(' '), item.size()));
      if (classic()) text = text.substr(0, text.find_last_not_of(' ') + 1);
    }
    if (i + 1 == n && !classic() && !item.empty() && item.back() == ' ') item += "x", text += "x";
    s += (i ? ", " : "") + item;
    dataTexts_.push_back(text);
  }
  if (Chance(15)) s += (s.back() == ' ' ? ": " : ":") + Comment();  // the last item ends at the ":"
  return s;
}

// A string written to a file and read back, by PRINT # and LINE INPUT #, by
// WRITE # and INPUT #; the file's name has odd characters too.
std::string Generator::KnownFile() {
  std::string base = "f" + std::to_string(++uniq_) + Text(12, "/\"");
  std::string name = "\"" + base + "\"";
  if (Chance(20)) name = "\"" + base + "\" + CHR$(34) + \"q\"";
  std::string no = SmallInt(1, classic() ? 15 : 255), hash = Chance(50) ? "#" : "";
  Item a = KnownStr(classic() ? 12 : 50), b;
  do b = KnownStr(classic() ? 12 : 50);
  while (b.text.find('"') != std::string::npos);
  std::string s = "OPEN \"O\", " + hash + no + ", " + name + ": PRINT #" + no + ", " + a.expr + ": WRITE #" + no +
                  ", " + b.expr + ": CLOSE #" + no + ": ";
  if (Chance(30)) {  // renamed first
    std::string other = "\"r" + std::to_string(++uniq_) + Text(12, "/\"") + "\"";
    s += "NAME " + name + " AS " + other + ": ";
    name = other;
  }
  s += "OPEN \"I\", " + hash + no + ", " + name + ": LINE INPUT #" + no + ", CHK$: INPUT #" + no +
       ", CHK2$: CLOSE " + hash + no + ": KILL " + name + ": PRINT CHK$; CHK2$";
  std::string out = classic() ? a.text + b.text : "  " + a.text + " " + b.text;
  return Tagged(s, out + "\n");
}

// The output of a shell command comes after what the program printed before.
std::string Generator::KnownShell() {
  std::string t = Text(40, "'\\");
  return Tagged("SHELL \"echo 'x" + t + "'\"", "x" + t + "\n");
}

std::string Generator::Known() {
  int k = Pick(100);
  if (!classic() && Chance(4)) return KnownShell();
  if (k < 30) return KnownPrint();
  if (k < 42) return KnownWrite();
  if (k < 58) return KnownUsing();
  if (k < 70) return KnownAssign();
  if (k < 78) return KnownInput();
  if (k < 90) return KnownRead();
  return KnownFile();
}

}  // namespace progen
