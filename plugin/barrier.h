// The exception barrier of the exported functions: no exception ever crosses into the host.
// A failure inside an entry point is shown to the user once, in the language's words, and the
// entry point returns its failure value.
#pragma once

#include <exception>
#include <utility>

namespace linnet {

// Tells the user about the exception being handled (`failure`): a lack of memory, or what
// failed. Never throws.
void ReportFailure(const std::exception_ptr& failure) noexcept;

template <typename Result, typename Body>
Result Guarded(Result failure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    ReportFailure(std::current_exception());
  }
  return failure;
}

// For entry points without a result.
template <typename Body>
void Guarded(Body&& body) noexcept {
  Guarded(0, [&] {
    std::forward<Body>(body)();
    return 0;
  });
}

}  // namespace linnet
