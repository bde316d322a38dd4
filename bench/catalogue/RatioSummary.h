// A console reporter that also keeps each benchmark's real time per
// iteration (the median when the run has repetitions), so that the program
// can print per-record figures and ratios once every benchmark has run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace benchcat {

class RatioSummary : public benchmark::ConsoleReporter {
 public:
  // Plain tables: the figures are meant to be copied into notes.
  RatioSummary() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override;

  // Nanoseconds per iteration of the benchmark of that name, if it ran.
  std::optional<double> Nanoseconds(const std::string& name) const;

 private:
  std::map<std::string, double> nanoseconds_;
};

struct RatioPlan {
  std::vector<std::string> loads;  // each set against the base
  std::string base;
  double target = 0.0;     // the highest ratio a load may reach
  std::string comparison;  // the base is set against this one
  int records = 0;
};

// Writes the per-record figures and the ratios to standard output.
void PrintRatios(const RatioSummary& summary, const RatioPlan& plan);

}  // namespace benchcat
