// Classic mode's diagnostics: a report about a line that carries a BASIC
// label ends with " in LABEL", as GW-BASIC users know their lines. Only
// classic mode records labels, so nothing changes without it.
#include "classic/diag.h"
#include "classic/rules.h"

#include <cstdio>
#include <map>
#include <string>

#include "lexer/lexer.h"
#include "classic/classic.h"
#include "diag/explain.h"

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

std::string ClassicShownToken(const char* word) {
  std::string shown = word;
  if (shown == ":" && ElseEndedStatement()) return "ELSE";
  if (shown.size() < 2 || shown.back() != '(') return shown;
  int slot = lookup(word);
  if (slot >= 0 && (symtab[slot].type == TOK_NUMARRAY || symtab[slot].type == TOK_STRARRAY)) shown.pop_back();
  return shown;
}

void ResetClassicDiag() { labels.clear(); }

const DiagRules kClassicDiag = {ClassicShownToken, ClassicLabelSuffix, &kCommonHints};
