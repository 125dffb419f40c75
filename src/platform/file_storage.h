#pragma once
// File storage: the document and cache directories of the game and whole-file operations.
//
// Paths are plain text: path(dir, name) gives the full path of a file in one of the two
// directories, and every operation takes such a path (or any other path the game builds, such
// as "../" + name on a host without a document directory). Without a document directory
// path(StorageDir::Documents, name) gives "../" + name.
//
// write() puts the data in a temporary file in the same directory and renames it over the
// old file, so a crash of the game or a full disk never leaves a half-written file; on failure
// it logs the error, leaves the old file as it was and answers false. Missing directories are
// created. The data is not forced to the disk (no fsync): a power cut may lose the latest write.
#include <optional>
#include <string>
#include <string_view>

namespace pikto {

class Settings;

enum class StorageDir { Documents, Caches };

class FileStorage {
 public:
  virtual ~FileStorage();

  virtual bool hasDocumentDirectory() const = 0;  // false on a development host
  virtual std::string path(StorageDir dir, std::string_view name) const = 0;
  virtual std::optional<std::string> read(const std::string& path) const = 0;
  // The file's first `maxBytes` bytes at most, so a file far larger than its reader takes is
  // never held whole; none when it does not open.
  virtual std::optional<std::string> readAtMost(const std::string& path, std::size_t maxBytes) const;
  virtual bool write(const std::string& path, std::string_view data) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual bool remove(const std::string& path) = 0;        // true when the file is gone afterwards
  virtual bool exists(const std::string& path) const = 0;  // the file opens for reading
};

// The desktop storage. Directories, first match wins:
//   documents: $PIKTO_DATA_DIR, setting "storage.data_dir", $XDG_DATA_HOME/piktoterra,
//              ~/.local/share/piktoterra
//   caches:    $PIKTO_CACHE_DIR, setting "storage.cache_dir", $XDG_CACHE_HOME/piktoterra,
//              ~/.cache/piktoterra
// The setting "storage.no_document_directory" = "true" makes it a development host: no
// document directory, documents named relative to the working directory's parent.
class DesktopFileStorage final : public FileStorage {
 public:
  // Marks the temporary files of write(): "." + name + kTemporaryMark + six characters.
  static constexpr std::string_view kTemporaryMark = ".pikto-";

  explicit DesktopFileStorage(const Settings& settings);
  DesktopFileStorage(std::string documentsDir, std::string cachesDir, bool hasDocuments = true);

  bool hasDocumentDirectory() const override { return hasDocuments_; }
  std::string path(StorageDir dir, std::string_view name) const override;
  std::optional<std::string> read(const std::string& path) const override;
  std::optional<std::string> readAtMost(const std::string& path, std::size_t maxBytes) const override;
  bool write(const std::string& path, std::string_view data) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool exists(const std::string& path) const override;

  // Removes what writes cut short (the game killed between the temporary file and the rename)
  // left in the document and cache directories: files named "." + name + kTemporaryMark + six
  // letters or digits, last changed longer ago than `olderThanSeconds` (so a write of a second
  // copy of the game running at the same time is left alone). Nothing else is touched: no
  // other file, no subfolder, and on a development host not the files beside the working
  // directory. Returns how many were removed.
  int removeStaleTemporaryFiles(double olderThanSeconds = 60) const;

  const std::string& documentsDir() const { return documentsDir_; }
  const std::string& cachesDir() const { return cachesDir_; }

 private:
  std::string documentsDir_;
  std::string cachesDir_;
  bool hasDocuments_ = true;
};

}  // namespace pikto
