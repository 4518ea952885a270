// The exception barrier of the exported functions: no exception ever crosses into the host.
// A failure inside an entry point is shown to the user once and the entry point returns its
// failure value.
#pragma once

#include <exception>
#include <new>
#include <string>
#include <utility>

#include "plugin/user_message.h"

namespace linnet {

template <typename Result, typename Body>
Result Guarded(Result failure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (const std::bad_alloc&) {
    try {
      ShowUserError("Not enough memory to complete the operation.");
    } catch (...) {
    }
  } catch (const std::exception& e) {
    try {
      ShowUserError(std::string("The operation failed: ") + e.what());
    } catch (...) {
    }
  } catch (...) {
    try {
      ShowUserError("The operation failed.");
    } catch (...) {
    }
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
