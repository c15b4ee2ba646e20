// Shows the skinned main window with sample texts and writes its client area,
// as it is on the screen, to a 24-bit BMP file.
//   ui_screenshot <output.bmp>
#include <windows.h>

#include <cstdio>

#include "CSkinDialog.h"
#include "GdiOwners.h"
#include "InterfaceResources.h"
#include "PixelImage.h"

namespace {

const UINT kPreviewTemplate = 9300;
const UINT kTakeShot = WM_APP + 1;

bool WriteBmp(const PixelImage& image, const char* path) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  // BMP rows are padded to a multiple of 4 bytes: 227 pixels of 3 bytes make 681, stored as 684.
  const int stride = PixelImage::StrideFor(image.Width());
  BITMAPFILEHEADER header{};
  BITMAPINFOHEADER info{};
  header.bfType = 0x4D42;
  header.bfOffBits = sizeof(header) + sizeof(info);
  header.bfSize = header.bfOffBits + static_cast<DWORD>(stride * image.Height());
  info.biSize = sizeof(info);
  info.biWidth = image.Width();
  info.biHeight = image.Height();  // bottom-up rows
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biSizeImage = static_cast<DWORD>(stride * image.Height());
  bool ok = std::fwrite(&header, sizeof(header), 1, file) == 1 && std::fwrite(&info, sizeof(info), 1, file) == 1;
  // A positive biHeight means that the bottom row comes first in the file, so the rows are written
  // from the last to the first. The first failed write ends the loop.
  for (int y = image.Height() - 1; ok && y >= 0; --y)
    ok = std::fwrite(image.Row(y), static_cast<size_t>(stride), 1, file) == 1;
  // fclose is called first so that the file is closed even after a failed write; it can also
  // report buffered data that did not reach the disk.
  return std::fclose(file) == 0 && ok;
}

class PreviewDialog : public CSkinDialog {
 public:
  // Only the pointer is kept, so the path must outlive the dialog; main passes argv, which does.
  explicit PreviewDialog(const char* path) : CSkinDialog(kPreviewTemplate, IDB_SKIN), path_(path) {
    MapMessage(kTakeShot, [this](WPARAM, LPARAM) {
      TakeShot();
      return 0;
    });
  }

  BOOL OnInitDialog() override {
    CSkinDialog::OnInitDialog();
    // The picture is copied from the screen, so the window has to be visible and in front of
    // others.
    SetWindowPos(HWND_TOP, 40, 40, 227, 328, SWP_SHOWWINDOW);
    const struct { UINT id; int x, y; } places[] = {{1004, 10, 236}, {1005, 10, 267}, {1003, 115, 236}, {1006, 115, 267}};
    for (const auto& p : places) ::MoveWindow(GetDlgItem(static_cast<int>(p.id)), p.x, p.y, 100, 30, TRUE);
    SetSkinText(0, "Monitoring game...");
    SetSkinText(1, "00:12:47");
    SetSkinText(2, "Games: 3");
    SetSkinText(5, "Won: 2");
    // Posted, not called directly, so the shot is taken from the message loop after OnInitDialog
    // has returned.
    PostMessage(kTakeShot);
    return TRUE;
  }

  bool ok = false;

 private:
  // Alternates pumping and sleeping for 20 rounds of 20 ms, about 400 ms in all, before copying
  // the client area.
  void TakeShot() {
    // Let every pending paint reach the screen first.
    for (int round = 0; round < 20; ++round) {
      MSG msg;
      while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
      ::Sleep(20);
    }
    RECT client{};
    GetClientRect(&client);
    // The client area's corner in screen coordinates is the source point for the copy from the
    // screen.
    POINT origin{0, 0};
    ClientToScreen(&origin);
    gdi::WindowDc screen(nullptr);
    gdi::MemoryDc memory(::CreateCompatibleDC(screen.Get()));
    // Made compatible with the screen, not with the memory DC: a new memory DC holds a monochrome
    // bitmap, and the shot would lose its colours.
    gdi::Bitmap shot(::CreateCompatibleBitmap(screen.Get(), client.right, client.bottom));
    {
      // The inner scope ends the selection before FromBitmap reads the bitmap, as GDI expects for
      // reading a bitmap's bits.
      gdi::SelectGuard select(memory.Get(), shot.Get());
      ::BitBlt(memory.Get(), 0, 0, client.right, client.bottom, screen.Get(), origin.x, origin.y, SRCCOPY);
    }
    ok = WriteBmp(PixelImage::FromBitmap(shot.Get()), path_);
    EndDialog(IDOK);
  }

  const char* path_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ui_screenshot <output.bmp>\n");
    return 2;
  }
  PreviewDialog dialog(argv[1]);
  // TakeShot closes with IDOK even when writing failed, so ok must be tested as well.
  if (dialog.DoModal() != IDOK || !dialog.ok) {
    std::fprintf(stderr, "ui_screenshot: could not show or capture the window\n");
    return 1;
  }
  std::printf("wrote %s\n", argv[1]);
  return 0;
}
