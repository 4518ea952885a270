// Runs every benchmark and prints its table. Usage: bench [work folder]
#include <cstdio>
#include <exception>
#include <string>

namespace linnet::bench {
int RunStoreBench(const std::string& work_folder);
}

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "";
  try {
    return linnet::bench::RunStoreBench(folder);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench failed: %s\n", e.what());
    return 1;
  }
}
