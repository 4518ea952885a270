// What the emulator needs of the plugin's real windows on Windows: finding a window's controls
// by the names they carry, pictures of windows, and the check of what a user sees (`inspect`).
//
// The plugin's own windows carry properties that its widget layer sets (texts, read from the
// same process): "LinnetName" (the control's name), "LinnetMessage" (a form's message while it
// is shown modally) and "LinnetPictures" (the pictures a window drew at its last paint, with a
// few of their own pixels: "LEFT,TOP,WIDTH,HEIGHT X,Y,RRGGBB...", pictures separated by ";").
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace wfxhost {

std::string WindowText(HWND window);
std::string ClassOf(HWND window);
// The "LinnetName" of a window; empty for windows that are not controls of the plugin.
std::string NameOf(HWND window);
// The visible descendant of `window` with that name.
HWND FindNamed(HWND window, const std::string& name);

// The pixels of a window as it is on the screen, frame included (0x00RRGGBB, top row first).
struct WindowPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
  // The pixel at a screen point; none outside the window.
  bool At(POINT screen, COLORREF& color) const;
  RECT bounds{};
};
WindowPixels CaptureWindow(HWND window);
// The window with the windows of its thread that lie over it (a dropped-down list, a hint).
WindowPixels CaptureScene(HWND window);
// Writes the pixels as a 24-bit BMP file.
void SavePicture(const WindowPixels& pixels, const std::string& file);

// One line per visible control of the form, as a user sees it:
// "inspect FORM NAME CLASS LEFT,TOP,WIDTH,HEIGHT [covered] [cut] [overlaps=OTHER...] [blank]";
// then a hint shown over the form as
// "inspect FORM hint LinnetHint LEFT,TOP,WIDTH,HEIGHT [cut] [blank]".
std::vector<std::string> InspectWindow(HWND form, const std::string& form_name);

}  // namespace wfxhost
