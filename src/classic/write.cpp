// WRITE in classic mode: numbers in GW-BASIC's form without the blanks PRINT
// puts around them, strings between double quotes, commas between the
// items, a line end; all through the classic output routines, so that the
// stream's column stays right. output.cpp calls these in place of its own
// WRITE texts.
#include <string>

#include "emit/emit.h"
#include "expr/expr.h"
#include "names/names.h"
#include "classic/statements.h"
#include "statements/statements.h"

namespace {

void TestedCall(const std::string& call) {
  emit(out.ftmp, "\n%sif(%s==EOF){", out.indent, call.c_str());
  PrintFailTail("WRITE");
}

}  // namespace

void ClassicWriteNum(const Stream& s, const char* text) {
  TestedCall(std::string(ExprDouble() ? "GwWriteNumD_(" : "GwWriteNum_(") + s.name + ",(double)(" + text + "))");
}

void ClassicWriteStr(const Stream& s) {
  TestedCall(std::string("GwWriteStr_(") + s.name + ",_tmp_)");
  emit(out.ftmp, "\n%sstrcpy(_tmp_,\"\");", out.indent);
}

void ClassicWriteSep(const Stream& s) { TestedCall(std::string("GwStr_(") + s.name + ",\",\")"); }

void ClassicWriteEnd(const Stream& s) { TestedCall(std::string("GwNewline_(") + s.name + ")"); }
