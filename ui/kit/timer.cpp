/*
 * Forwards timer changes to the backend, which calls back through Fire. The toolkit must outlive
 * the timer, since the destructor still uses it.
 */
#include "ui/kit/timer.h"

#include "ui/kit/toolkit.h"

namespace linnet::kit {

Timer::~Timer() { toolkit_.backend().TimerDestroyed(*this); }

void Timer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  if (enabled_) toolkit_.backend().TimerChanged(*this);
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  toolkit_.backend().TimerChanged(*this);
}

void Timer::Fire() {
  // A tick arriving after the timer was disabled is dropped.
  if (enabled_ && on_timer) on_timer();
}

}  // namespace linnet::kit
