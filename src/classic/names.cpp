// Classic mode's arrays: the record of an array used without DIM (declared
// with bounds 0 to 10 where it is first met, as GW-BASIC creates it), and
// the subscripts of arrays sized by a DIM at run time, whose bounds the
// program keeps in an int array of its own (A_a_n[]).
#include "classic/names.h"

#include <cstring>

#include "diag/diag.h"
#include "emit/emit.h"
#include "lexer/lexer.h"
#include "runtime/checks.h"

Array* ClassicNewArray(const char* name, int dims) {
  auto* arr = static_cast<Array*>(emalloc(sizeof(Array)));
  if (!arr) return nullptr;
  *arr = Array{};
  int slot = lookup(name);
  arr->name = slot >= 0 ? symtab[slot].name : estrdup(name);
  if (!arr->name) return nullptr;
  arr->DimCount = dims;
  arr->next = names.ArrList;
  names.ArrList = arr;
  return arr;
}

Array* ClassicImplicitArray(const std::string& name, int dims) {
  if (dims > 2) {
    ErrorNear(E_TOO_MANY_DIMENSIONS, name.c_str());
    return nullptr;
  }
  Array* arr = ClassicNewArray(name.c_str(), dims);
  if (!arr) return nullptr;
  arr->Bound[0] = arr->Bound[1] = kClassicImplicitBound;
  std::string cname = CName(name);
  const char* dimtext = dims == 2 ? "[11][11]" : "[11]";
  bool str = cname.back() == 's';
  names.ArrayBytes += (dims == 2 ? 121.0 : 11.0) * (str ? 256.0 : 8.0);
  if (str)
    emit(out.fout, "\nchar %s%s[MAXSTRLEN+1];", cname.c_str(), dimtext);
  else
    emit(out.fout, "\ndouble %s%s;", cname.c_str(), dimtext);
  return arr;
}

std::string ClassicBoundText(const Array* arr, int dim) {
  return CName(arr->name) + "_n[" + std::to_string(dim) + "]";
}

std::string ClassicArrayBase(const Array* arr) {
  std::string c = CName(arr->name);
  if (!arr->Dynamic) return c;
  return "(" + c + "?" + c + ":" + c + "_d())";
}

std::string ClassicSubscript(const Array* arr, int dim, const std::string& x, bool literal) {
  if (checks.on && arr->Dynamic) return CheckedSubscriptAt(x, ClassicBoundText(arr, dim), lexer.lincount);
  if (checks.on && !literal) return CheckedSubscript(x, arr->Bound[dim], lexer.lincount);
  return "(int)(0.5+" + x + ")";
}
