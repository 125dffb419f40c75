#pragma once
// In-memory storage for tests. Documents live under "docs/", caches under "caches/" (or
// "../" for documents when built without a document directory). Switches make writes or
// renames fail the way a full disk would: the old content stays, the call answers false and
// the failure is logged like the desktop storage does.
#include <map>
#include <string>
#include <vector>

#include "platform/file_storage.h"

namespace pikto {

class ScriptedFileStorage final : public FileStorage {
 public:
  explicit ScriptedFileStorage(bool hasDocuments = true) : hasDocuments_(hasDocuments) {}

  bool hasDocumentDirectory() const override { return hasDocuments_; }
  std::string path(StorageDir dir, std::string_view name) const override;
  std::optional<std::string> read(const std::string& path) const override;
  bool write(const std::string& path, std::string_view data) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool exists(const std::string& path) const override;

  void setHasDocumentDirectory(bool has) { hasDocuments_ = has; }
  // Writes fail before anything is stored.
  void setFailWrites(bool fail) { failWrites_ = fail; }
  // Renames fail, the final step of write() included (the temporary file is dropped).
  void setFailRenames(bool fail) { failRenames_ = fail; }

  // Direct access for fixtures and checks, bypassing the switches.
  void put(const std::string& path, std::string data) { files_[path] = std::move(data); }
  const std::map<std::string, std::string>& files() const { return files_; }
  int writeCount() const { return writes_; }  // successful write() calls

 private:
  std::map<std::string, std::string> files_;
  bool hasDocuments_ = true;
  bool failWrites_ = false;
  bool failRenames_ = false;
  int writes_ = 0;
};

}  // namespace pikto
