// Removed once the helpers land.
