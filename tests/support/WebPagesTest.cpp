// The commands that open pages, through the opener seam: nothing is launched.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Driver.h"
#include "SiteAddresses.h"
#include "SupportLibrary.h"

namespace fs = std::filesystem;

namespace {

// The opener is a plain function pointer and cannot carry a test's own state, so Record collects
// the addresses here.
std::vector<std::string> opened;
void Record(const char* address) { opened.push_back(address); }

class WebPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    opened.clear();
    // Keeps the opener that was set before, so TearDown can give it back and Record does not stay
    // in place for tests outside this fixture.
    previous_ = SetPageOpener(&Record);
  }
  void TearDown() override { SetPageOpener(previous_); }
  PageOpener previous_ = nullptr;
};

fs::path HelpPage() {
  char path[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  return fs::path(path).parent_path() / "Instructions.html";
}

TEST_F(WebPagesTest, EachCommandOpensItsPage) {
  struct Case {
    const char* name;
    void (*command)();
    // A string and not a pointer, because the help page's path comes from a temporary that is gone
    // after the table is built.
    std::string address;
  } const cases[] = {
      {"Forum", &Forum, site::kForumPage},
      {"RequestAFeature", &RequestAFeature, site::kRequestFeaturePage},
      {"ReferAZorvik", &ReferAZorvik, site::kReferFriendPage},
      {"HelpFile", &HelpFile, HelpPage().string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each command, so the single address expected below can only come from this one.
    opened.clear();
    c.command();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], c.address);
  }
}

TEST_F(WebPagesTest, TheInstructionsPageShipsBesideTheProgramAndIsForUsers) {
  ASSERT_TRUE(fs::is_regular_file(HelpPage()));
  std::FILE* file = std::fopen(HelpPage().string().c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // Room for 65536 bytes, cut down to what fread returned. Topics beyond that point of a longer
  // page would not be found.
  std::string page(1 << 16, '\0');
  page.resize(std::fread(&page[0], 1, page.size(), file));
  std::fclose(file);
  for (const char* topic : {"AutoPlay", "Show Hint", "Play Hint", "Collapse", "Play Speed", "Play Time",
                            "Minimize to tray", "notification area", "three seconds", "Statistics", "Quillon.ini",
                            "Bug Reports"})
    EXPECT_NE(page.find(topic), std::string::npos) << topic;
}

TEST_F(WebPagesTest, AMissingInstructionsPageIsReportedNotOpened) {
  const fs::path page = HelpPage();
  const fs::path aside = page.string() + ".aside";
  // The real page is moved away, not deleted, because other tests in this program need it.
  fs::rename(page, aside);
  std::string message;
  {
    // The message box blocks the test thread inside HelpFile, so the driver has to read and close
    // it.
    DriverThread driver([&] {
      if (HWND box = WaitForMessageBox("Instructions")) {
        message = StaticTexts(box);
        PostButtonClick(box, IDOK);
      }
    });
    HelpFile();
  }
  // The page goes back before the checks, so a failing one cannot leave it under the other name.
  fs::rename(aside, page);
  EXPECT_TRUE(opened.empty());
  EXPECT_NE(message.find(page.string()), std::string::npos) << message;
}

TEST_F(WebPagesTest, TheOpenerCanBeSwappedAndRestored) {
  // The call returns the opener it replaces, here the one from SetUp.
  EXPECT_EQ(SetPageOpener(nullptr), &Record);
  // Returns the opener that nullptr had put in place, and sets Record again. This must come before
  // the OpenPage calls, which would otherwise reach the shell opener.
  EXPECT_NE(SetPageOpener(&Record), &Record) << "nullptr puts the shell opener back";
  OpenPage("");
  OpenPage(nullptr);
  EXPECT_TRUE(opened.empty()) << "an empty address opens nothing";
}

TEST(SiteAddresses, PagesLieOnTheirSitesOverHttps) {
  // rfind with position 0 looks only at the start of the text, so a result of 0 means that the
  // address begins with this prefix.
  for (const char* room : {site::kRoomTab20s, site::kRoomTab30s, site::kRoomTab40s, site::kRoomTab50,
                           site::kRoomTabTeens, site::kRoomPemmer})
    EXPECT_EQ(std::string(room).rfind(std::string(site::kGameSite) + "/games/", 0), 0u) << room;
  for (const char* page : {site::kContactSupportPage, site::kForumPage, site::kRequestFeaturePage,
                           site::kReferFriendPage})
    EXPECT_EQ(std::string(page).rfind(std::string(site::kMakerSite) + "/", 0), 0u) << page;
  EXPECT_EQ(std::string(site::kContactSupportPage), std::string(site::kMakerSite) + "/contact-support.php");
  EXPECT_EQ(std::string(site::kRoomTab20s), std::string(site::kGameSite) + "/games/quack?tab=20s");
  // The pages above begin with these two site addresses, so checking the scheme here covers them
  // as well.
  EXPECT_EQ(std::string(site::kGameSite).rfind("https://", 0), 0u);
  EXPECT_EQ(std::string(site::kMakerSite).rfind("https://", 0), 0u);
}

}  // namespace
