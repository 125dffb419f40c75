#include "base/digest.h"

#include <gtest/gtest.h>

namespace pikto {
namespace {

TEST(Digest, KnownVectorsInLowerCaseHex) {
  EXPECT_EQ(sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Bytes are hashed as they are, NUL and UTF-8 included.
  EXPECT_EQ(md5Hex(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
  EXPECT_EQ(sha1Hex("é"), "bf15be717ac1b080b4f1c456692825891ff5073d");
}

}  // namespace
}  // namespace pikto
