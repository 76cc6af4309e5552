/*
 * Small value types for layout and drawing, with the arithmetic that joins them. A Rect is a Vec2
 * origin plus a Size, and its edges are computed on request, so moving the origin moves them all.
 * AffineTransform maps points, chains with other transforms through concat and is undone by
 * inverse. For boxes it maps the four corners of a size and lets boundsOfCorners wrap them.
 */
#pragma once
// Points, sizes, rectangles, colours and 2D affine transforms in design points
// (origin bottom-left, y up).

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    // Exact float comparison with no tolerance, so two results that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    float distance(const Vec2& o) const { return std::hypot(x - o.x, y - o.y); }
};

struct Size {
    float width = 0;
    float height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMidY() const { return origin.y + size.height / 2; }
    // All four edges count as inside, so two rectangles that share an edge both contain the points
    // on it. A negative width or height contains nothing, since the maximum then lies below the
    // minimum.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
};
// Defined outside the struct because a constexpr object needs a complete type, which Color3B is
// not within its own body.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};

// `base` as drawn under the colour `by` (each channel scaled by by / 255).
constexpr Color3B tinted(const Color3B& base, const Color3B& by) {
    // The product, at most 65025, is formed before the division, which rounds down: 200 under 128
    // is 25600 / 255 = 100. White leaves a colour unchanged and black turns it black.
    return Color3B(static_cast<uint8_t>(unsigned(base.r) * by.r / 255),
                   static_cast<uint8_t>(unsigned(base.g) * by.g / 255),
                   static_cast<uint8_t>(unsigned(base.b) * by.b / 255));
}

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct AffineTransform {
    // The defaults form the identity, which is why `{}` serves as one in identity and inverse.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this applied after `inner`: (this * inner)(p) = this(inner(p))
    AffineTransform concat(const AffineTransform& inner) const {
        AffineTransform r;
        r.a = a * inner.a + c * inner.b;
        r.b = b * inner.a + d * inner.b;
        r.c = a * inner.c + c * inner.d;
        r.d = b * inner.c + d * inner.d;
        // The inner translation passes through this transform's scale and rotation before tx is
        // added. With a = 2 and tx = 10 outside and an inner tx of 5, the result is 2 * 5 + 10 =
        // 20. Swapping the two transforms would give 10 + 5 = 15, so the order matters.
        r.tx = a * inner.tx + c * inner.ty + tx;
        r.ty = b * inner.tx + d * inner.ty + ty;
        return r;
    }
    AffineTransform inverse() const {
        float det = a * d - b * c;
        // A transform that flattens the plane, such as a scale of 0, has no inverse; the identity
        // is returned, and the caller gets no other sign of it.
        if (det == 0)
            return {};
        AffineTransform r;
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        // Undoes the translation in the inverted axes: for a = d = 2, tx = 10 and the rest 0, det
        // is 4, a becomes 0.5 and tx becomes -20 / 4 = -5, so 22 maps back to 6.
        r.tx = (c * ty - d * tx) / det;
        r.ty = (b * tx - a * ty) / det;
        return r;
    }
    // The axis-aligned box around the rectangle (0, 0, size) taken through this transform.
    Rect boundsOf(const Size& size) const;
};

// The axis-aligned box around four corners.
inline Rect boundsOfCorners(const Vec2 (&corners)[4]) {
    // Starts from a real corner, not from zero, so a box away from the origin is not stretched to
    // reach it.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

inline Rect AffineTransform::boundsOf(const Size& size) const {
    // All four corners are needed because a rotation can make any of them the extreme one. A 4 by
    // 2 size turned by 90 degrees (a = 0, b = 1, c = -1, d = 0) gives the box from (-2, 0) with
    // size 2 by 4.
    const Vec2 corners[4] = {apply({0, 0}), apply({size.width, 0}), apply({size.width, size.height}),
                             apply({0, size.height})};
    return boundsOfCorners(corners);
}

}  // namespace engine
