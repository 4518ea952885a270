/*
 * Prints benchmark results to standard output as a fixed-width table, a header first and then one
 * line per Row; the column widths of both formats must stay in step.
 */
#include "bench_table.h"

#include <cstdio>

namespace linnet::bench {

void PrintHeader(const std::string& title) {
  std::printf("\n%s\n", title.c_str());
  std::printf("%-44s %14s %14s %14s %7s %8s  %s\n", "operation", "store/s", "floor/s",
              "store per op", "ratio", "peak MB", "goal");
}

void PrintRow(const Row& row) {
  const double store_rate = row.count / row.store_seconds;
  // Without a floor, rate and ratio print as 0 instead of dividing by zero. 10000 operations in
  // 0.5 s against 0.25 s give 20000/s, 40000/s and 2.00x.
  const double floor_rate = row.floor_seconds > 0 ? row.count / row.floor_seconds : 0;
  const double per_op_ms = row.store_seconds * 1000.0 / row.count;
  const double ratio = row.floor_seconds > 0 ? row.store_seconds / row.floor_seconds : 0;
  const std::string peak = row.peak_mb < 0 ? "-" : std::to_string(static_cast<int>(row.peak_mb));
  std::printf("%-44s %14.0f %14.0f %11.4f ms %6.2fx %8s  %s%s\n", row.operation.c_str(), store_rate,
              floor_rate, per_op_ms, ratio, peak.c_str(), row.goal.c_str(),
              row.goal.empty() ? "" : (row.goal_met ? ": met" : ": MISSED"));
}

}  // namespace linnet::bench
