/*
 * Hashes raw bytes with SHA-1 or MD5 through OpenSSL's EVP interface; the two public functions
 * only choose the algorithm, and digestHex does the hashing and the hex text.
 */
#include "base/digest.h"

#include <openssl/evp.h>

#include <memory>

namespace pikto {
namespace {

std::string digestHex(const EVP_MD* md, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // A null context or a failed step gives an empty string, which no digest equals, so failure
  // shows by length.
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), out, &size) != 1) {
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int k = 0; k < size; ++k) {
    hex += kHex[out[k] >> 4];
    hex += kHex[out[k] & 0x0F];
  }
  return hex;
}

}  // namespace

std::string sha1Hex(std::string_view data) {
  return digestHex(EVP_sha1(), data);
}
std::string md5Hex(std::string_view data) {
  return digestHex(EVP_md5(), data);
}

}  // namespace pikto
