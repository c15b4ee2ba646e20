/*
 * Holds the one count that the GDI owners raise and lower.
 */
#include "GdiOwners.h"

namespace gdi {
namespace detail {
std::atomic<long> liveObjects{0};
}
long LiveObjects() { return detail::liveObjects.load(); }
}  // namespace gdi
