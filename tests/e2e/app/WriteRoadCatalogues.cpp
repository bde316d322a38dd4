// Writes the catalogues that the end-to-end tests of the program use into
// the folder given, as <folder>/<CODE>.esm. With "fatal" as the second
// argument, the spells catalogue stores Flags as an integer field; with
// "memo", its Name in the memo file; with "long", it holds 100,000 records
// (LongCatalogueRows), with "long:<n>" n.
#include "tests/support/CatalogueFixture.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> [fatal|memo|nospells|long|long:<records>]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string variant = argc > 2 ? argv[2] : "";
  try {
    if (variant.starts_with("long")) {
      const int records = variant.starts_with("long:") ? std::stoi(variant.substr(5)) : 100'000;
      WriteCatalogue(folder, "SPEL", LongCatalogueRows("SPEL", records));
    } else if (variant != "nospells") {
      CatalogueFixtureOptions spells;
      spells.flagsAsInteger = variant == "fatal";
      spells.nameAsMemo = variant == "memo";
      WriteCatalogue(folder, "SPEL", {{"1", "SPEL", "0001A2B3", "AbPowerArmorBase", "動力裝甲基礎能力", ""}}, spells);
    }
    WriteCatalogue(folder, "WEAP",
                   {{"1", "WEAP", "000E5A01", "TireIron", "輪胎鐵撬", ""},
                    {"2", "WEAP", "000E5A02", "PipeGun", "土製管狀槍", ""},
                    {"3", "WEAP", "000E5A03", "Plus+Caret^Pct%Tilde~", "動力拳套", ""}});
    WriteCatalogue(folder, "BOOK", {{"1", "BOOK", "0002B001", "BookA", "书一", ""}});
    WriteCatalogue(folder, "NPC_", {{"1", "NPC_", "00000007", "Player", "玩家", ""}});
    WriteCatalogue(folder, "ARMO", {{"1", "ARMO", "0001\nplayer.kill", "Bad", "坏", ""}});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
