// The digest of a text: 64-bit FNV-1a, as 16 hexadecimal digits. The
// snapshot tool digests the corpus programs and their translations with it,
// and the tests name the programs they harvest for the corpus by it.
#ifndef NOVIK_SNAPSHOT_DIGEST_H
#define NOVIK_SNAPSHOT_DIGEST_H

#include <cstdint>
#include <cstdio>
#include <string>

inline std::string Digest(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

#endif  // NOVIK_SNAPSHOT_DIGEST_H
