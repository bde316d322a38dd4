/*
 * Generates fixed weapon catalogue rows from a row index alone, so every run and every file gets
 * the same rows. Each index picks a kind and a modifier from the tables above, builds an ASCII
 * editor id, converts the Chinese name to GBK, and fills the six fields of a record. Two rare
 * residues per hundred mark legendary and power fist rows. RowsAt counts those rows, and the
 * filter functions return the GBK form of the same table words, so each expected count matches
 * what the rows actually store.
 */
#include "bench/catalogue/BenchCatalogue.h"

#include "runtime/Text.h"

#include <cstdio>
#include <iterator>

namespace benchcat {
namespace {

// Names are given in UTF-8 here and stored as GBK.
struct Wording {
  const char* edid;
  const char* simplified;
  const char* traditional;
};

constexpr Wording kKinds[] = {
    {"LaserRifle", "激光步枪", "激光步槍"},
    {"LaserPistol", "激光手枪", "激光手槍"},
    {"PlasmaRifle", "等离子步枪", "等離子步槍"},
    {"PipeRifle", "管道步枪", "管道步槍"},
    {"CombatShotgun", "战斗霰弹枪", "戰鬥霰彈槍"},
    {"DoubleBarrel", "双管霰弹枪", "雙管霰彈槍"},
    {"HuntingRifle", "猎枪", "獵槍"},
    {"MissileLauncher", "导弹发射器", "導彈發射器"},
    {"FatMan", "胖子核弹发射器", "胖子核彈發射器"},
    {"Minigun", "加特林机枪", "加特林機槍"},
    {"GatlingLaser", "加特林激光", "加特林激光"},
    {"Flamer", "火焰喷射器", "火焰噴射器"},
    {"SuperSledge", "超级大锤", "超級大錘"},
    {"CombatKnife", "战斗匕首", "戰鬥匕首"},
    {"BaseballBat", "棒球棍", "棒球棍"},
    {"Deliverer", "救赎者手枪", "救贖者手槍"},
    {"InstituteLaser", "学院激光枪", "學院激光槍"},
    {"GaussRifle", "高斯步枪", "高斯步槍"},
    {"RailwayRifle", "铁路步枪", "鐵路步槍"},
    {"Cryolator", "冷冻枪", "冷凍槍"},
    {"Syringer", "注射枪", "注射槍"},
    {"JunkJet", "废料喷射器", "廢料噴射器"},
};

// The empty first entry means groups of three rows with (index / 3) % 10 == 0 carry no modifier:
// indexes 0–2, 30–32 and so on.
constexpr Wording kModifiers[] = {
    {"", "", ""},
    {"Improved", "改良", "改良"},
    {"Reinforced", "强化", "強化"},
    {"Precise", "精准", "精準"},
    {"Light", "轻型", "輕型"},
    {"Heavy", "重型", "重型"},
    {"Automatic", "自动", "自動"},
    {"Suppressed", "消音", "消音"},
    {"Sniper", "狙击", "狙擊"},
    {"LongBarrel", "长管", "長管"},
};

constexpr Wording kLegendary{"Legendary", "传奇", "傳奇"};
constexpr Wording kPowerFist{"PowerFist", "动力拳套", "動力拳套"};
constexpr const char* kMissingWord = "香蕉枪";

// Which rows carry the two rare words: one in a hundred each, disjoint.
constexpr int kRareEvery = 100;
// The two residues differ, so no row is both legendary and a power fist.
constexpr int kLegendaryAt = 7;
constexpr int kPowerFistAt = 57;
// Every third name is stored in traditional characters.
constexpr int kTraditionalEvery = 3;
constexpr int kNonPlayableEvery = 10;

constexpr unsigned kFirstFormId = 0x0001F66A;
constexpr unsigned kFormIdStep = 0x13;

const char* Form(const Wording& wording, bool traditional) {
  return traditional ? wording.traditional : wording.simplified;
}

Text Hex8(unsigned value) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08X", value);
  return digits;
}

Text Serial4(int value) {
  char digits[5];
  // Taking value % 10000 keeps the serial to four digits, so it fits the five-byte buffer; index
  // 12345 gives "2345".
  std::snprintf(digits, sizeof digits, "%04d", value % 10000);
  return digits;
}

CatalogueRecord MakeWeaponRow(int index) {
  const bool legendary = index % kRareEvery == kLegendaryAt;
  const bool powerFist = index % kRareEvery == kPowerFistAt;
  // A power fist is always traditional, so the simplified filter word is never stored and can
  // match only after conversion. Index 157 has 157 % 3 == 1 and would otherwise be simplified.
  const bool traditional = powerFist || index % kTraditionalEvery == 0;
  // 7 and 22 share no factor, so successive indexes cycle through all 22 kinds. Index 4 gives 28 %
  // 22 = 6, HuntingRifle.
  const Wording& kind = powerFist ? kPowerFist : kKinds[(index * 7) % std::size(kKinds)];
  // Index 7 gives 7 / 3 = 2, Reinforced; with kind 49 % 22 = 5, its editor id is
  // WeapLegendaryReinforcedDoubleBarrel_0007.
  const Wording& modifier = kModifiers[(index / 3) % std::size(kModifiers)];

  Text edid = "Weap";
  std::string name;
  if (legendary) {
    edid += kLegendary.edid;
    name += Form(kLegendary, traditional);
  }
  edid += modifier.edid;
  edid += kind.edid;
  edid += '_';
  edid += Serial4(index);
  name += Form(modifier, traditional);
  name += Form(kind, traditional);

  // The number field is one-based. Form ids step by 0x13 from the first id, so index 2 gives
  // 0x1F66A + 0x26 = "0001F690". Every tenth row, starting at index 0, is NonPlayable.
  return {std::to_string(index + 1),
          "WEAP",
          Hex8(kFirstFormId + kFormIdStep * static_cast<unsigned>(index)),
          edid,
          Utf8ToGbk(name),
          index % kNonPlayableEvery == 0 ? "NonPlayable" : "Playable"};
}

// Each full hundred holds one row at the residue, plus one more when the partial hundred reaches
// past it. For count 150: at 7 this gives 1 + 1 = 2; at 57 it gives 1 + 0 = 1.
int RowsAt(int count, int at) { return count / kRareEvery + (count % kRareEvery > at ? 1 : 0); }

}  // namespace

std::vector<CatalogueRecord> MakeWeaponRows(int count) {
  std::vector<CatalogueRecord> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) rows.push_back(MakeWeaponRow(i));
  return rows;
}

Text FilterKeepingOnePercent() { return Utf8ToGbk(kLegendary.simplified); }
Text FilterKeepingNone() { return Utf8ToGbk(kMissingWord); }
Text FilterMatchingOnlyConverted() { return Utf8ToGbk(kPowerFist.simplified); }

int LegendaryRowCount(int count) { return RowsAt(count, kLegendaryAt); }
int PowerFistRowCount(int count) { return RowsAt(count, kPowerFistAt); }

}  // namespace benchcat
