// Console INPUT in classic mode: the prompt as GW-BASIC shows it ("text? "
// after "text;", "text" after "text,", "? " alone), the stop at the end of
// the input, "?Redo from start" for a line that does not fit, and the line
// end and column reset after the typed line (none after INPUT; and LINE
// INPUT;, whose cursor stays after the typed text). input.cpp calls these
// in place of its own prompt and retry texts.
#include <string>

#include "emit/emit.h"
#include "lexer/lexer.h"
#include "classic/classic.h"
#include "classic/statements.h"
#include "statements/statements.h"

namespace {

bool input_stays = false;  // the INPUT being read began "INPUT;": no line end after it

}  // namespace

void ResetClassicInput() { input_stays = false; }

int ClassicInputLead(int tok) {
  input_stays = tok == ';';
  return input_stays ? lex() : tok;
}

void ClassicPrompt(const std::string& text, int separator) {
  std::string prompt = text;
  if (separator != ',') prompt += "? ";
  emit(out.ftmp, "\n%s     GwPrompt_(\"%s\");", out.indent, CLiteral(prompt.c_str()).c_str());
  emit(out.ftmp, "\n%s     GwInputAt_();", out.indent);
}

void ClassicRetryTail() {
  emit(out.ftmp, "\n%s     if(ok == 0 || _err == 2) {", out.indent);
  emit(out.ftmp, input_stays ? "\n%s       GwRedoStay_();" : "\n%s       GwRedo_();", out.indent);
  emit(out.ftmp, "\n%s       ok = 0;", out.indent);
  emit(out.ftmp, "\n%s     }", out.indent);
  emit(out.ftmp, "\n%s  }while(ok == 0);", out.indent);
  emit(out.ftmp, input_stays ? "\n%s  GwInputStay_();\n%s}" : "\n%s  GwInputDone_();\n%s}", out.indent,
       out.indent);
  input_stays = false;
}
