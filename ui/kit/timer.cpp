#include "ui/kit/timer.h"

#include "ui/kit/backend.h"

namespace linnet::kit {

Timer::~Timer() { backend_.TimerDestroyed(*this); }

void Timer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  if (enabled_) backend_.TimerChanged(*this);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  backend_.TimerChanged(*this);
}

void Timer::Fire() {
  // A tick arriving after the timer was disabled is dropped.
  if (enabled_ && on_timer) on_timer();
}

}  // namespace linnet::kit
