/*
 * Keeps each benchmark's real time per iteration as runs are reported, keyed by function name, and
 * turns those times into per-record figures and ratios afterwards. The normal console table is
 * still printed first. When a benchmark has repetitions, its median aggregate is stored under the
 * same name as its iteration runs.
 */
#include "bench/catalogue/RatioSummary.h"

#include <cstdio>

namespace benchcat {

void RatioSummary::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Runs that failed or were skipped leave no figure, so the printing functions leave them out.
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Iteration || median) {
      // Adjusted real time is in the run's own unit; dividing by the unit's multiplier gives
      // seconds. 12.5 ms becomes 12.5 / 1e3 × 1e9 = 1.25e7 ns.
      nanoseconds_[run.run_name.function_name] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
    }
  }
}

std::optional<double> RatioSummary::Nanoseconds(const std::string& name) const {
  const auto found = nanoseconds_.find(name);
  if (found == nanoseconds_.end()) return std::nullopt;
  return found->second;
}

void PrintRatios(const RatioSummary& summary, const RatioPlan& plan) {
  const std::optional<double> base = summary.Nanoseconds(plan.base);
  std::printf("\nPer record (%d records), real time:\n", plan.records);
  if (base) std::printf("  %-40s %10.1f ns/record\n", plan.base.c_str(), *base / plan.records);

  for (const std::string& load : plan.loads) {
    const std::optional<double> time = summary.Nanoseconds(load);
    if (!time) continue;
    std::printf("  %-40s %10.1f ns/record", load.c_str(), *time / plan.records);
    if (base) {
      // A 13 ms load against a 12 ms bare pass gives 1.08x, which is met against a 1.15x target.
      const double ratio = *time / *base;
      const bool met = ratio <= plan.target;
      std::printf("   %5.2fx the bare pass (target <= %.2fx: %s)", ratio, plan.target, met ? "met" : "MISSED");
    }
    std::printf("\n");
  }

  const std::optional<double> comparison = summary.Nanoseconds(plan.comparison);
  if (comparison) {
    std::printf("  %-40s %10.1f ns/record\n", plan.comparison.c_str(), *comparison / plan.records);
    if (base)
      std::printf("\n%s / %s: %.2fx (reported, no target)\n", plan.base.c_str(), plan.comparison.c_str(),
                  *base / *comparison);
  }
}

}  // namespace benchcat
