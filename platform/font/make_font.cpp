// Build-time converter: picks the PC character set's glyphs out of Debian console fonts (PSF1)
// and writes them as the C++ tables declared in font.h.
//
// Usage: make_font OUTPUT.cpp --8x8 FONT.psf.gz... --8x16 FONT.psf.gz...
//
// Each list starts with the main font; the later ones are searched in order for the codes the
// earlier ones lack or only approximate. The console fonts hold 512 glyphs for thousands of
// characters, so they draw many characters with a near neighbour's glyph (═ as ─, ▲ as ↑).
// A glyph that the same font also shows for another PC code is such a stand-in, and is never
// taken: the search moves on to the next font. The 8 x 8 set takes the few glyphs that no 8 x 8
// font draws, or labels right, from the 8 x 16 set (see fold_8x16).
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cp437.h"

namespace {

using Rows = std::vector<std::uint8_t>;

// Glyphs in the order of their rows' bytes, for maps keyed by glyph. (The same order as the
// vectors' own operator<, which GCC 12 at -O3 warns about with a false -Wstringop-overread.)
struct RowsOrder {
  bool operator()(const Rows& a, const Rows& b) const {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
      if (a[i] != b[i]) return a[i] < b[i];
    return a.size() < b.size();
  }
};

struct PsfFont {
  std::string name;  // file name, for messages and the generated comments
  int height = 0;
  std::vector<Rows> glyphs;
  std::map<char32_t, int> glyph_of;  // the first glyph whose Unicode entry lists the character
};

std::vector<std::uint8_t> read_gzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open " + path);
  std::vector<std::uint8_t> bytes;
  std::array<std::uint8_t, 65536> chunk;
  int count;
  while ((count = gzread(file, chunk.data(), chunk.size())) > 0) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
  }
  const bool failed = count < 0;
  gzclose(file);
  if (failed) throw std::runtime_error("cannot decompress " + path);
  return bytes;
}

PsfFont load_psf1(const std::string& path) {
  const std::vector<std::uint8_t> bytes = read_gzip(path);
  if (bytes.size() < 4 || bytes[0] != 0x36 || bytes[1] != 0x04) {
    throw std::runtime_error(path + " is not a PSF1 font");
  }
  constexpr std::uint8_t kMode512 = 0x01, kModeHasTable = 0x02, kModeHasSequences = 0x04;
  const std::uint8_t mode = bytes[2];
  if ((mode & (kModeHasTable | kModeHasSequences)) == 0) {
    throw std::runtime_error(path + " has no Unicode table");
  }
  PsfFont font;
  font.name = path.substr(path.find_last_of('/') + 1);
  font.height = bytes[3];
  const int glyph_count = (mode & kMode512) ? 512 : 256;
  std::size_t at = 4;
  if (bytes.size() < at + std::size_t(glyph_count) * font.height) {
    throw std::runtime_error(path + " is cut short in its glyphs");
  }
  for (int glyph = 0; glyph < glyph_count; ++glyph) {
    font.glyphs.emplace_back(bytes.begin() + at, bytes.begin() + at + font.height);
    at += font.height;
  }
  // Each glyph's entry: single characters, then after 0xFFFE character sequences (which a cell
  // cannot show and are skipped), ended by 0xFFFF.
  for (int glyph = 0; glyph < glyph_count; ++glyph) {
    bool in_sequences = false;
    for (;;) {
      if (at + 2 > bytes.size()) throw std::runtime_error(path + " is cut short in its table");
      const char32_t value = bytes[at] | (bytes[at + 1] << 8);
      at += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) {
        in_sequences = true;
      } else if (!in_sequences) {
        font.glyph_of.emplace(value, glyph);
      }
    }
  }
  return font;
}

bool is_blank_code(int code) {
  return code == 0 || code == ' ' || code == 0xFF;
}

// The characters that may stand for a PC code. Console fonts file the PC's pointers under the
// triangles ▶ and ◀, which they draw in the same shape.
std::vector<char32_t> characters_for(int code) {
  const char32_t character = platform::kCp437ToUnicode[code];
  if (character == 0x25BA) return {character, 0x25B6};
  if (character == 0x25C4) return {character, 0x25C0};
  return {character};
}

std::optional<int> find_glyph(const PsfFont& font, int code) {
  for (char32_t character : characters_for(code)) {
    const auto found = font.glyph_of.find(character);
    if (found != font.glyph_of.end()) return found->second;
  }
  return std::nullopt;
}

struct Glyph {
  Rows rows;
  std::string origin;
};

char32_t unicode_of(int code) {
  return platform::kCp437ToUnicode[code];
}

std::string code_label(int code) {
  char label[32];
  std::snprintf(label, sizeof label, "PC code %d (U+%04X)", code, unsigned(unicode_of(code)));
  return label;
}

// Picks a glyph set of one height from its fonts. `looked_up` lists the codes searched in the
// fonts (the others come from elsewhere and take no part in telling stand-ins apart).
class GlyphPicker {
 public:
  GlyphPicker(const std::vector<PsfFont>& fonts, const std::set<int>& looked_up) : fonts_(fonts) {
    for (const PsfFont& font : fonts_) {
      std::map<Rows, std::set<int>, RowsOrder>& codes_of = codes_of_glyph_.emplace_back();
      for (int code : looked_up) {
        if (const auto glyph = find_glyph(font, code)) codes_of[font.glyphs[*glyph]].insert(code);
      }
    }
  }

  // The first glyph for `code` that its font shows for no other code.
  std::optional<Glyph> pick(int code) const {
    for (std::size_t index = 0; index < fonts_.size(); ++index) {
      const PsfFont& font = fonts_[index];
      const auto glyph = find_glyph(font, code);
      if (!glyph) continue;
      const Rows& rows = font.glyphs[*glyph];
      if (codes_of_glyph_[index].at(rows).size() > 1) continue;
      char origin[128];
      std::snprintf(origin, sizeof origin, "%s glyph %d", font.name.c_str(), *glyph);
      return Glyph{rows, origin};
    }
    return std::nullopt;
  }

  // Why `pick` found nothing, for the error message.
  std::string explain_missing(int code) const {
    std::string text;
    for (std::size_t index = 0; index < fonts_.size(); ++index) {
      const PsfFont& font = fonts_[index];
      const auto glyph = find_glyph(font, code);
      text += "\n  " + font.name + ": ";
      if (!glyph) {
        text += "no glyph";
        continue;
      }
      text += "its glyph is shared with";
      for (int other : codes_of_glyph_[index].at(font.glyphs[*glyph])) {
        if (other != code) text += " " + std::to_string(other);
      }
    }
    return text;
  }

 private:
  const std::vector<PsfFont>& fonts_;
  std::vector<std::map<Rows, std::set<int>, RowsOrder>> codes_of_glyph_;  // per font
};

Rows blank_rows(const std::vector<PsfFont>& fonts) {
  const PsfFont& main_font = fonts.front();
  const auto space = main_font.glyph_of.find(U' ');
  if (space == main_font.glyph_of.end()) throw std::runtime_error(main_font.name + " has no blank");
  const Rows& rows = main_font.glyphs[space->second];
  if (std::any_of(rows.begin(), rows.end(), [](std::uint8_t row) { return row != 0; })) {
    throw std::runtime_error(main_font.name + "'s blank is not empty");
  }
  return rows;
}

std::vector<Glyph> pick_8x16(const std::vector<PsfFont>& fonts) {
  std::set<int> looked_up;
  for (int code = 0; code < 256; ++code) {
    if (!is_blank_code(code)) looked_up.insert(code);
  }
  const GlyphPicker picker(fonts, looked_up);
  std::vector<Glyph> glyphs(256);
  for (int code = 0; code < 256; ++code) {
    if (is_blank_code(code)) {
      glyphs[code] = Glyph{blank_rows(fonts), "blank"};
    } else if (auto glyph = picker.pick(code)) {
      glyphs[code] = *glyph;
    } else {
      throw std::runtime_error("no 8x16 glyph for " + code_label(code) +
                               picker.explain_missing(code));
    }
  }
  return glyphs;
}

// The VGA8 fonts' Unicode tables file other glyphs (ß, ├, ≡, ╙, ≤, ⌠, ╓, ╚, ┘, Σ, ÷, σ) under
// these Greek letters, so their 8 x 8 glyphs are made from the 8 x 16 ones instead.
const std::set<int> kMislabelled8x8 = {224, 226, 227, 228, 229, 231, 232, 233, 234, 235, 237, 238};

// Makes an 8 x 8 glyph from an 8 x 16 one. The VGA 8 x 16 glyphs put capitals on rows 2..11 and
// descenders on 12..14; the 8 x 8 ones put capitals on rows 0..6 and descenders on row 7. Rows
// folded into one are OR-ed so that no stroke is lost.
Rows fold_8x16(const Rows& tall, int code) {
  static const std::array<std::vector<int>, 8> kSourceRows = {
      {{2}, {3, 4}, {5}, {6, 7}, {8}, {9, 10}, {11}, {12, 13, 14}}};
  if (tall[0] != 0 || tall[1] != 0 || tall[15] != 0) {
    throw std::runtime_error("the 8x16 glyph of " + code_label(code) +
                             " reaches rows that an 8x8 glyph cannot show");
  }
  Rows rows(8, 0);
  for (int row = 0; row < 8; ++row) {
    for (int source : kSourceRows[row]) rows[row] |= tall[source];
  }
  return rows;
}

std::vector<Glyph> pick_8x8(const std::vector<PsfFont>& fonts, const std::vector<Glyph>& tall) {
  std::set<int> looked_up;
  for (int code = 0; code < 256; ++code) {
    if (!is_blank_code(code) && !kMislabelled8x8.count(code)) looked_up.insert(code);
  }
  const GlyphPicker picker(fonts, looked_up);
  std::vector<Glyph> glyphs(256);
  for (int code = 0; code < 256; ++code) {
    if (is_blank_code(code)) {
      glyphs[code] = Glyph{blank_rows(fonts), "blank"};
    } else if (auto glyph = looked_up.count(code) ? picker.pick(code) : std::nullopt) {
      glyphs[code] = *glyph;
    } else {
      // No 8 x 8 font draws it (₧, ⌐, ∞, ∩, ≡) or none can be trusted to.
      glyphs[code] = Glyph{fold_8x16(tall[code].rows, code), "folded from the 8x16 glyph"};
    }
  }
  return glyphs;
}

void write_table(std::ostream& out, const char* name, int height,
                 const std::vector<Glyph>& glyphs) {
  out << "const std::uint8_t " << name << "[256][" << height << "] = {\n";
  for (int code = 0; code < 256; ++code) {
    out << "    {";
    for (int row = 0; row < height; ++row) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02X", glyphs[code].rows[row]);
      out << (row ? ", " : "") << byte;
    }
    char comment[160];
    std::snprintf(comment, sizeof comment, "},  // %3d U+%04X %s\n", code,
                  unsigned(unicode_of(code)), glyphs[code].origin.c_str());
    out << comment;
  }
  out << "};\n";
}

// One line per glyph set: how many glyphs came from where, naming the codes not taken from a font
// of their own size.
void report(const char* set_name, const std::vector<Glyph>& glyphs) {
  std::map<std::string, std::vector<int>> codes_of;
  for (int code = 0; code < 256; ++code) {
    const std::string& origin = glyphs[code].origin;
    codes_of[origin.substr(0, origin.find(" glyph "))].push_back(code);
  }
  std::printf("make_font: %s:", set_name);
  for (const auto& [origin, codes] : codes_of) {
    std::printf(" %zu %s", codes.size(), origin.c_str());
    if (origin.find("folded") != std::string::npos) {
      for (std::size_t index = 0; index < codes.size(); ++index) {
        std::printf("%s%d", index ? "," : " (", codes[index]);
      }
      std::printf(")");
    }
    std::printf(";");
  }
  std::printf("\n");
}

std::vector<PsfFont> load_fonts(const std::vector<std::string>& paths, int height) {
  std::vector<PsfFont> fonts;
  for (const std::string& path : paths) {
    fonts.push_back(load_psf1(path));
    if (fonts.back().height != height ||
        fonts.back().glyphs.front().size() != std::size_t(height)) {
      throw std::runtime_error(path + " is not an 8x" + std::to_string(height) + " font");
    }
  }
  if (fonts.empty()) throw std::runtime_error("no 8x" + std::to_string(height) + " font given");
  return fonts;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 2) throw std::runtime_error("usage: make_font OUTPUT --8x8 FONT... --8x16 FONT...");
    const std::string output = argv[1];
    std::vector<std::string> paths_8x8, paths_8x16;
    std::vector<std::string>* list = nullptr;
    for (int index = 2; index < argc; ++index) {
      const std::string argument = argv[index];
      if (argument == "--8x8") {
        list = &paths_8x8;
      } else if (argument == "--8x16") {
        list = &paths_8x16;
      } else if (list == nullptr) {
        throw std::runtime_error("font " + argument + " given before --8x8 or --8x16");
      } else {
        list->push_back(argument);
      }
    }
    const std::vector<PsfFont> fonts_8x8 = load_fonts(paths_8x8, 8);
    const std::vector<PsfFont> fonts_8x16 = load_fonts(paths_8x16, 16);
    const std::vector<Glyph> tall = pick_8x16(fonts_8x16);
    const std::vector<Glyph> small = pick_8x8(fonts_8x8, tall);

    std::ostringstream text;
    text << "// The PC character set's glyphs, generated by make_font from the Debian console "
            "fonts:\n"
            "// do not edit.\n"
            "#include \"font.h\"\n\n"
            "namespace platform {\n\n";
    write_table(text, "kGlyphs8x8", 8, small);
    text << "\n";
    write_table(text, "kGlyphs8x16", 16, tall);
    text << "\n}  // namespace platform\n";
    // Written beside and renamed, so that a failed run leaves no table that looks finished.
    const std::string partial = output + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file << text.str();
    file.close();
    if (!file || std::rename(partial.c_str(), output.c_str()) != 0) {
      throw std::runtime_error("cannot write " + output);
    }
    report("8x8", small);
    report("8x16", tall);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_font: error: %s\n", error.what());
    return 1;
  }
}
