// Classic mode of the generator: line-numbered GW-BASIC programs for a
// translation with --classic. The statements and expressions are the
// default generator's where GW-BASIC has them (FOR, WHILE, GOSUB, ON, files,
// DATA, PRINT USING ...); here are the forms of GW-BASIC alone: the
// single-line IF with ELSE, IF ... GOTO, ON ERROR GOTO with RESUME NEXT,
// DEFINT/DEFSNG/DEFDBL/DEFSTR, type marks (%, #), XOR/EQV/IMP, "?",
// TAB and SPC, RESTORE n. Every line gets its number at the end: the
// labels of jumps are placeholders until then.
#include <algorithm>
#include <map>

#include "generator.h"

namespace progen {

std::string Generator::ClassicIf() {
  std::string c = Top(false, 4);
  switch (Pick(4)) {
    case 0: return "IF " + c + " THEN " + Simple(true);
    case 1: return "IF " + c + " THEN " + Simple(true) + " ELSE " + Simple(true);
    case 2: return "IF " + c + " THEN IF " + Top(false, 3) + " THEN " + Simple(true) + " ELSE " + Simple(true) +
                   " ELSE " + Simple(true);
    default: return "IF " + c + " THEN " + Simple(true) + ": " + Simple(true) + " ELSE " + Simple(true);
  }
}

// The small statements of GW-BASIC, and the self-checks that hold there.
std::string Generator::ClassicOther() {
  const std::string& iv = OneOf(intVars_);
  switch (Pick(14)) {
    case 0: return "RANDOMIZE " + SmallInt(0, 32767);
    case 1: return "N" + SmallInt(1, 3) + " = RND(" + OneOf<std::string>({"1", "0", "-3", "K1", ".5"}) + ")";
    case 2: return Chance(50) ? "BEEP" : "CLS";
    case 3: return iv + " = " + SafeValue(10);
    case 4: return "SWAP " + iv + ", " + OneOf(intVars_);
    case 5: return "N" + SmallInt(1, 3) + " = " + iv + OneOf<std::string>({" XOR ", " EQV ", " IMP ", " AND NOT ", " OR "}) +
                   "K" + SmallInt(1, 3);
    case 6: return "PRINT TAB(" + SmallInt(1, 90) + "); " + Top(Chance(50), 3) + "; SPC(" + SmallInt(0, 90) + "); " +
                   Top(Chance(50), 3) + (Chance(30) ? ";" : "");
    case 7: return "? " + Top(Chance(50), 4) + OneOf<std::string>({"", ";", ",", " " + StrLiteral()});
    case 8:
      if (onError_ && Chance(5)) return "ON ERROR GOTO 0";  // the trapping ends
      return onError_ ? "N1 = ERR + ERL" : "N1 = " + iv;
    case 9: return "YD# = " + Top(false, 4) + ": PRINT YD#; " + iv + "; YD# * 2";
    case 10: return "E1X = " + OneOf<std::string>({"1E5", "2.5E+10", "1D6", "3!", "7%", "1#", "1E-03", "12345678", "-1E+38"}) +
                    ": PRINT E1X";
    case 11: {  // the same value twice, compared as text (a number of single precision would be rounded)
      std::string e = Top(false, 6);
      return "CHK$ = STR$(" + e + "): IF CHK$ <> STR$(" + e + ") THEN PRINT \"FAULT number value changes\"";
    }
    case 12: {
      std::string e = Top(true, 6);
      return "CHK$ = " + e + ": IF CHK$ <> (" + e + ") THEN PRINT \"FAULT string value changes\"";
    }
    default:
      return Chance(50) ? "IF ABS(RND(1) - .5) < 0 THEN PRINT \"FAULT ABS\""
                        : "IF SGN(RND(1) - .5) = 0 THEN PRINT \"FAULT SGN\"";
  }
}

// DEFtype statements (K1..K3 hold whole numbers 0..10: they may be
// integers; U names are strings), integer variables, and now and then an
// ON ERROR handler that prints the error and goes on.
void Generator::ClassicDeclarations() {
  if (Chance(40)) Line("DEFINT K");
  if (Chance(30)) Line("DEFSNG N, X");
  if (Chance(30)) {
    Line(OneOf<std::string>({"DEFSTR U", "DEFSTR U-U", "DEFSTR U, U"}));
    strVars_.push_back("U1");
    strVars_.push_back("U2");
  }
  if (Chance(30)) Line("DEFDBL E");
  intVars_ = {"I%", Name(1 + Pick(8), false) + "%", Name(1 + Pick(8), false) + "%"};
  if (Chance(50)) {
    onError_ = true;
    handler_ = JumpLabel();
    Line("ON ERROR GOTO " + handler_);
  }
}

std::string Generator::ClassicProgram() {
  // GW-BASIC takes TOTAL as TO TAL and NAME$ as NAME $: names may not start
  // with a keyword there.
  std::replace(numVars_.begin(), numVars_.end(), std::string("TOTAL"), std::string("TTL"));
  std::replace(strVars_.begin(), strVars_.end(), std::string("NAME$"), std::string("NM$"));
  subs_ = Pick(4);
  ClassicDeclarations();
  Declarations();
  Block(6 + Pick(12));
  std::string done = JumpLabel();
  Line(done + " PRINT \"done\"");
  if (Chance(10)) {  // GW-BASIC shows where it stopped
    std::string here = JumpLabel();
    Line(here + " " + (On("classic-stop") ? Tagged("STOP", "Break in " + here + "\n") : "STOP"));
  } else {
    Line("END");
  }
  Subroutines();
  // The handler goes on after the statement that failed, or at the end.
  if (onError_) Line(handler_ + " PRINT \"error\"; ERR; ERL: RESUME " + (Chance(80) ? "NEXT" : done));
  return Numbered();
}

// Gives each line its number (mostly steps of 10) and puts the numbers in
// place of the labels.
std::string Generator::Numbered() {
  std::map<std::string, std::string> numbers;
  std::vector<std::string> out;
  int n = 0;
  for (const auto& l : lines_) {
    n += Chance(70) ? 10 : 1 + Pick(9);
    size_t p = std::min(l.find_first_not_of(' '), l.size());
    std::string indent = l.substr(0, p), body = l.substr(p);
    if (!body.empty() && body[0] == '\x01') {
      size_t e = body.find('\x01', 1);
      numbers[body.substr(0, e + 1)] = std::to_string(n);
      body = body.substr(std::min(e + 2, body.size()));
    }
    if (body.empty()) body = "REM";  // a number alone would delete the line in GW-BASIC
    out.push_back(std::to_string(n) + " " + indent + body);
  }
  auto place = [&](std::string& l) {
    for (size_t p; (p = l.find('\x01')) != std::string::npos;) {
      size_t e = l.find('\x01', p + 1);
      auto it = numbers.find(l.substr(p, e - p + 1));
      l.replace(p, e - p + 1, it == numbers.end() ? "65529" : it->second);
    }
  };
  for (auto& e : expected_) place(e.text);
  std::string text;
  for (auto& l : out) {
    place(l);
    text += l + "\n";
  }
  return text;
}

}  // namespace progen
