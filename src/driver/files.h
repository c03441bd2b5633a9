// The files of one translation (see files.cpp): anonymous work streams, and
// the C file written under a temporary name next to its final place and
// renamed into place only when the translation succeeds.
#ifndef NOVIK_DRIVER_FILES_H
#define NOVIK_DRIVER_FILES_H

#include <cstdio>
#include <string>

// The output name for an argument: up to and including the point that names
// the outputs ("prog." for "prog.bas"), or the whole argument and a point
// when there is none. `has_point` tells whether the argument had a point.
std::string OutputStem(const std::string& arg, bool* has_point);

// Prints "Can't Open <name>: <reason of err>" on the standard error.
void ReportCantOpen(const std::string& name, int err);

// An anonymous read-write stream in the C file's folder (or the system's
// temporary folder): it has no name, so it can neither clobber nor be left
// behind. nullptr with errno set when none can be made.
FILE* OpenWorkStream(const std::string& cfile);

// The system's reason for a failed stream (0 when it has none): unwritten
// data is pushed out first, so a full disk shows here.
int StreamError(FILE* f);

// Handlers that remove the temporary C file when the run is stopped by a
// signal, for the lifetime of the object; a file-size limit makes writes
// fail (and the run report it) instead of killing the process.
class SignalGuard {
 public:
  SignalGuard();
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;
};

// The C file under construction. Begin() refuses a folder or a write-
// protected file standing at the C file's name and creates a new temporary
// file beside it, with the mode the umask gives a new file; Commit() renames
// it over the C file's name (a symbolic link there is replaced, not
// followed); Discard() removes it. All three report failures themselves.
class CFile {
 public:
  CFile() = default;
  ~CFile() { Discard(); }
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  bool Begin(const std::string& name);
  FILE* stream() const { return out_; }
  bool Commit();
  void Discard();
  bool begun() const { return begun_; }

 private:
  std::string name_, temp_;
  FILE* out_ = nullptr;
  bool begun_ = false;
};

// After a failed run: removes a C file at `name` only when it is the output of
// an earlier translation (a plain file with one link that starts as this
// translator's files start). Any other file there is the user's and stays.
void RemoveEarlierTranslation(const std::string& name);

// A private folder of the run's own under $TMPDIR (or /tmp), for a source
// read from the standard input and a C file bound for the standard output;
// removed with what it holds when the object dies.
class TempFolder {
 public:
  TempFolder() = default;
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  bool Make();  // false with errno set when no folder can be made
  const std::string& path() const { return path_; }
  std::string file(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Copies a whole stream into the file `name` (created, mode 0600). Returns 0
// or the system's reason.
int CopyToFile(FILE* from, const std::string& name);
// Copies the file `name` onto the stream and flushes it. Returns 0 or the
// system's reason.
int CopyFromFile(const std::string& name, FILE* to);
// Whether `name` is there and is neither a plain file nor a folder (a
// device such as /dev/null, a named pipe, a socket).
bool IsDeviceOrPipe(const std::string& name);

#endif
