/*
 * Keeps files as path-to-content entries in one map, so a path built by path() is just a key and
 * no directory has to exist. write() and rename() consult the failure switches before changing the
 * map, which leaves the old content readable after a failure.
 */
#include "platform/scripted_file_storage.h"

#include "base/log.h"

namespace pikto {

std::string ScriptedFileStorage::path(StorageDir dir, std::string_view name) const {
  if (dir == StorageDir::Documents) return (hasDocuments_ ? "docs/" : "../") + std::string(name);
  return "caches/" + std::string(name);
}

std::optional<std::string> ScriptedFileStorage::read(const std::string& path) const {
  const auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

bool ScriptedFileStorage::write(const std::string& path, std::string_view data) {
  if (failWrites_) {
    log::error("storage: cannot write " + path + ": no space left on device");
    return false;
  }
  if (failRenames_) {
    log::error("storage: cannot write " + path + ": rename failed");
    return false;
  }
  files_[path] = std::string(data);
  ++writes_;
  return true;
}

bool ScriptedFileStorage::rename(const std::string& from, const std::string& to) {
  const auto it = files_.find(from);
  if (failRenames_ || it == files_.end()) {
    log::error("storage: cannot rename " + from + " to " + to);
    return false;
  }
  // The content is moved out before the erase, which invalidates the iterator. Inserting last also
  // keeps the entry when both paths are equal; an existing target is overwritten.
  std::string data = std::move(it->second);
  files_.erase(it);
  files_[to] = std::move(data);
  return true;
}

bool ScriptedFileStorage::remove(const std::string& path) {
  // Removing an absent path also counts as success.
  files_.erase(path);
  return true;
}

bool ScriptedFileStorage::exists(const std::string& path) const {
  return files_.count(path) > 0;
}

}  // namespace pikto
