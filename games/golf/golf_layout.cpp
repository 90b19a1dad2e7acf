// Golf's places and legend buttons, measured from the layout the drawing uses.
#include "golf_layout.h"

#include <algorithm>

namespace golf {

Text legend_text(const LegendLine& line, const Text& arrow_left, const Text& arrow_right) {
  Text text = line.arrow == LegendLine::Arrow::Left    ? arrow_left
              : line.arrow == LegendLine::Arrow::Right ? arrow_right
                                                       : Text();
  text += line.text;
  return text;
}

std::vector<shell::PlaceRect> places(const GolfTable& table) {
  std::vector<shell::PlaceRect> out;
  for (int c = 1; c <= kColumns; ++c) {
    const int x = column_x(c), last = std::max<int>(table.pile_count[c], 1);
    out.push_back({{shell::PlaceKind::Tableau, static_cast<std::int16_t>(c)},
                   {x, row_y(1), x + kCardRight, row_y(last) + kCardBottom}});
  }
  out.push_back(
      {{shell::PlaceKind::Foundation, 1},
       {kFoundationX, kFoundationY, kFoundationX + kCardRight, kFoundationY + kCardBottom}});
  return out;
}

std::vector<shell::Button> buttons(const Text& arrow_left, const Text& arrow_right) {
  std::vector<shell::Button> out;
  for (const LegendLine& line : kLegend) {
    const int length = static_cast<int>(legend_text(line, arrow_left, arrow_right).size());
    out.push_back(
        {shell::graphics_text_rect(line.row, line.column, length), shell::Keys(line.keys)});
  }
  return out;
}

}  // namespace golf
