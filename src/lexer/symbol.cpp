// The symbol table: 2411 slots, open addressing with quadratic probing, no
// growth. Keywords, builtins, variables, arrays, functions and labels share it.
// The slot order is visible to users (end-of-input messages come in slot
// order), so the hash must stay exactly as it is. A dialect may ask for a
// larger table once, before the translation (ResizeSymbols); that one hashes
// over 32 bits, as 16 would leave most of it without homes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "diag/diag.h"
#include "lexer/source.h"

namespace {

symbol standard_table[SYMTAB_SIZE];
std::vector<symbol> large_table;
int max_probe = MAX_PROBE;

}  // namespace

symbol* symtab = standard_table;
int symtab_size = SYMTAB_SIZE;

// The names of an earlier run go; records that pointed at them are dropped
// by their owners (their few bytes stay allocated, as during a translation).
void ResetSymbols() {
  for (symbol& s : SymbolSlots()) std::free(s.name);
  std::memset(standard_table, 0, sizeof standard_table);
  std::vector<symbol>().swap(large_table);
  symtab = standard_table;
  symtab_size = SYMTAB_SIZE;
  max_probe = MAX_PROBE;
}

// Home slot: h = h * 257 + c over the characters from last to first, kept as
// a signed 16-bit value; the slot is |h| mod 2411 taken in a wider type.
// The same sum is taken from first to last (character i weighs 257^i, all
// modulo 2^16), in one pass without measuring the word first.
int NameHash::home() const {
  if (symtab_size != SYMTAB_SIZE) return static_cast<int>(wide_ % static_cast<uint32_t>(symtab_size));
  return static_cast<int>(std::labs(static_cast<long>(static_cast<int16_t>(h_))) % SYMTAB_SIZE);
}

int transformid(const char* word) {
  NameHash h;
  for (const char* p = word; *p; ++p) h.add(static_cast<unsigned char>(*p));
  return h.home();
}

int generatenewindex(int originalkey, int probenumber) {
  long long slot = originalkey + static_cast<long long>(probenumber) * probenumber;
  return static_cast<int>(slot % symtab_size);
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
  for (int i = 0; i <= max_probe; ++i) {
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
  if (hint >= 0 && hint < symtab_size && Holds(hint, word)) return hint;
  return lookup(word);
}

int LookupAt(const char* word, size_t len, int home) {
  if (Free(home)) return -1;
  if (HoldsLen(home, word, len)) return home;
  for (int i = 0; i <= max_probe; ++i) {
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
  for (int i = 0; i <= max_probe; ++i) {
    int slot = generatenewindex(home, i);
    if (Free(slot)) return -1;
    if (Holds(slot, word)) return slot;
  }
  return -1;
}

void ResizeSymbols(int size) {
  std::vector<symbol> old(symtab, symtab + symtab_size);
  std::memset(standard_table, 0, sizeof standard_table);
  large_table.assign(static_cast<size_t>(size), symbol{});
  symtab = large_table.data();
  symtab_size = size;
  max_probe = (size - 1) / 2;  // for a prime size: as many distinct slots as probes
  for (const symbol& s : old) {
    if (s.name == nullptr) continue;
    int slot = hash(s.name);  // a free slot: the table is larger than the names
    symtab[slot] = s;
  }
}
