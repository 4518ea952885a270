// Shared pieces of the benchmarks: a clock and the printed table of results.
#pragma once

#include <chrono>
#include <string>

namespace linnet::bench {

// Seconds spent in `body`.
template <typename Body>
double Seconds(Body&& body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One line of the table: what was measured, its rate (or time), the floor's, and the goal.
struct Row {
  std::string operation;
  double store_seconds = 0;  // for `count` operations
  double floor_seconds = 0;
  int count = 1;
  std::string goal;  // "" when there is none
  bool goal_met = true;
  double peak_mb = -1;  // the process's peak resident memory during the operation; < 0: none
};

void PrintHeader(const std::string& title);
void PrintRow(const Row& row);

}  // namespace linnet::bench
