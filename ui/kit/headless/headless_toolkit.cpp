/*
 * Builds the headless toolkit and makes it the one MakeToolkit returns.
 */
#include "ui/kit/headless/headless_toolkit.h"

namespace linnet::kit {

HeadlessToolkit::HeadlessToolkit()
    : HeadlessToolkit(std::make_unique<headless::HeadlessBackend>()) {}

HeadlessToolkit::HeadlessToolkit(std::unique_ptr<headless::HeadlessBackend> backend)
    : Toolkit(std::move(backend)) {
  // The parameter was moved into the base, so the typed pointer is taken from there.
  backend_ = static_cast<headless::HeadlessBackend*>(&Toolkit::backend());
}

std::unique_ptr<Toolkit> MakeToolkit() { return std::make_unique<HeadlessToolkit>(); }

}  // namespace linnet::kit
