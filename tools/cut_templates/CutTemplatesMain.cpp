// cut_templates: shows every screen of the game simulator, captures it the
// way the assistant captures the game window, and cuts the numbered template
// pictures out of the capture into BMP files with their resource script.
// Pictures that belong to screens the game never shows are cut from the
// simulator's gallery screen. For the real game the same cuts are made by
// hand: a shot of any live window, then one template at a time from the shot.
//
//   cut_templates --out DIR [--simulator EXE] [--only ID,ID,...]
//   cut_templates --shot FILE.bmp [--simulator EXE] -- <simulator options>
//   cut_templates --window "<title part>" --shot FILE.bmp [--delay SECONDS]
//   cut_templates --from-shot FILE.bmp --id N --at X,Y [--size W,H] --out DIR
//   cut_templates --list
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BmpPicture.h"
#include "CatalogueListing.h"
#include "GdiOwners.h"
#include "PixelImage.h"
#include "ShotCutter.h"
#include "SimulatorProcess.h"
#include "TemplateCatalog.h"
#include "TitledWindow.h"
#include "WindowAreaCapture.h"

namespace {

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

constexpr DWORD kMillisecondsPerSecond = 1000;
constexpr int kLongestDelaySeconds = 60;

int Usage() {
  std::fprintf(stderr,
               "cut_templates --out DIR [--simulator EXE] [--only ID,...]\n"
               "cut_templates --shot FILE.bmp [--simulator EXE] -- <simulator options>\n"
               "cut_templates --window \"<title part>\" --shot FILE.bmp [--delay SECONDS]\n"
               "cut_templates --from-shot FILE.bmp --id N --at X,Y [--size W,H] --out DIR\n"
               "cut_templates --list\n");
  return 2;
}

// A shot of a live window, for the user to find the templates on. The delay
// leaves time to bring the window up and rest the pointer on a control.
int ShootWindow(const std::string& titlePart, const std::string& shot, int delaySeconds) {
  if (delaySeconds > 0) Sleep(static_cast<DWORD>(delaySeconds) * kMillisecondsPerSecond);
  HWND window = FindWindowByTitlePart(titlePart);
  if (!window) {
    std::fprintf(stderr, "no visible window has \"%s\" in its title\n", titlePart.c_str());
    return 1;
  }
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title - 1);
  const PixelImage picture = CaptureWindowPicture(window);
  if (picture.IsEmpty() || !picture.SaveBmp(shot.c_str())) {
    std::fprintf(stderr, "could not capture \"%s\" into %s\n", title, shot.c_str());
    return 1;
  }
  std::printf("%s: %dx%d, window \"%s\"\n", shot.c_str(), picture.Width(), picture.Height(), title);
  return 0;
}

int CutOneFromShot(const std::string& shotPath, const ShotCut& cut, const std::string& out) {
  const PixelImage shot = LoadBmpPicture(shotPath);
  if (shot.IsEmpty()) {
    std::fprintf(stderr, "%s: not a picture that can be read\n", shotPath.c_str());
    return 1;
  }
  std::string error;
  const PixelImage picture = CutFromShot(shot, cut, &error);
  if (picture.IsEmpty()) {
    std::fprintf(stderr, "template %d not cut: %s\n", cut.id, error.c_str());
    return 1;
  }
  const std::string path = out + "\\" + std::to_string(cut.id) + ".bmp";
  if (!picture.SaveBmp(path.c_str())) {
    std::fprintf(stderr, "template %d: %s not written\n", cut.id, path.c_str());
    return 1;
  }
  std::printf("template %d: %dx%d at %d,%d of %s -> %s\n", cut.id, picture.Width(), picture.Height(), cut.x,
              cut.y, shotPath.c_str(), path.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, shot, window, fromShot, exe = ExecutableFolder() + "..\\simulator\\game_simulator.exe";
  std::set<int> only;
  std::vector<std::string> simArgs;
  ShotCut cut;
  bool idGiven = false, atGiven = false;
  int delaySeconds = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      simArgs.assign(argv + i + 1, argv + argc);
      break;
    }
    if (a == "--list") {
      PrintCatalogue(stdout);
      return 0;
    }
    if (i + 1 >= argc) return Usage();
    const std::string v = argv[++i];
    if (a == "--out") {
      out = v;
    } else if (a == "--shot") {
      shot = v;
    } else if (a == "--window") {
      window = v;
    } else if (a == "--delay") {
      char* end = nullptr;
      delaySeconds = static_cast<int>(std::strtol(v.c_str(), &end, 10));
      if (v.empty() || *end || delaySeconds < 0 || delaySeconds > kLongestDelaySeconds) return Usage();
    } else if (a == "--from-shot") {
      fromShot = v;
    } else if (a == "--id") {
      char* end = nullptr;
      cut.id = static_cast<int>(std::strtol(v.c_str(), &end, 10));
      if (v.empty() || *end) return Usage();
      idGiven = true;
    } else if (a == "--at") {
      if (!ParseNumberPair(v, &cut.x, &cut.y)) return Usage();
      atGiven = true;
    } else if (a == "--size") {
      if (!ParseNumberPair(v, &cut.width, &cut.height) || cut.width <= 0 || cut.height <= 0) {
        std::fprintf(stderr, "--size wants two positive numbers W,H\n");
        return 2;
      }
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

  if (!fromShot.empty()) {
    if (!idGiven || !atGiven || out.empty()) return Usage();
    return CutOneFromShot(fromShot, cut, out);
  }
  if (!window.empty()) {
    if (shot.empty()) return Usage();
    return ShootWindow(window, shot, delaySeconds);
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
    const PixelImage picture = sim.ShowScene(args) ? CaptureWindowPicture(sim.Window()) : PixelImage();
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
