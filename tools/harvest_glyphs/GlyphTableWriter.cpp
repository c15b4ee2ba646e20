/*
 * Gathers glyph shapes per set and writes them out as the C++ source of the glyph table.
 * ShapeFromTemplateLine brings a dump line into the table's row format, Keep drops repeats, and
 * WriteGlyphTable sorts and prints what is left. A shape stays text throughout, so two shapes are
 * the same only when their texts match exactly.
 */
#include "GlyphTableWriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "GlyphTable.h"

const int kEmptyGlyphTable[] = {GlyphSetDigits, 75, 0, GlyphSectionEnd, GlyphSetRanks, 75, 0, GlyphSectionEnd,
                                GlyphSetSuits,  75, 0, GlyphSectionEnd};
const int kEmptyGlyphTableSize = static_cast<int>(sizeof kEmptyGlyphTable / sizeof kEmptyGlyphTable[0]);

bool GlyphShapes::Keep(int set, const std::string& shape, char ch, const std::string& source) {
  if (shape.empty()) return false;
  // The first character kept for a shape wins; a later, different one raises conflicts but changes
  // nothing in the list.
  for (auto& [s, c] : bySet[set]) {
    if (s != shape) continue;
    if (c != ch) {
      std::fprintf(stderr, "set %d: one shape read as both %c and %c%s%s\n", set, c, ch,
                   source.empty() ? "" : ": ", source.c_str());
      ++conflicts;
    }
    return false;
  }
  bySet[set].emplace_back(shape, ch);
  return true;
}

size_t GlyphShapes::Count(int set) const {
  const auto it = bySet.find(set);
  return it == bySet.end() ? 0 : it->second.size();
}

std::string ShapeFromTemplateLine(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  // Takes off the "-1" but leaves the comma before it: ",3,0,5,0,-1" ends up as "3,0,5,0,".
  if (line.size() > 3 && line.compare(line.size() - 3, 3, ",-1") == 0) line.erase(line.size() - 2);
  if (!line.empty() && line[0] == ',') line.erase(0, 1);
  return line;
}

bool WriteGlyphTable(const GlyphShapes& shapes, const std::string& path) {
  std::ostringstream out;
  out << "// Generated file: the glyph harvest tool (tools/harvest_glyphs) rewrites it from\n"
         "// glyphs cut out of the game's card faces and counts. Format: see GlyphTable.h.\n"
         "#include \"GlyphTable.h\"\n\nconst int GlyphTable[] = {\n";
  const std::pair<int, const char*> sets[] = {
      {GlyphSetDigits, "digits"}, {GlyphSetRanks, "card ranks"}, {GlyphSetSuits, "card suits"}};
  // A set without shapes still gets its header and end mark, so the table has all three sections.
  for (const auto& [set, name] : sets) {
    out << "    // " << name << "\n    " << set << ", 75, 0,\n";
    auto it = shapes.bySet.find(set);
    if (it != shapes.bySet.end()) {
      // Sorts a copy, because shapes is const and its lists keep the order found.
      std::vector<std::pair<std::string, char>> list = it->second;
      std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
      for (const auto& [shape, ch] : list)
        out << "    " << shape << " " << GlyphCharToCode(ch) << ",  // '" << ch << "'\n";
    }
    out << "    2000,\n";
  }
  out << "};\n\nconst int GlyphTableSize = sizeof(GlyphTable) / sizeof(GlyphTable[0]);\n";
  std::ofstream file(path, std::ios::binary);
  file << out.str();
  return static_cast<bool>(file);
}
