// Every web address the program opens or shows, in one place: the game
// site's room pages, the maker's site and its pages. Change a host here and
// the menus, the About box and the support library follow.
#pragma once

// The hosts, as literal macros so the page addresses below are built from
// them at compile time.
#define VZ_GAME_SITE "https://www.pemmer-games.example"
#define VZ_MAKER_SITE "https://www.vantrel.example"

namespace site {

// The game site (the rooms where the game is played).
inline constexpr char kGameSite[] = VZ_GAME_SITE;
inline constexpr char kRoomTab20s[] = VZ_GAME_SITE "/games/quack?tab=20s";
inline constexpr char kRoomTab30s[] = VZ_GAME_SITE "/games/quack?tab=30s";
inline constexpr char kRoomTab40s[] = VZ_GAME_SITE "/games/quack?tab=40s";
inline constexpr char kRoomTab50[] = VZ_GAME_SITE "/games/quack?tab=50";
inline constexpr char kRoomTabTeens[] = VZ_GAME_SITE "/games/quack?tab=teens";
inline constexpr char kRoomPemmer[] = VZ_GAME_SITE "/games/ostrand";

// The maker's site: the address opened and the one shown in the About box,
// the support address shown there and the pages the support commands open.
inline constexpr char kMakerSite[] = VZ_MAKER_SITE;
inline constexpr char kMakerSiteShown[] = "www.vantrel.example";
inline constexpr char kSupportEmailShown[] = "support@vantrel.example";
inline constexpr char kContactSupportPage[] = VZ_MAKER_SITE "/contact-support.php";
inline constexpr char kForumPage[] = VZ_MAKER_SITE "/forum/";
inline constexpr char kRequestFeaturePage[] = VZ_MAKER_SITE "/request-a-feature.php";
inline constexpr char kReferFriendPage[] = VZ_MAKER_SITE "/refer-a-friend.php";

}  // namespace site
