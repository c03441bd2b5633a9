// Reading a whole file for the build tools (mklib, embedc).
#ifndef NOVIK_TOOLS_TEXT_FILE_H
#define NOVIK_TOOLS_TEXT_FILE_H

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The bytes of file p into text; false when it cannot be read.
inline bool ReadText(const std::filesystem::path& p, std::string& text) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

#endif  // NOVIK_TOOLS_TEXT_FILE_H
