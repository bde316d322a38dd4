// The alias rule and the paths derived from a database path.
#include "database/DatabaseNames.h"

#include "platform/PathSeparator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct NameCase {
  Text name;
  bool valid;
};

TEST(IsValidName, FollowsTheAliasRule) {
  const NameCase cases[] = {
      {"SPEL", true},       {"NPC_", true},   {"_a1", true},
      {"a1", true},         {"", true},        // never checked, but not refused either
      {"1SPEL", false},                        // an ASCII digit first
      {"SP.EL", false},                        // a dot
      {".SPEL", false},     {"SP EL", false},  // a blank
      {"SP-EL", false},                        // a hyphen
      {Gbk("物品"), true},                     // Chinese characters
      {Gbk("Ａａ"), true},                     // full-width letters
      {Gbk("A１"), true},                      // a full-width digit after the first
      {Gbk("１A"), false},                     // a full-width digit first
      {Gbk("＿"), true},                       // the full-width low line
      {Gbk("あア"), true},                     // hiragana and katakana
      {Gbk("ー"), true},                       // A960, the prolonged sound mark
      {Gbk("A。"), false},                     // a symbol of row A1
      {Gbk("A．"), false},                     // the full-width full stop
      {Gbk("AΑ"), false},                      // Greek (row A6)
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
  // The paths are written with '/' and read with the platform's separator.
  const auto native = [](Text path) {
    std::replace(path.begin(), path.end(), '/', win::PATH_SEPARATOR);
    return path;
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(AddDefaultExtension(native(c.path)), native(c.withExtension)) << c.path;
    EXPECT_EQ(MemoFilePath(native(c.withExtension)), native(c.memo)) << c.path;
    EXPECT_EQ(DefaultNameOf(native(c.withExtension)), c.defaultName) << c.path;
  }
}

}  // namespace
