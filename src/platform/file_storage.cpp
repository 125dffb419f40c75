/*
 * Keeps the game's files in two directories chosen once at construction, and reads and writes them
 * whole. Callers first turn a name into a path with path(), then pass that path to the other
 * operations, which do not check that it lies in either directory. Saving goes through a temporary
 * file and a rename, and the cleanup recognises leftovers by the name pattern that write() gives
 * them, so the two must change together. Failures are reported through return values, and failed
 * changes are also logged.
 */
#include "platform/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/log.h"
#include "base/strings.h"
#include "platform/settings.h"

namespace pikto {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one look the same to the caller, so both fall through to the next
// choice.
std::string envOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// First non-empty of: environment variable, setting, XDG variable + "/piktoterra",
// $HOME + fallback + "/piktoterra".
std::string chooseDir(const char* env, const Settings& settings, const char* key, const char* xdg,
                      const char* homeFallback) {
  if (std::string v = envOrEmpty(env); !v.empty()) return v;
  if (std::string v = settings.get(key); !v.empty()) return v;
  if (std::string v = envOrEmpty(xdg); !v.empty()) return v + "/piktoterra";
  const std::string home = envOrEmpty("HOME");
  // Without HOME the directory is relative to the working directory, as in "./.cache/piktoterra".
  return joined({home.empty() ? std::string_view(".") : std::string_view(home), homeFallback, "/piktoterra"});
}

// Call it right after the failed call, before another system call can change errno.
std::string errnoText() {
  return std::strerror(errno);
}

// One write may take only part of the data: if 4 of 10 bytes go out, the loop goes on with the
// remaining 6. A call interrupted by a signal is repeated; any other error ends the loop with
// errno still set for the caller.
bool writeAll(int fd, std::string_view data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

FileStorage::~FileStorage() = default;

// This general form reads the whole file and then cuts it; a storage that can stop early overrides
// it.
std::optional<std::string> FileStorage::readAtMost(const std::string& path, std::size_t maxBytes) const {
  std::optional<std::string> text = read(path);
  if (text && text->size() > maxBytes) text->resize(maxBytes);
  return text;
}

DesktopFileStorage::DesktopFileStorage(const Settings& settings)
    : documentsDir_(
          chooseDir("PIKTO_DATA_DIR", settings, "storage.data_dir", "XDG_DATA_HOME", "/.local/share")),
      cachesDir_(chooseDir("PIKTO_CACHE_DIR", settings, "storage.cache_dir", "XDG_CACHE_HOME", "/.cache")),
      hasDocuments_(!settings.getBool("storage.no_document_directory")) {}

DesktopFileStorage::DesktopFileStorage(std::string documentsDir, std::string cachesDir, bool hasDocuments)
    : documentsDir_(std::move(documentsDir)), cachesDir_(std::move(cachesDir)), hasDocuments_(hasDocuments) {}

// Only joins text: it neither creates the directory nor checks that the file exists.
std::string DesktopFileStorage::path(StorageDir dir, std::string_view name) const {
  if (dir == StorageDir::Documents && !hasDocuments_) return "../" + std::string(name);
  const std::string& base = dir == StorageDir::Documents ? documentsDir_ : cachesDir_;
  return base + "/" + std::string(name);
}

std::optional<std::string> DesktopFileStorage::read(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gives an empty string, not none; none means that it did not open or that reading
  // broke off.
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::optional<std::string> DesktopFileStorage::readAtMost(const std::string& path,
                                                          std::size_t maxBytes) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The buffer takes its full size before reading, so `maxBytes` is the memory used even for a
  // small file.
  std::string text(maxBytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(maxBytes));
  // A file shorter than the limit sets the end and fail flags, which is normal here; only bad()
  // means a real read error.
  if (in.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

bool DesktopFileStorage::write(const std::string& path, std::string_view data) {
  const fs::path target(path);
  fs::path dir = target.parent_path();
  // A bare file name has no parent. The temporary file must be in the target's directory because a
  // rename does not work across file systems.
  if (dir.empty()) dir = ".";
  std::error_code ec;
  // The error is not examined here: if the directory is still missing, mkstemp fails and reports
  // it.
  fs::create_directories(dir, ec);
  // For "save.dat" the pattern is ".save.dat.pikto-XXXXXX"; mkstemp replaces the six X's with
  // characters that make the name unique.
  std::string temp = (dir / joined({".", target.filename().string(), kTemporaryMark, "XXXXXX"})).string();
  // mkstemp changes its argument in place, so it needs a writable, NUL-terminated copy.
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    log::error("storage: cannot write " + path + ": " + errnoText());
    return false;
  }
  temp = name.data();
  // No fsync of the data: a save happens after every level and the flush to the disk cost
  // several milliseconds on the game thread. The rename still swaps the whole file in one step,
  // so a crash of the game never leaves a half-written file. A power cut or an operating system
  // crash may lose the latest save; file systems that flush a file renamed over an old one
  // (ext4, btrfs) then keep the old or the new file whole.
  bool ok = writeAll(fd, data);
  // The error text is saved now because close and unlink may overwrite errno.
  std::string failure = ok ? std::string() : errnoText();
  // Some file systems report a failed write only on close, so the old file is not replaced until
  // close succeeds.
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errnoText();
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    failure = errnoText();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    log::error("storage: cannot write " + path + ": " + failure);
  }
  return ok;
}

namespace {

// The temporary-file form of write(): "." + name + the mark + the six characters mkstemp chose.
bool isTemporaryName(std::string_view name) {
  constexpr std::size_t kSuffix = 6;
  const std::string_view mark = DesktopFileStorage::kTemporaryMark;
  // The shortest match has 15 characters: the dot, one character of name, the 7 of the mark and
  // the suffix of 6. The length test comes first so that the positions counted from the end stay
  // inside the name.
  if (name.size() < 2 + mark.size() + kSuffix || name.front() != '.' ||
      name.substr(name.size() - kSuffix - mark.size(), mark.size()) != mark) {
    return false;
  }
  for (std::size_t i = name.size() - kSuffix; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

int DesktopFileStorage::removeStaleTemporaryFiles(double olderThanSeconds) const {
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  for (const std::string& root : {documentsDir_, cachesDir_}) {
    // Without a document directory, path() never places files in documentsDir_, so it is not
    // searched.
    if (root.empty() || (!hasDocuments_ && root == documentsDir_)) continue;
    std::error_code ec;
    // A directory that is missing or cannot be read sets `ec` and ends its loop; the other one is
    // still searched.
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code entryError;
      // is_regular_file follows links, so links are ruled out first.
      if (it->is_symlink(entryError) || !it->is_regular_file(entryError)) continue;
      if (!isTemporaryName(it->path().filename().string())) continue;
      const auto changed = fs::last_write_time(it->path(), entryError);
      // With a limit of 60, a file changed 10 seconds ago stays and one changed 300 seconds ago
      // goes. A file whose time cannot be read stays as well.
      if (entryError || std::chrono::duration<double>(now - changed).count() < olderThanSeconds) continue;
      if (fs::remove(it->path(), entryError)) ++removed;
    }
  }
  if (removed > 0) log::info("storage: removed " + std::to_string(removed) + " files of writes cut short");
  return removed;
}

// An existing file at `to` is replaced in one step.
bool DesktopFileStorage::rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    log::error("storage: cannot rename " + from + " to " + to + ": " + errnoText());
    return false;
  }
  return true;
}

bool DesktopFileStorage::remove(const std::string& path) {
  // A file that was already missing counts as deleted.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    log::error("storage: cannot delete " + path + ": " + errnoText());
    return false;
  }
  return true;
}

// Tests by opening, so a file that exists but may not be read answers false.
bool DesktopFileStorage::exists(const std::string& path) const {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace pikto
