// The symbol table: 2411 slots, open addressing with quadratic probing, no
// growth. Keywords, builtins, variables, arrays, functions and labels share it.
// The slot order is visible to users (end-of-input messages come in slot
// order), so the hash must stay exactly as it is.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "diag/diag.h"
#include "lexer/source.h"

symbol symtab[SYMTAB_SIZE];

// The names of an earlier run go; records that pointed at them are dropped
// by their owners (their few bytes stay allocated, as during a translation).
void ResetSymbols() {
  for (auto& s : symtab) std::free(s.name);
  std::memset(symtab, 0, sizeof symtab);
}

// Home slot: h = h * 257 + c over the characters from last to first, kept as
// a signed 16-bit value; the slot is |h| mod 2411 taken in a wider type.
// The same sum is taken from first to last (character i weighs 257^i, all
// modulo 2^16), in one pass without measuring the word first.
int NameHash::home() const {
  return static_cast<int>(std::labs(static_cast<long>(static_cast<int16_t>(h_))) % SYMTAB_SIZE);
}

int transformid(const char* word) {
  NameHash h;
  for (const char* p = word; *p; ++p) h.add(static_cast<unsigned char>(*p));
  return h.home();
}

int generatenewindex(int originalkey, int probenumber) {
  long slot = originalkey + static_cast<long>(probenumber) * probenumber;
  return static_cast<int>(slot % SYMTAB_SIZE);
}

namespace {
bool Holds(int slot, const char* word) {
  const char* name = symtab[slot].name;
  return name != nullptr && name[0] == word[0] && std::strcmp(name, word) == 0;
}
bool Free(int slot) { return symtab[slot].name == nullptr; }

// Holds() for a word of known length (no NUL inside): the comparison stops
// at the first difference, so a shorter name is never read past its end.
bool HoldsLen(int slot, const char* word, size_t len) {
  const char* name = symtab[slot].name;
  if (name == nullptr) return false;
  for (size_t i = 0; i <= len; ++i)
    if (name[i] != word[i]) return false;
  return true;
}
}  // namespace

// Slot where `word` is, or where it would go; -1 when the probes run out.
int hash(const char* word) {
  int home = transformid(word);
  if (Free(home) || Holds(home, word)) return home;
  for (int i = 0; i <= MAX_PROBE; ++i) {
    int slot = generatenewindex(home, i);
    if (Free(slot) || Holds(slot, word)) return slot;
  }
  return -1;
}

int instal(const char* word, int typ, int funid) {
  int slot = hash(word);
  if (slot < 0) return -1;
  if (Free(slot)) {
    char* copy = estrdup(word);
    if (!copy) return -1;
    symtab[slot].name = copy;
    symtab[slot].type = static_cast<unsigned short>(typ);
  }
  symtab[slot].u.ival = funid;
  return slot;
}

int LookupHint(const char* word, int hint) {
  if (hint >= 0 && hint < SYMTAB_SIZE && Holds(hint, word)) return hint;
  return lookup(word);
}

int LookupAt(const char* word, size_t len, int home) {
  if (Free(home)) return -1;
  if (HoldsLen(home, word, len)) return home;
  for (int i = 0; i <= MAX_PROBE; ++i) {
    int slot = generatenewindex(home, i);
    if (Free(slot)) return -1;
    if (HoldsLen(slot, word, len)) return slot;
  }
  return -1;
}

int lookup(const char* word) {
  if (word[0] == '\0') return -1;
  int home = transformid(word);
  if (Free(home)) return -1;
  if (Holds(home, word)) return home;
  for (int i = 0; i <= MAX_PROBE; ++i) {
    int slot = generatenewindex(home, i);
    if (Free(slot)) return -1;
    if (Holds(slot, word)) return slot;
  }
  return -1;
}
