/*
 * Lists the template catalogue for a reader, one line per entry. PrintCatalogue sorts the entries
 * by id and asks ScreenInWords to turn the simulator arguments of each into a phrase, which in
 * turn looks options up by name in the argument list.
 */
#include "CatalogueListing.h"

#include <algorithm>

#include "TemplateCatalog.h"

namespace {

// Takes the argument after the first match; an option that is absent or stands last gives an empty
// string.
std::string OptionValue(const std::vector<std::string>& args, const std::string& option) {
  const auto it = std::find(args.begin(), args.end(), option);
  return it != args.end() && it + 1 != args.end() ? *(it + 1) : std::string();
}

bool HasOption(const std::vector<std::string>& args, const std::string& option) {
  return std::find(args.begin(), args.end(), option) != args.end();
}

}  // namespace

std::string ScreenInWords(const std::vector<std::string>& args) {
  const std::string screen = OptionValue(args, "--screen");
  std::string words;
  if (screen == "table") {
    const std::string scene = OptionValue(args, "--table-scene");
    words = "card table";
    if (scene == "marks") words += " (a column with face-down cards, empty stock)";
    if (scene == "won") words += " (game won)";
  } else if (screen == "1") {
    words = "notice";
  } else if (screen == "8") {
    words = "reward screen";
    if (OptionValue(args, "--layout") == "B") words += " (without the home icon)";
  } else if (screen == "10") {
    words = "choice screen";
  } else if (screen == "gallery") {
    words = "simulator's gallery only";
  } else {
    // Other screens keep their own name, so "5" reads as "dialog 5".
    words = "dialog " + screen;
  }
  if (HasOption(args, "--hover")) words += ", pointer over the control";
  return words;
}

void PrintCatalogue(std::FILE* out) {
  std::vector<const sim::TemplateEntry*> entries;
  // Pointers are sorted instead of entries, which leaves the catalogue's order alone. They are
  // used after this loop, so the catalogue must outlive it.
  for (const sim::TemplateEntry& e : sim::TemplateCatalog()) entries.push_back(&e);
  // Entries that share an id stay in catalogue order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto* a, const auto* b) { return a->id < b->id; });
  std::fprintf(out,
               "id   size     simulator's cut  searched  screen: what it shows\n"
               "(templates the program never searches for need no cut from the real game)\n");
  for (const sim::TemplateEntry* e : entries)
    std::fprintf(out, "%-4d %3dx%-3d  at %3d,%-3d       %-8s  %s: %s\n", e->id, e->Width(), e->Height(),
                 e->cut.l, e->cut.t, e->searched ? "yes" : "no", ScreenInWords(e->screenArgs).c_str(), e->what);
}
