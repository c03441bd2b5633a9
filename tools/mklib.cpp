// mklib: assembles the runtime library file LIB.DAT from its editable
// sources, one C file per builtin named <id>_<name>.c (src/runtime/libsrc).
// Each entry is written as the byte 0xFF, the id in decimal, the byte 0xFF,
// a line feed and the file's text, in the order of the ids.
// Usage: mklib SOURCE-FOLDER OUTPUT-FILE
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "text_file.h"

namespace fs = std::filesystem;

namespace {

constexpr char kMark = '\xFF';

// Text before the first header; the translator skips it.
constexpr const char* kPreamble =
    "NOVIK runtime library: one entry per builtin id. Assembled by mklib from\n"
    "src/runtime/libsrc; edit the sources there and run mklib again.\n";

// The id of a source file: the decimal digits its name starts with, followed
// by '_'. 0 when the name does not have that form.
int IdOf(const std::string& name) {
  size_t i = 0;
  int id = 0;
  while (i < name.size() && i < 5 && name[i] >= '0' && name[i] <= '9') id = id * 10 + (name[i++] - '0');
  if (i == 0 || i >= name.size() || name[i] != '_') return 0;
  return id;
}

// Collects the entries by id; false (after a message) on a bad source.
bool Collect(const fs::path& dir, std::map<int, std::string>& entries) {
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (e.path().extension() != ".c") continue;
    int id = IdOf(name);
    std::string text;
    if (id <= 0) {
      std::cerr << "mklib: " << name << ": name must be <id>_<name>.c\n";
      return false;
    }
    if (entries.count(id) != 0) {
      std::cerr << "mklib: " << name << ": a second entry for id " << id << "\n";
      return false;
    }
    if (!ReadText(e.path(), text) || text.find(kMark) != std::string::npos) {
      std::cerr << "mklib: " << name << ": unreadable, or holds the byte 0xFF\n";
      return false;
    }
    entries[id] = text;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: mklib SOURCE-FOLDER OUTPUT-FILE\n";
    return 1;
  }
  std::map<int, std::string> entries;
  std::error_code ec;
  if (!fs::is_directory(argv[1], ec)) {
    std::cerr << "mklib: " << argv[1] << ": not a folder\n";
    return 1;
  }
  if (!Collect(argv[1], entries)) return 1;
  std::ofstream out(argv[2], std::ios::binary);
  out << kPreamble;
  for (const auto& [id, text] : entries) out << kMark << id << kMark << '\n' << text;
  out.close();
  if (!out) {
    std::cerr << "mklib: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
