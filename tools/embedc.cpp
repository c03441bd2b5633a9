// embedc: turns the C files of a folder of run-time routines (src/runtime/csrc,
// src/classic/csrc) into a C++ header of string constants, so that the
// translator writes each file's text, byte for byte, into the programs that
// need it. The constant of name_of_file.c is kNameOfFile, in namespace NS;
// the text is kept in a raw string literal, as the file reads.
// Usage: embedc OUTPUT-HEADER NS FILE.c...
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "text_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kClose = ")csrc\"";

// "check_stop" -> "kCheckStop"; empty when the name is not lower case
// letters, digits and single underscores.
std::string ConstantName(const std::string& stem) {
  std::string name = "k";
  bool upper = true;
  for (char c : stem) {
    if (c == '_') {
      if (upper) return "";
      upper = true;
    } else if (std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    } else {
      return "";
    }
  }
  return upper ? "" : name;
}

// Plain text only: printable ASCII, tabs and line feeds, ending in a line
// feed, and never the literal's closing sequence.
const char* Fault(const std::string& text) {
  if (text.empty() || text.back() != '\n') return "does not end with a line end";
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if ((u < 32 && c != '\n' && c != '\t') || u > 126) return "holds a byte other than printable ASCII, tab or line end";
  }
  if (text.find(kClose) != std::string::npos) return "holds the sequence )csrc\"";
  return nullptr;
}

bool Constant(const fs::path& file, std::string& out) {
  std::string name = ConstantName(file.stem().string());
  std::string text;
  const char* fault = nullptr;
  if (file.extension() != ".c" || name.empty())
    fault = "name must be lower_case_words.c";
  else if (!ReadText(file, text))
    fault = "unreadable";
  else
    fault = Fault(text);
  if (fault != nullptr) {
    std::cerr << "embedc: " << file.string() << ": " << fault << "\n";
    return false;
  }
  out += "// " + file.filename().string() + "\ninline constexpr char " + name + "[] = R\"csrc(" + text + kClose + ";\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "Usage: embedc OUTPUT-HEADER NS FILE.c...\n";
    return 1;
  }
  std::string ns = argv[2];
  std::string guard = "NOVIK_CSRC_" + ns + "_H";
  for (char& c : guard) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string out = "// Written by embedc from the C files of the run-time routines: edit those.\n";
  out += "#ifndef " + guard + "\n#define " + guard + "\n\nnamespace " + ns + " {\n\n";
  for (int i = 3; i < argc; ++i)
    if (!Constant(argv[i], out)) return 1;
  out += "\n}  // namespace " + ns + "\n\n#endif  // " + guard + "\n";
  std::ofstream f(argv[1], std::ios::binary);
  f << out;
  if (!f.flush()) {
    std::cerr << "embedc: " << argv[1] << ": cannot write\n";
    return 1;
  }
  return 0;
}
