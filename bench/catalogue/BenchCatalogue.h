// The weapons catalogue that the loading benchmark reads: rows shaped like a
// real WEAP catalogue (ASCII editor ids, Chinese names stored partly in
// traditional and partly in simplified characters), and the filter texts
// whose hits the generator controls.
#pragma once

#include "catalogue/CatalogueFile.h"
#include "runtime/Text.h"

#include <array>
#include <vector>

namespace benchcat {

// count rows; one in a hundred is legendary (its name holds the one-percent
// filter, stored simplified or traditional), one in a hundred is a power fist
// stored in traditional characters only.
std::vector<CatalogueRecord> MakeWeaponRows(int count);

// The filters, GBK as typed in the search box.
Text FilterKeepingOnePercent();      // 传奇: the legendary rows, as stored or converted
Text FilterKeepingNone();            // 香蕉枪: in no row
Text FilterMatchingOnlyConverted();  // 动力拳套: stored only as 動力拳套

// How many of count generated rows each filter keeps.
int LegendaryRowCount(int count);
int PowerFistRowCount(int count);

}  // namespace benchcat
