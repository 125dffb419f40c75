#pragma once
// Names and whole-file access of the files the game keeps for the player: flags, the stored
// language, progress and content files. Every naming rule lives here.
//
// With a document directory the files lie there: a flag is the edition id followed by the flag
// name, the sound state is "local_params", progress is "pikto" + language code. On a host
// without one (a development host) they lie in the parent of the working directory: a flag is
// "../" + flag name + ".txt" (no edition prefix), the stored language "../lang.txt", progress
// "../progress" + code + ".dat", any other file "../" + name.
//
// Writes go through the storage, which replaces a file atomically and logs a failure.
#include <optional>
#include <string>
#include <string_view>

#include "base/json_reader.h"

namespace pikto {

class FileStorage;

class DocumentFiles {
 public:
  static constexpr std::string_view kDevFlagExtension = ".txt";
  static constexpr std::string_view kDevProgressExtension = ".dat";

  DocumentFiles(FileStorage& storage, std::string edition, std::string progressPrefix);

  bool hasDocumentDirectory() const;

  std::string file(std::string_view name) const;  // any document file ("contentVersions.json", ...)
  std::string flag(std::string_view flagName) const;
  std::string soundState() const;  // the flag "local_params", without the edition prefix
  std::string language() const;    // the flag "curLang"
  std::string progress(std::string_view languageCode) const;
  // The former progress-file name (prefix + edition + code); none without a document directory.
  std::optional<std::string> formerProgress(std::string_view languageCode) const;

  // Whole-file operations on a path made above.
  std::optional<std::string> read(const std::string& path) const;
  // For a JSON reader of the kind: at most one byte more than it takes (and `extra` bytes of
  // framing), so an oversized file is refused without being held whole.
  std::optional<std::string> readJsonFile(const std::string& path, JsonKind kind,
                                          std::size_t extra = 0) const;
  bool write(const std::string& path, std::string_view data);
  bool remove(const std::string& path);
  bool rename(const std::string& from, const std::string& to);
  bool file_exists(const std::string& path) const;  // the file opens for reading

  FileStorage& storage() { return storage_; }

 private:
  std::string devFile(std::string_view name, std::string_view extension) const;

  FileStorage& storage_;
  std::string edition_;
  std::string progressPrefix_;
};

}  // namespace pikto
