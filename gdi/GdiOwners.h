// Owners for GDI handles: one handle per owner, never copied, moved freely.
// Every owner counts itself while it holds a handle, so tests can check that
// a piece of code released everything it made (GetGuiResources is not usable
// under Wine).
#pragma once

#include <windows.h>

#include <atomic>
#include <utility>

namespace gdi {

// Number of GDI handles currently held by owners of this file.
long LiveObjects();

namespace detail {
extern std::atomic<long> liveObjects;

struct DeleteGdiObject {
  static void Release(HGDIOBJ h) { ::DeleteObject(h); }
};
struct DeleteMemoryDc {
  static void Release(HDC h) { ::DeleteDC(h); }
};
}  // namespace detail

// Owns a handle and releases it with Policy::Release.
template <typename Handle, typename Policy>
class Owner {
 public:
  Owner() = default;
  explicit Owner(Handle h) { Reset(h); }
  ~Owner() { Reset(); }

  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  Owner(Owner&& other) noexcept { Reset(other.Release()); }
  Owner& operator=(Owner&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  // Takes ownership of h (NULL allowed), releasing what was held.
  void Reset(Handle h = nullptr) {
    if (h == handle_) return;
    if (handle_) {
      Policy::Release(handle_);
      --detail::liveObjects;
    }
    handle_ = h;
    if (handle_) ++detail::liveObjects;
  }

  // Gives the handle up to the caller, who then releases it.
  Handle Release() {
    Handle h = handle_;
    if (h) --detail::liveObjects;
    handle_ = nullptr;
    return h;
  }

 private:
  Handle handle_ = nullptr;
};

// Lets a function that hands out a new handle through a pointer put it
// straight into an owner, so the handle is never held bare:
//   CaptureRect(window, left, top, right, bottom, gdi::Out(picture));
// The owner takes what the function stored (NULL included) when the call's
// full expression ends, and only then releases what it held. The function
// is handed a slot of its own that starts out NULL, so the same owner may be
// passed in and out: the input stays alive for the whole call, and a function
// that deletes a source found in its out slot never finds it there.
template <typename Handle, typename Policy>
class OutSlot {
 public:
  explicit OutSlot(Owner<Handle, Policy>& owner) : owner_(owner) {}
  ~OutSlot() { owner_.Reset(handle_); }
  OutSlot(const OutSlot&) = delete;
  OutSlot& operator=(const OutSlot&) = delete;

  operator Handle*() { return &handle_; }

 private:
  Owner<Handle, Policy>& owner_;
  Handle handle_ = nullptr;
};

template <typename Handle, typename Policy>
OutSlot<Handle, Policy> Out(Owner<Handle, Policy>& owner) {
  return OutSlot<Handle, Policy>(owner);
}

using Bitmap = Owner<HBITMAP, detail::DeleteGdiObject>;
using Pen = Owner<HPEN, detail::DeleteGdiObject>;
using Font = Owner<HFONT, detail::DeleteGdiObject>;
using Brush = Owner<HBRUSH, detail::DeleteGdiObject>;
using Region = Owner<HRGN, detail::DeleteGdiObject>;
using MemoryDc = Owner<HDC, detail::DeleteMemoryDc>;

// A DC taken with GetDC/GetWindowDC and given back with ReleaseDC.
class WindowDc {
 public:
  explicit WindowDc(HWND window, bool wholeWindow = false)
      : window_(window), dc_(wholeWindow ? ::GetWindowDC(window) : ::GetDC(window)) {
    if (dc_) ++detail::liveObjects;
  }
  ~WindowDc() {
    if (dc_) {
      ::ReleaseDC(window_, dc_);
      --detail::liveObjects;
    }
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// Selects an object into a DC for one scope and puts the previous one back.
class SelectGuard {
 public:
  SelectGuard(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
  ~SelectGuard() {
    if (previous_ && previous_ != HGDI_ERROR) ::SelectObject(dc_, previous_);
  }
  SelectGuard(const SelectGuard&) = delete;
  SelectGuard& operator=(const SelectGuard&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace gdi
