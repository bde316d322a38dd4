// The alias rule and the paths derived from a database path.
#include "database/DatabaseNames.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
  Text name;
  bool valid;
};

TEST(IsValidName, FollowsTheAliasRule) {
  const NameCase cases[] = {
      {"SPEL", true},
      {"NPC_", true},
      {"_a1", true},
      {"a1", true},
      {"", true},                              // never checked, but not refused either
      {"1SPEL", false},                        // an ASCII digit first
      {"SP.EL", false},                        // a dot
      {".SPEL", false},
      {"SP EL", false},                        // a blank
      {"SP-EL", false},                        // a hyphen
      {"\xCE\xEF\xC6\xB7", true},              // 物品, Chinese characters
      {"\xA3\xC1\xA3\xE1", true},              // Ａａ, full-width letters
      {"A\xA3\xB1", true},                     // A１, a full-width digit after the first
      {"\xA3\xB1" "A", false},                 // １A, a full-width digit first
      {"\xA3\xDF", true},                      // ＿, the full-width low line
      {"\xA4\xA2\xA5\xA2", true},              // あア, hiragana and katakana
      {"\xA9\x60", true},                      // A960
      {"A\xA1\xA3", false},                    // 。, a symbol of row A1
      {"A\xA3\xAE", false},                    // ．, the full-width full stop
      {"A\xA6\xA1", false},                    // Α, Greek (row A6)
      {"A\xFF\x41", false},                    // 0xFF is no lead byte
  };
  for (const NameCase& c : cases) EXPECT_EQ(IsValidName(c.name), c.valid) << c.name;
}

struct PathCase {
  Text path;
  Text withExtension;
  Text memo;
  Text defaultName;
};

TEST(DatabasePaths, ExtensionMemoAndDefaultName) {
  const PathCase cases[] = {
      {"/run/Data/SPEL.esm", "/run/Data/SPEL.esm", "/run/Data/SPEL.EDT", "SPEL"},
      {"/run/Data/SPEL", "/run/Data/SPEL.EDB", "/run/Data/SPEL.EDT", "SPEL"},
      {"/run/Data/SPEL.", "/run/Data/SPEL.EDB", "/run/Data/SPEL.EDT", "SPEL"},
      {"/run/my.data/SPEL", "/run/my.data/SPEL.EDB", "/run/my.data/SPEL.EDT", "SPEL"},  // a dot in a folder
      {"a.b.c", "a.b.c", "a.b.EDT", "a.b"},
      // 0x2E as a trail byte is no dot (a double-byte character is one).
      {"/run/\x81\x2E", "/run/\x81\x2E.EDB", "/run/\x81\x2E.EDT", "\x81\x2E"},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(AddDefaultExtension(c.path), c.withExtension) << c.path;
    EXPECT_EQ(MemoFilePath(c.withExtension), c.memo) << c.path;
    EXPECT_EQ(DefaultNameOf(c.withExtension), c.defaultName) << c.path;
  }
}

}  // namespace
