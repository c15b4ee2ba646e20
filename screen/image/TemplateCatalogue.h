// Every template picture the screen reader searches for, by name: its
// resource id, the colour tolerance and fuzzy share it is searched with, the
// area it is searched in and what it shows. The readers use the names and
// take tolerance and share from here; the simulator and the template cutter
// take the same entries, so a template cut or placed for a test is searched
// the way the program searches it.
#pragma once

namespace template_id {

// The card table.
constexpr int kTableGear = 157;  // the table's anchor
// A hover look has an id and a row of its own, so a search for the plain id does not cover it.
constexpr int kTableGearHover = 216;
constexpr int kTableEmblem = 217;  // confirms the anchor
constexpr int kHomeIcon = 988;
constexpr int kColumnTop = 176;
constexpr int kFirstPowerUp = 202;
constexpr int kFirstPowerUpHover = 203;
constexpr int kSecondPowerUp = 210;
constexpr int kSecondPowerUpHover = 211;
constexpr int kGiveUp = 195;
// Hover ids keep no fixed distance from the plain id: 195 + 1 is 196, kRedealMark, while this look
// is 201. Use the names, not arithmetic.
constexpr int kGiveUpHover = 201;
constexpr int kGoldMark = 190;
// This mark and its hover look have the widest tolerance of the table, 105: a template channel of
// 128 takes 23 to 233.
constexpr int kRedealMark = 196;
constexpr int kRedealMarkHover = 197;
constexpr int kGoldBar = 193;
constexpr int kWonButton = 198;
constexpr int kWonButtonHover = 209;
constexpr int kEndButton = 998;
constexpr int kEndButtonHover = 997;
constexpr int kEndButtonPressed = 996;

// The dialogs of screen modes 2-7: a badge (the anchor) and a blue button.
constexpr int kDialog2Badge = 234;
// The digit in a dialog's name is not always its element number: dialogs 2 and 3 use elements 2
// and 3, but dialogs 5, 6 and 7 use elements 4, 5 and 6.
constexpr int kDialog2Button = 235;
constexpr int kDialog2ButtonHover = 236;
constexpr int kDialog3Badge = 230;
constexpr int kDialog3Button = 231;
constexpr int kDialog3ButtonHover = 232;
// Dialog 4 has a badge but no button id, so a loop over the dialogs cannot expect a button for
// each badge.
constexpr int kDialog4Badge = 229;
constexpr int kDialog5Badge = 226;
constexpr int kDialog5Button = 227;
constexpr int kDialog5ButtonHover = 228;
constexpr int kDialog6Badge = 223;
constexpr int kDialog6Button = 224;
constexpr int kDialog6ButtonHover = 225;
// Dialogs 2, 3 and 7 search their badge with tolerance 45, dialogs 4, 5 and 6 with 25, so look it
// up by id.
constexpr int kDialog7Badge = 220;
constexpr int kDialog7Button = 221;
constexpr int kDialog7ButtonHover = 222;

// The notice (screen mode 1).
constexpr int kNoticeBell = 985;
// Both looks have the largest share of the table, 20: of 400 template pixels 80 may fail, and the
// 81st rejects the place.
constexpr int kNoticeButton = 987;
constexpr int kNoticeButtonHover = 986;

// The reward screen (screen mode 8): four pictures, two bars, one line.
constexpr int kRewardPicture1 = 989;
constexpr int kRewardPicture2 = 990;
constexpr int kRewardPicture3 = 982;
constexpr int kRewardPicture4 = 983;
constexpr int kRewardBar1 = 991;
constexpr int kRewardBar2 = 992;
constexpr int kRewardLine = 981;

// The choice screen.
constexpr int kChoiceBadge = 237;
constexpr int kChoiceBadgeHover = 238;
// The marker and its two blobs are separate pictures with equal settings in three rows; changing
// one row leaves the others as they are.
constexpr int kChoiceMarker = 233;
constexpr int kChoiceMarkerFirstBlob = 207;
constexpr int kChoiceMarkerSecondBlob = 208;

// Parts of screens the game never shows.
constexpr int kPaleBlueStrip = 172;
constexpr int kPaleBlueStrip2 = 175;
constexpr int kYellowButtonLeft = 173;
constexpr int kYellowButtonSecond = 174;
constexpr int kYellowButtonBlock = 995;
constexpr int kSmallSquareMark = 215;
constexpr int kThinBar = 204;
constexpr int kThinBar2 = 205;
constexpr int kSmallMark = 192;
constexpr int kSmallRoundMark = 199;
constexpr int kSmallRoundMark2 = 200;

// Pips, three pictures a suit.
constexpr int kSpadesPip1 = 177;
// The pictures of a suit do not have neighbouring ids: spades are 177, 184 and 186, and 178 is
// already a diamonds pip.
constexpr int kSpadesPip2 = 184;
constexpr int kSpadesPip3 = 186;
constexpr int kDiamondsPip1 = 178;
constexpr int kDiamondsPip2 = 183;
constexpr int kDiamondsPip3 = 187;
constexpr int kClubsPip1 = 179;
constexpr int kClubsPip2 = 181;
constexpr int kClubsPip3 = 185;
constexpr int kHeartsPip1 = 180;
constexpr int kHeartsPip2 = 182;
// The pip ids fill 177 to 188 without a gap, so a range test can tell a pip from the other
// templates, but not its suit.
constexpr int kHeartsPip3 = 188;

}  // namespace template_id

// The rows fill this aggregate by position, so field order is part of the table's format. Swapping
// tolerance and fuzzyPercent in a row would still compile, as both are int.
struct TemplateInfo {
  int id;
  // With 25, a template channel of 100 accepts 75 to 125 and one of 240 accepts 215 to 255. For
  // palette images SearchTemplate replaces it, and the allowance, with 0.
  int tolerance;     // MatchTolerance of its search
  // FuzzyAllowance turns the share into a pixel count and drops the fraction: 10 percent of 11 by
  // 5 pixels is 5.5, so 5 may fail, and of 9 pixels it is 0, an exact search. A pixel counts once,
  // however many of its channels are out of tolerance.
  int fuzzyPercent;  // share of pixels that may differ; 0: exact search
  // A description in words; it holds no coordinates from which a rectangle could be computed.
  const char* area;  // where it is searched
  const char* what;  // what it shows
};

namespace template_catalogue_detail {
using namespace template_id;
// Being inline, this is one array for the whole program, so entry pointers taken in different
// source files compare equal and stay valid for the whole run. Ids must stay unique: with a
// repeated id, FindTemplateInfo would return the first row and hide the later one. A constant
// added above needs a row here too, or the lookups give it tolerance 0 and share 0.
inline constexpr TemplateInfo kEntries[] = {
    {kTableGear, 25, 10, "the locator's lower-left areas", "the gear button at the table's lower left (the table's anchor)"},
    {kTableGearHover, 25, 10, "the locator's lower-left areas", "the gear button under the pointer"},
    {kTableEmblem, 25, 10, "above the gear button", "the game's emblem above the table (confirms the anchor)"},
    {kHomeIcon, 45, 15, "the window's right edge", "the home icon at the page's right edge"},
    {kColumnTop, 40, 0, "above each column", "the top edge of a column's first face-up card"},
    {kFirstPowerUp, 65, 0, "element 16", "left edge of the first power-up button"},
    {kFirstPowerUpHover, 65, 0, "element 16", "left edge of the first power-up button under the pointer"},
    {kSecondPowerUp, 65, 0, "element 17", "left edge of the second power-up button"},
    {kSecondPowerUpHover, 65, 0, "element 17", "left edge of the second power-up button under the pointer"},
    {kGiveUp, 25, 0, "element 15", "a strip of the give-up button"},
    {kGiveUpHover, 25, 0, "element 15", "a strip of the give-up button under the pointer"},
    {kGoldMark, 45, 0, "element 19", "the gold mark over a column with face-down cards"},
    {kRedealMark, 105, 10, "element 20", "the redeal mark on the empty stock"},
    {kRedealMarkHover, 105, 10, "element 20", "the redeal mark under the pointer"},
    {kGoldBar, 25, 0, "element 23", "the gold bar beside the stock"},
    {kWonButton, 65, 0, "element 11", "left edge of the green won banner's button"},
    {kWonButtonHover, 65, 0, "element 11", "left edge of the green won banner's button under the pointer"},
    {kEndButton, 35, 0, "element 14", "left edge of the yellow end-of-game button"},
    {kEndButtonHover, 35, 0, "element 14", "left edge of the yellow end-of-game button under the pointer"},
    {kEndButtonPressed, 35, 0, "element 14", "left edge of the yellow end-of-game button, pressed look"},
    {kDialog2Badge, 45, 0, "the locator's areas", "the dialog's badge (its anchor)"},
    {kDialog2Button, 25, 0, "element 2", "top-left corner of the dialog's blue button"},
    {kDialog2ButtonHover, 25, 0, "element 2", "top-left corner of the dialog's blue button under the pointer"},
    {kDialog3Badge, 45, 0, "the locator's areas", "the dialog's badge (its anchor)"},
    {kDialog3Button, 25, 0, "element 3", "top-left corner of the dialog's blue button"},
    {kDialog3ButtonHover, 25, 0, "element 3", "top-left corner of the dialog's blue button under the pointer"},
    {kDialog4Badge, 25, 0, "the locator's areas", "the dialog's badge (its anchor)"},
    {kDialog5Badge, 25, 0, "the locator's areas", "the dialog's badge (its anchor)"},
    {kDialog5Button, 25, 0, "element 4", "top-left corner of the dialog's blue button"},
    {kDialog5ButtonHover, 25, 0, "element 4", "top-left corner of the dialog's blue button under the pointer"},
    {kDialog6Badge, 25, 0, "the locator's areas", "the dialog's badge (its anchor)"},
    {kDialog6Button, 25, 0, "element 5", "top-left corner of the dialog's blue button"},
    {kDialog6ButtonHover, 25, 0, "element 5", "top-left corner of the dialog's blue button under the pointer"},
    {kDialog7Badge, 45, 0, "the locator's areas", "the dialog's badge (its anchor)"},
    {kDialog7Button, 25, 0, "element 6", "top-left corner of the dialog's blue button"},
    {kDialog7ButtonHover, 25, 0, "element 6", "top-left corner of the dialog's blue button under the pointer"},
    {kNoticeBell, 35, 15, "the locator's upper-right areas", "the notice's bell (the notice's anchor)"},
    {kNoticeButton, 55, 20, "element 1", "left part of the notice's wide blue button"},
    {kNoticeButtonHover, 55, 20, "element 1", "left part of the notice's wide blue button under the pointer"},
    {kRewardPicture1, 70, 10, "the locator's upper-right areas", "the reward screen's picture (its anchor; one of four)"},
    {kRewardPicture2, 70, 15, "the locator's upper-right areas", "the reward screen's picture (its anchor; one of four)"},
    {kRewardPicture3, 70, 10, "the locator's upper-right areas", "the reward screen's picture (its anchor; one of four)"},
    {kRewardPicture4, 70, 10, "the locator's upper-right areas", "the reward screen's picture (its anchor; one of four)"},
    {kRewardBar1, 55, 15, "element 7", "the reward screen's wide blue bar (first picture)"},
    {kRewardBar2, 55, 15, "element 7", "the reward screen's wide blue bar (second picture)"},
    {kRewardLine, 55, 15, "below the reward picture", "the reward screen's long blue line (layout without the home icon)"},
    {kChoiceBadge, 25, 0, "the locator's areas", "the choice screen's badge (its anchor)"},
    {kChoiceBadgeHover, 25, 0, "the locator's areas", "the choice screen's badge under the pointer"},
    {kChoiceMarker, 65, 0, "the choice screen's markers", "a marker on the choice screen"},
    {kChoiceMarkerFirstBlob, 65, 0, "the choice screen's markers", "a marker on the choice screen, first blob"},
    {kChoiceMarkerSecondBlob, 65, 0, "the choice screen's markers", "a marker on the choice screen, second blob"},
    {kPaleBlueStrip, 25, 0, "element 0", "pale blue strip"},
    {kPaleBlueStrip2, 25, 0, "element 0", "second pale blue strip"},
    {kYellowButtonLeft, 25, 0, "element 13", "left slice of a yellow button"},
    {kYellowButtonSecond, 25, 0, "element 13", "second slice of that yellow button"},
    {kYellowButtonBlock, 25, 0, "element 8", "yellow button block"},
    {kSmallSquareMark, 55, 0, "element 9", "small square mark"},
    {kThinBar, 25, 0, "element 10", "thin bar"},
    {kThinBar2, 25, 0, "element 10", "second thin bar"},
    {kSmallMark, 25, 0, "element 12", "small mark"},
    {kSmallRoundMark, 25, 0, "element 21", "small round mark"},
    {kSmallRoundMark2, 25, 0, "element 21", "second small round mark"},
    {kSpadesPip1, 25, 0, "a card's pips", "a spades pip"},
    {kSpadesPip2, 25, 0, "a card's pips", "a spades pip"},
    {kSpadesPip3, 25, 0, "a card's pips", "a spades pip"},
    {kDiamondsPip1, 25, 0, "a card's pips", "a diamonds pip"},
    {kDiamondsPip2, 25, 0, "a card's pips", "a diamonds pip"},
    {kDiamondsPip3, 25, 0, "a card's pips", "a diamonds pip"},
    {kClubsPip1, 25, 0, "a card's pips", "a clubs pip"},
    {kClubsPip2, 25, 0, "a card's pips", "a clubs pip"},
    {kClubsPip3, 25, 0, "a card's pips", "a clubs pip"},
    {kHeartsPip1, 25, 0, "a card's pips", "a hearts pip"},
    {kHeartsPip2, 25, 0, "a card's pips", "a hearts pip"},
    {kHeartsPip3, 25, 0, "a card's pips", "a hearts pip"},
};
}  // namespace template_catalogue_detail

// Every entry, one per id.
constexpr const TemplateInfo* TemplateCatalogueBegin() { return template_catalogue_detail::kEntries; }
// The count comes from sizeof, so a new row needs no other edit. The result points one past the
// last row and must not be dereferenced.
constexpr const TemplateInfo* TemplateCatalogueEnd() {
  return template_catalogue_detail::kEntries +
         sizeof template_catalogue_detail::kEntries / sizeof template_catalogue_detail::kEntries[0];
}

// The entry of id; nullptr for an id that is no template.
constexpr const TemplateInfo* FindTemplateInfo(int id) {
  // A linear scan that can also run at compile time for a constant id; 988 stops at the fourth
  // row. The whole int is compared, unlike the 16-bit key of RememberedSearch, so 65536 + 157
  // finds nothing.
  for (const TemplateInfo* e = TemplateCatalogueBegin(); e != TemplateCatalogueEnd(); ++e)
    if (e->id == id) return e;
  return nullptr;
}

// The tolerance and fuzzy share of id's search (0 and 0 for an unknown id).
constexpr int TemplateTolerance(int id) {
  // No row has tolerance 0, so a 0 from here means that the id is unknown; 988 gives 45.
  const TemplateInfo* e = FindTemplateInfo(id);
  return e ? e->tolerance : 0;
}
// Here 0 has two meanings: an exact search, as for kColumnTop, or an unknown id. FindTemplateInfo
// tells them apart.
constexpr int TemplateFuzzyPercent(int id) {
  const TemplateInfo* e = FindTemplateInfo(id);
  return e ? e->fuzzyPercent : 0;
}
