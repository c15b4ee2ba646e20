#include "CaptureHolder.h"

DibRows CaptureHolder::KeepSection(int width, int height, bool* made) {
  if (made) *made = false;
  if (isSection_ && rows_.width == width && rows_.height == height) return rows_;
  Adopt(MakeTopDownDib(width, height, CapturePixelBits));
  const DibRows rows = TopDownDibRows(held_);
  if (rows.Empty()) {
    Adopt(nullptr);
    return DibRows();
  }
  ++sectionsMade_;
  isSection_ = true;
  rows_ = rows;
  if (made) *made = true;
  return rows_;
}

void CaptureHolder::Adopt(HBITMAP bitmap) {
  if (held_ && held_ != bitmap) ::DeleteObject(held_);
  held_ = bitmap;
  isSection_ = false;
  rows_ = DibRows();
}

HBITMAP CaptureHolder::Release() {
  const HBITMAP bitmap = held_;
  held_ = nullptr;
  isSection_ = false;
  rows_ = DibRows();
  return bitmap;
}

bool CopyScreenIntoHolder(CaptureHolder& holder, int left, int top, int right, int bottom) {
  int width = 0, height = 0;
  if (!CaptureSize(left, top, right, bottom, &width, &height)) {
    holder.Adopt(nullptr);
    return false;
  }
  if (holder.KeepSection(width, height).Empty()) return false;
  return CopyScreenInto(holder.Held(), left, top, right, bottom);
}
