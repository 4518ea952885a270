// The headless side of the host emulator's `inspect`: a form as a user would see it, as far as
// the widget layer's own state tells it (positions, the stacking of siblings, text measured with
// the fixed metrics, the pixels of drawn glyphs). One line per visible control, in the form the
// Windows emulator prints from the real windows:
//   "inspect FORM NAME CLASS LEFT,TOP,WIDTH,HEIGHT [covered] [cut] [overlaps=OTHER...] [blank]"
// CLASS is the window class the Windows backend gives the control; positions are in the form's
// client area (inside its frame, border width included).
#pragma once

#include <string>
#include <vector>

namespace linnet::kit {

class Form;

std::vector<std::string> InspectForm(const Form& form);

}  // namespace linnet::kit
