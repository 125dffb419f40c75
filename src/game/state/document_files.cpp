/*
 * Turns the names of the player's files into paths and hands whole-file operations on to the
 * storage. Each naming method asks the storage again whether there is a document directory, so the
 * answer is not kept here. A path made by a naming method is what read, write, remove, rename and
 * file_exists expect. The storage is held by reference and must outlive this object.
 */
#include "game/state/document_files.h"

#include <utility>

#include "platform/file_storage.h"

namespace pikto {

DocumentFiles::DocumentFiles(FileStorage& storage, std::string edition, std::string progressPrefix)
    : storage_(storage), edition_(std::move(edition)), progressPrefix_(std::move(progressPrefix)) {}

bool DocumentFiles::hasDocumentDirectory() const {
  return storage_.hasDocumentDirectory();
}

std::string DocumentFiles::devFile(std::string_view name, std::string_view extension) const {
  std::string path = "../";
  path += name;
  path += extension;
  return path;
}

std::string DocumentFiles::file(std::string_view name) const {
  if (!hasDocumentDirectory()) return devFile(name, "");
  return storage_.path(StorageDir::Documents, name);
}

std::string DocumentFiles::flag(std::string_view flagName) const {
  if (!hasDocumentDirectory()) return devFile(flagName, kDevFlagExtension);
  // Edition "piktoterra" and flag "curLang" give the file name "piktoterracurLang".
  return storage_.path(StorageDir::Documents, edition_ + std::string(flagName));
}

std::string DocumentFiles::soundState() const {
  if (!hasDocumentDirectory()) return devFile("local_params", kDevFlagExtension);
  return storage_.path(StorageDir::Documents, "local_params");
}

std::string DocumentFiles::language() const {
  // The development name is chosen here because flag() alone would give "../curLang.txt" instead
  // of "../lang.txt".
  if (!hasDocumentDirectory()) return devFile("lang", kDevFlagExtension);
  return flag("curLang");
}

std::string DocumentFiles::progress(std::string_view languageCode) const {
  if (!hasDocumentDirectory()) return devFile("progress" + std::string(languageCode), kDevProgressExtension);
  return storage_.path(StorageDir::Documents, progressPrefix_ + std::string(languageCode));
}

std::optional<std::string> DocumentFiles::formerProgress(std::string_view languageCode) const {
  if (!hasDocumentDirectory()) return std::nullopt;
  // With prefix "pikto" and edition "piktoterra", "en" gives "piktopiktoterraen", where progress()
  // gives "piktoen".
  return storage_.path(StorageDir::Documents, progressPrefix_ + edition_ + std::string(languageCode));
}

std::optional<std::string> DocumentFiles::read(const std::string& path) const {
  return storage_.read(path);
}

std::optional<std::string> DocumentFiles::readJsonFile(const std::string& path, JsonKind kind,
                                                       std::size_t extra) const {
  // The extra byte shows that a file is too long: with a limit of 100, a 500-byte file comes back
  // as 101 bytes. Cut at exactly 100, it would look like a file that fits.
  return storage_.readAtMost(path, jsonByteLimit(kind) + 1 + extra);
}

bool DocumentFiles::write(const std::string& path, std::string_view data) {
  return storage_.write(path, data);
}

bool DocumentFiles::remove(const std::string& path) {
  return storage_.remove(path);
}

bool DocumentFiles::rename(const std::string& from, const std::string& to) {
  return storage_.rename(from, to);
}

bool DocumentFiles::file_exists(const std::string& path) const {
  return storage_.exists(path);
}

}  // namespace pikto
