// cut_templates: shows every screen of the game simulator, captures it the
// way the assistant captures the game window, and cuts the numbered template
// pictures out of the capture into BMP files with their resource script.
// Pictures that belong to screens the game never shows are cut from the
// simulator's gallery screen.
//
//   cut_templates --out DIR [--simulator EXE] [--only ID,ID,...]
//   cut_templates --shot FILE.bmp [--simulator EXE] -- <simulator options>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GdiOwners.h"
#include "PixelImage.h"
#include "SimulatorProcess.h"
#include "TemplateCatalog.h"
#include "WindowGeometry.h"

namespace {

PixelImage CaptureWindow(HWND window) {
  HBITMAP captured = nullptr;
  const bool ok = CaptureWindowArea(window, captured);
  gdi::Bitmap owner(captured);
  return ok ? PixelImage::FromBitmap(owner.Get()) : PixelImage();
}

PixelImage CaptureSimulator(const std::string& exe, const std::vector<std::string>& args) {
  SimulatorProcess sim;
  if (!sim.Start(exe, args)) return PixelImage();
  HBITMAP captured = nullptr;
  const bool ok = CaptureWindowArea(sim.Window(), captured);
  gdi::Bitmap owner(captured);
  return ok ? PixelImage::FromBitmap(owner.Get()) : PixelImage();
}

bool WriteResourceScript(const std::string& path, const std::vector<int>& ids) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  std::fprintf(f,
               "// The screen templates, cut from the game simulator by tools/cut_templates.\n"
               "// Regenerate with: cut_templates --out res/templates\n\n");
  for (int id : ids) std::fprintf(f, "%d BITMAP \"%d.bmp\"\n", id, id);
  return std::fclose(f) == 0;
}

int Usage() {
  std::fprintf(stderr,
               "cut_templates --out DIR [--simulator EXE] [--only ID,...]\n"
               "cut_templates --shot FILE.bmp [--simulator EXE] -- <simulator options>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, shot, exe = ExecutableFolder() + "..\\simulator\\game_simulator.exe";
  std::set<int> only;
  std::vector<std::string> simArgs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      simArgs.assign(argv + i + 1, argv + argc);
      break;
    }
    if (i + 1 >= argc) return Usage();
    const std::string v = argv[++i];
    if (a == "--out") {
      out = v;
    } else if (a == "--shot") {
      shot = v;
    } else if (a == "--simulator") {
      exe = v;
    } else if (a == "--only") {
      for (size_t p = 0; p < v.size();) {
        const size_t comma = v.find(',', p);
        only.insert(std::atoi(v.substr(p, comma - p).c_str()));
        p = comma == std::string::npos ? v.size() : comma + 1;
      }
    } else {
      return Usage();
    }
  }

  if (!shot.empty()) {
    const PixelImage picture = CaptureSimulator(exe, simArgs);
    if (picture.IsEmpty() || !picture.SaveBmp(shot.c_str())) {
      std::fprintf(stderr, "could not capture the simulator into %s\n", shot.c_str());
      return 1;
    }
    std::printf("%s: %dx%d\n", shot.c_str(), picture.Width(), picture.Height());
    return 0;
  }
  if (out.empty()) return Usage();

  // One simulator run per screen.
  std::map<std::vector<std::string>, std::vector<const sim::TemplateEntry*>> byScreen;
  for (const sim::TemplateEntry& e : sim::TemplateCatalog())
    if (only.empty() || only.count(e.id)) byScreen[e.screenArgs].push_back(&e);

  int failures = 0;
  SimulatorProcess sim;
  if (!sim.Start(exe, {})) {
    std::fprintf(stderr, "the simulator did not start: %s\n", exe.c_str());
    return 1;
  }
  for (const auto& [args, entries] : byScreen) {
    const PixelImage picture = sim.ShowScene(args) ? CaptureWindow(sim.Window()) : PixelImage();
    for (const sim::TemplateEntry* e : entries) {
      const PixelImage cut = picture.Crop(e->cut.l, e->cut.t, e->cut.r, e->cut.b);
      const std::string path = out + "\\" + std::to_string(e->id) + ".bmp";
      if (picture.IsEmpty() || !cut.SaveBmp(path.c_str())) {
        std::fprintf(stderr, "template %d: not written\n", e->id);
        ++failures;
        continue;
      }
      std::printf("%d %dx%d\n", e->id, cut.Width(), cut.Height());
    }
  }
  if (only.empty()) {
    std::vector<int> ids;
    for (const sim::TemplateEntry& e : sim::TemplateCatalog()) ids.push_back(e.id);
    std::sort(ids.begin(), ids.end());
    if (!WriteResourceScript(out + "\\templates.rc", ids)) {
      std::fprintf(stderr, "templates.rc: not written\n");
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
