// The configuration dialog's custom-field list: its column widths. The settings keep the widths
// (State/UserFieldsColWidths); a column whose setting is the design's own width, or none the
// file could give (-1), has no width of the user's, so it is fitted to the font, the language
// and the fields in use (the columns share the list's width by their captions and cells). A width
// the user set, by dragging the column's edge in an earlier showing, is kept as it is. Closing
// stores the widths; a fitted column the user did not touch stores its setting unchanged, so
// that showing the dialog and pressing OK changes nothing.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "ui/common/column_fit.h"
#include "ui/options/options_dialog.h"

namespace linnet {
namespace {

// The header's margins, 6 pixels on each side of a caption, and 2 of air; a cell has the same.
constexpr int kTextMargins = 14;

const std::vector<int>& DesignWidths() {
  static const std::vector<int> widths = TState{}.UserFieldsColWidths;
  return widths;
}

int DesignWidth(size_t column) {
  return column < DesignWidths().size() ? DesignWidths()[column] : DesignWidths().back();
}

}  // namespace

void TfmMainOptions::TakeUserFieldColWidths() {
  stored_col_widths_ = settings_.State.UserFieldsColWidths;
  fitted_.assign(static_cast<size_t>(lvUserFields->ColumnCount()), std::nullopt);
  for (size_t i = 0; i < fitted_.size(); ++i) {
    const int stored = i < stored_col_widths_.size() ? stored_col_widths_[i] : -1;
    const bool users = stored >= 0 && stored != DesignWidth(i);
    const int width = users ? stored : DesignWidth(i);
    lvUserFields->SetColumnWidth(static_cast<int>(i), width);
    if (!users) fitted_[i] = width;
  }
}

void TfmMainOptions::FitUserFieldColWidths() {
  const int count = lvUserFields->ColumnCount();
  if (static_cast<int>(fitted_.size()) != count) return;  // not shown yet
  const kit::Font& font = lvUserFields->GetFont();
  auto room = [&](const std::string& text) {
    return text.empty() ? 0 : toolkit().TextExtent(font, text).width + kTextMargins;
  };
  std::vector<TColumnFit> columns;
  for (int i = 0; i < count; ++i) {
    std::optional<int>& fitted = fitted_[static_cast<size_t>(i)];
    const int width = lvUserFields->ColumnWidth(i);
    // A fitted column whose width the user changed in this showing is the user's from now on.
    if (fitted && *fitted != width) fitted.reset();
    int content = 0;
    for (const kit::ListItem& item : lvUserFields->Items()) {
      const size_t sub = static_cast<size_t>(i - 1);
      const std::string& text = i == 0                        ? item.caption
                                : sub < item.sub_items.size() ? item.sub_items[sub]
                                                              : std::string();
      content = std::max(content, room(text));
    }
    const std::string& caption = lvUserFields->Columns()[static_cast<size_t>(i)].caption;
    columns.push_back({.user_width = fitted ? std::nullopt : std::optional<int>(width),
                       .caption_room = std::max(room(caption), kTextMargins),
                       .content_room = content});
  }
  const std::vector<int> widths = FitColumnWidths(columns, ColumnRoom(*lvUserFields));
  for (int i = 0; i < count; ++i) {
    std::optional<int>& fitted = fitted_[static_cast<size_t>(i)];
    if (!fitted) continue;
    fitted = widths[static_cast<size_t>(i)];
    lvUserFields->SetColumnWidth(i, *fitted);
  }
}

void TfmMainOptions::StoreUserFieldColWidths() {
  std::vector<int> widths;
  for (int i = 0; i < lvUserFields->ColumnCount(); ++i) {
    const size_t column = static_cast<size_t>(i);
    const int width = lvUserFields->ColumnWidth(i);
    const bool untouched = column < fitted_.size() && fitted_[column] == width;
    if (!untouched) {
      widths.push_back(width);
    } else if (column < stored_col_widths_.size()) {
      widths.push_back(stored_col_widths_[column]);
    } else {
      widths.push_back(DesignWidth(column));
    }
  }
  settings_.State.UserFieldsColWidths = widths;
  fitted_.clear();
}

}  // namespace linnet
