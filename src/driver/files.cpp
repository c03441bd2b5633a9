// The files of one translation. Work streams are anonymous (O_TMPFILE in the
// C file's folder, else tmpfile()), so no fixed name is ever opened, followed
// or removed. The C file is written under a new temporary name beside its
// final place (created exclusively) and renamed into place at a successful
// end; a failed or interrupted run removes only that temporary file, so an
// earlier C file is never truncated and a link at its name never followed.
#include "driver/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "emit/emit.h"

namespace {

// The temporary C file, for the signal handler: a fixed buffer, set and
// cleared with the signals blocked.
char pending[PATH_MAX];
volatile sig_atomic_t have_pending = 0;

const int kCleanupSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE};
constexpr int kSignalCount = sizeof kCleanupSignals / sizeof kCleanupSignals[0];
struct sigaction saved_actions[kSignalCount];
bool handled[kSignalCount];
struct sigaction saved_xfsz;

// Removes the temporary file, puts back the action the signal had before
// and raises it again: the process ends as the signal would have ended it.
void OnSignal(int sig) {
  int saved_errno = errno;
  if (have_pending) unlink(pending);
  have_pending = 0;
  for (int i = 0; i < kSignalCount; ++i)
    if (kCleanupSignals[i] == sig) sigaction(sig, &saved_actions[i], nullptr);
  raise(sig);
  errno = saved_errno;
}

// Blocks the cleanup signals while the pending name and the file it names
// change together.
class Blocked {
 public:
  Blocked() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kCleanupSignals) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~Blocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

std::string Folder(const std::string& file) {
  size_t slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

// Why a new C file cannot take the place of what stands at `name` (0: it
// can). A folder and a write-protected file are the user's; anything else is
// replaced by the rename.
int Refusal(const std::string& name) {
  struct stat st;
  if (stat(name.c_str(), &st) != 0) return 0;  // nothing there, or a dangling link
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if ((st.st_mode & 0222) == 0 || access(name.c_str(), W_OK) != 0) return EACCES;
  return 0;
}

// Six letters or digits that differ between processes and calls.
std::string RandomSuffix() {
  static unsigned long calls = 0;
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  unsigned long v = static_cast<unsigned long>(getpid()) * 2654435761ul ^ static_cast<unsigned long>(ts.tv_nsec) ^
                    (++calls * 0x9E3779B9ul);
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string s;
  for (int i = 0; i < 6; ++i) {
    s += kChars[v % 62];
    v = v / 62 + static_cast<unsigned long>(ts.tv_sec) * 31 + i;
  }
  return s;
}

// The first bytes of every C file this translator writes.
const char kOwnStart[] = "\n/*Original Basic Language Source File Name :";

}  // namespace

std::string OutputStem(const std::string& arg, bool* has_point) {
  size_t point = arg.find('.');
  *has_point = point != std::string::npos;
  if (point == std::string::npos) return arg + ".";
  if (point == 0 || arg[point - 1] == '/') {
    // "./", "../" or a hidden folder: the file's own name has the point,
    // after the points that begin a hidden name.
    size_t slash = arg.rfind('/');
    size_t own = arg.find_first_not_of('.', slash == std::string::npos ? 0 : slash + 1);
    point = own == std::string::npos ? std::string::npos : arg.find('.', own);
    if (point == std::string::npos) return arg + ".";
  }
  return arg.substr(0, point + 1);
}

void ReportCantOpen(const std::string& name, int err) {
  std::fprintf(stderr, "\nCan't Open %s: %s\n", name.c_str(), std::strerror(err));
}

FILE* OpenWorkStream(const std::string& cfile) {
#ifdef O_TMPFILE
  int fd = open(Folder(cfile).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) {
    if (FILE* f = fdopen(fd, "w+b")) return f;
    close(fd);
  }
#else
  (void)cfile;
#endif
  return std::tmpfile();
}

int StreamError(FILE* f) {
  errno = 0;
  if (std::fflush(f) == 0 && !std::ferror(f)) return 0;
  return errno != 0 ? errno : EIO;
}

SignalGuard::SignalGuard() {
  for (int i = 0; i < kSignalCount; ++i) {
    struct sigaction now;
    sigaction(kCleanupSignals[i], nullptr, &now);
    handled[i] = now.sa_handler != SIG_IGN;  // an ignored signal stays ignored
    if (!handled[i]) continue;
    struct sigaction act;
    std::memset(&act, 0, sizeof act);
    act.sa_handler = OnSignal;
    sigemptyset(&act.sa_mask);
    sigaction(kCleanupSignals[i], &act, &saved_actions[i]);
  }
  struct sigaction ignore;
  std::memset(&ignore, 0, sizeof ignore);
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &saved_xfsz);
}

SignalGuard::~SignalGuard() {
  for (int i = 0; i < kSignalCount; ++i)
    if (handled[i]) sigaction(kCleanupSignals[i], &saved_actions[i], nullptr);
  sigaction(SIGXFSZ, &saved_xfsz, nullptr);
}

bool CFile::Begin(const std::string& name) {
  name_ = name;
  int err = Refusal(name);
  int fd = -1;
  for (int tries = 0; err == 0 && fd < 0 && tries < 100; ++tries) {
    temp_ = name + "." + RandomSuffix();
    if (temp_.size() >= sizeof pending) {
      err = ENAMETOOLONG;
      break;
    }
    Blocked blocked;
    fd = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      std::memcpy(pending, temp_.c_str(), temp_.size() + 1);
      have_pending = 1;
    } else if (errno != EEXIST) {
      err = errno;
    }
  }
  if (err == 0 && fd < 0) err = EEXIST;
  if (err == 0) {
    begun_ = true;
    out_ = fdopen(fd, "w");
    if (!out_) {
      err = errno;
      close(fd);
      Discard();
    }
  }
  if (err != 0) ReportCantOpen(name, err);
  return err == 0;
}

bool CFile::Commit() {
  int err = StreamError(out_);
  if (std::fclose(out_) != 0 && err == 0) err = errno != 0 ? errno : EIO;
  out_ = nullptr;
  if (err == 0) {
    Blocked blocked;
    if (std::rename(temp_.c_str(), name_.c_str()) != 0) {
      err = errno;
    } else {
      have_pending = 0;
      begun_ = false;
    }
  }
  if (err != 0) {
    Discard();
    ReportCantOpen(name_, err);
  }
  return err == 0;
}

void CFile::Discard() {
  if (out_) std::fclose(out_);
  out_ = nullptr;
  if (!begun_) return;
  Blocked blocked;
  unlink(temp_.c_str());
  have_pending = 0;
  begun_ = false;
}

void RemoveEarlierTranslation(const std::string& name) {
  int fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st;
  char head[sizeof kOwnStart - 1];
  bool ours = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && (st.st_mode & 0222) != 0 &&
              read(fd, head, sizeof head) == static_cast<ssize_t>(sizeof head) &&
              std::memcmp(head, kOwnStart, sizeof head) == 0;
  close(fd);
  if (ours) unlink(name.c_str());
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  if (DIR* d = opendir(path_.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) unlink(file(e->d_name).c_str());
    closedir(d);
  }
  rmdir(path_.c_str());
}

bool IsDeviceOrPipe(const std::string& name) {
  struct stat st;
  return stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

bool TempFolder::Make() {
  const char* base = std::getenv("TMPDIR");
  std::string templ = std::string(base && *base ? base : "/tmp") + "/novik-XXXXXX";
  if (!mkdtemp(&templ[0])) return false;
  path_ = templ;
  return true;
}

int CopyToFile(FILE* from, const std::string& name) {
  int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  FILE* to = fdopen(fd, "wb");
  if (!to) {
    int err = errno;
    close(fd);
    return err;
  }
  append(to, from);
  int err = std::ferror(from) || std::ferror(to) ? EIO : 0;
  if (std::fclose(to) != 0 && err == 0) err = errno;
  return err;
}

int CopyFromFile(const std::string& name, FILE* to) {
  FILE* from = std::fopen(name.c_str(), "rb");
  if (!from) return errno;
  append(to, from);
  int err = std::ferror(from) || std::ferror(to) ? EIO : 0;
  std::fclose(from);
  return err;
}
