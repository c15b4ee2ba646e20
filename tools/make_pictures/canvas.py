"""A small RGB canvas with the few drawing operations the pictures need."""


def blend(a, b, t):
    """Colour a mixed with b; t = 0 gives a, t = 1 gives b."""
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [list(colour) for _ in range(width * height)]

    def get(self, x, y):
        return tuple(self.pixels[y * self.width + x])

    def set(self, x, y, colour):
        # Drawing past the edge is clipped, never wrapped.
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = list(colour)

    def fill_rect(self, l, t, r, b, colour):
        for y in range(t, b + 1):
            for x in range(l, r + 1):
                self.set(x, y, colour)

    def rect(self, l, t, r, b, colour):
        self.hline(l, r, t, colour)
        self.hline(l, r, b, colour)
        self.vline(l, t, b, colour)
        self.vline(r, t, b, colour)

    def hline(self, l, r, y, colour):
        for x in range(l, r + 1):
            self.set(x, y, colour)

    def vline(self, x, t, b, colour):
        for y in range(t, b + 1):
            self.set(x, y, colour)

    def gradient_v(self, l, t, r, b, top, bottom):
        span = max(1, b - t)
        for y in range(t, b + 1):
            colour = blend(top, bottom, (y - t) / span)
            self.hline(l, r, y, colour)

    @staticmethod
    def inside_rounded(x, y, l, t, r, b, radius):
        """Whether (x, y) lies in the rectangle with corners cut to radius."""
        if x < l or x > r or y < t or y > b:
            return False
        cx = l + radius if x < l + radius else (r - radius if x > r - radius else x)
        cy = t + radius if y < t + radius else (b - radius if y > b - radius else y)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + radius * 0.5

    def fill_rounded(self, l, t, r, b, radius, colour):
        for y in range(t, b + 1):
            for x in range(l, r + 1):
                if self.inside_rounded(x, y, l, t, r, b, radius):
                    self.set(x, y, colour)
