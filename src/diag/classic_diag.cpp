// Classic mode's diagnostics: a report about a line that carries a BASIC
// label ends with " in LABEL", as GW-BASIC users know their lines. Only
// classic mode records labels, so nothing changes without it.
#include "diag/classic_diag.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<unsigned, std::string> labels;  // physical line -> its label

}  // namespace

void ClassicNoteLabel(unsigned line, const char* label) { labels[line] = label; }

void ClassicLabelSuffix(unsigned line, const char* shown) {
  auto it = labels.find(line);
  if (it != labels.end() && it->second != shown) std::fprintf(stderr, " in %s", it->second.c_str());
}

const char* ClassicLabelOf(unsigned line) {
  auto it = labels.find(line);
  return it == labels.end() ? nullptr : it->second.c_str();
}

void ResetClassicDiag() { labels.clear(); }
