// A timer that calls its handler every interval while enabled. Real thread timers in kit/win32;
// in kit/headless time only moves when a test advances it.
#pragma once

#include <functional>

namespace linnet::kit {

class Backend;

class Timer {
 public:
  explicit Timer(Backend& backend) : backend_(backend) {}
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void()> on_timer;

  // For the backends: the interval has passed.
  void Fire();

 private:
  Backend& backend_;
  int interval_ = 1000;
  bool enabled_ = false;
};

}  // namespace linnet::kit
