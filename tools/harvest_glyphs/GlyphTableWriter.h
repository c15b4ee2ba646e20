// The glyph table's source as the harvest writes it: shapes gathered per
// glyph set, each with its character, written in the table's format
// (GlyphTable.h) into a GlyphTableData.cpp. Every way of gathering shapes
// (the simulator harvest, hand-named dumps of the real game) ends here.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// A table with the three sets and no template: the recogniser then knows no
// glyph, so in dump mode it saves every glyph it cuts.
extern const int kEmptyGlyphTable[];
extern const int kEmptyGlyphTableSize;

struct GlyphShapes {
  // Per set id: (rows in the table's format, "runs,0,...,0,"; character),
  // in the order found.
  std::map<int, std::vector<std::pair<std::string, char>>> bySet;
  int conflicts = 0;

  // Keeps the shape unless the set already has it. The same shape under
  // another character is a conflict: reported on stderr (naming the source
  // when given) and counted. True when the shape was added.
  bool Keep(int set, const std::string& shape, char ch, const std::string& source = std::string());
  size_t Count(int set) const;
};

// A dump's template line (",runs,0,...,0,-1") as table rows ("runs,0,...,0,").
std::string ShapeFromTemplateLine(std::string line);

// Writes the table source: per set, the shapes sorted by character (stable,
// so shapes of one character keep the order found). False when the file
// cannot be written.
bool WriteGlyphTable(const GlyphShapes& shapes, const std::string& path);
