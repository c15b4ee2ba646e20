// The page opener seam and the commands that only open a page.
#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <string>

#include "ModulePath.h"
#include "SiteAddresses.h"
#include "SupportLibrary.h"

namespace {

const char kHelpPageName[] = "Instructions.html";

void ShellOpen(const char* address) {
  ::ShellExecuteA(nullptr, "open", address, "", nullptr, SW_SHOWNORMAL);
}

std::atomic<PageOpener> currentOpener{&ShellOpen};

}  // namespace

// A null opener becomes ShellOpen here, so currentOpener never holds null and OpenPage can call it
// unchecked.
PageOpener SetPageOpener(PageOpener opener) { return currentOpener.exchange(opener ? opener : &ShellOpen); }

void OpenPage(const char* address) {
  // Null and empty addresses stop here, so no opener, a test's recorder included, is called with
  // one.
  if (address && *address) currentOpener.load()(address);
}

void HelpFile() {
  const std::string page = PathBesideProgram(kHelpPageName);
  // ShellOpen ignores the shell's result, so a missing page would fail without a word to the user;
  // hence the look beforehand. The test is for existence only.
  if (::GetFileAttributesA(page.c_str()) == INVALID_FILE_ATTRIBUTES) {
    const std::string message = "The instructions page was not found:\n" + page +
                                "\n\nReinstalling the program puts it back beside the program.";
    ::MessageBoxA(::GetActiveWindow(), message.c_str(), "Instructions", MB_OK | MB_ICONWARNING);
    return;
  }
  OpenPage(page.c_str());
}

void Forum() { OpenPage(site::kForumPage); }
void RequestAFeature() { OpenPage(site::kRequestFeaturePage); }
void ReferAZorvik() { OpenPage(site::kReferFriendPage); }
