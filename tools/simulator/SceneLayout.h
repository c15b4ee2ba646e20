// Boxes of everything the simulated game draws, in page pixels. The
// renderers draw into them, the session hit-tests clicks against them and the
// cutting tool cuts its pictures from them.
#pragma once

#include "SceneState.h"
#include "SimGeometry.h"

namespace sim {

// Card table.
Box GearBox();        // 24 x 24, centred on the anchor
Box EmblemBox();      // 20 x 14 at the top of the table
Box HeaderBox();      // the band with the score and the power-ups
Pt ScorePosition();   // top-left of the score digits
Box StockBox();
Box RedealMarkBox();  // 11 x 11 in the empty stock slot
Box WasteBox(int slot);  // slot 0..2, left to right
Box FoundationBox(int j);
int ColumnLeft(int i);
// Card k (0 = top of the column) of a column, given the whole column.
Box ColumnCardBox(const std::vector<SimCard>& column, int i, int k);
// Over the front card of a column whose front card lies face down.
Box GoldMarkBox(const std::vector<SimCard>& column, int i);
Box GoldBarBox();
Box PowerUpBox(int which);  // 0: the small one on the left, 1: the one at the top
Box WonBannerBox();
Box EndButtonBox();
Box GiveUpBox();  // the light-blue button at the bottom right
Box HomeIconBox();

// Dialog screens, modes 2..7.
Pt DialogAnchor(int mode);
Box DialogBadgeBox(int mode);  // 24 x 16, centred on the anchor
Box DialogButtonBox(int mode);
Box DialogPanelBox(int mode);

// Notice screen, mode 1.
Box NoticeBellBox();  // 26 x 20, centred on the anchor
Box NoticeButtonBox();
Box NoticePatchBox();  // the light-blue patch of variant 1

// Reward screen, mode 8.
Box RewardArtBox();  // 28 x 22, centred on the anchor
Box RewardBarBox(bool homeIcon, int variant);
Box RewardButtonBox(bool homeIcon);

// Choice screen, mode 10.
Box ChoiceBadgeBox();  // 24 x 16, centred on the anchor
Box ChoiceMarkerBox(int k, bool blobs);

}  // namespace sim
