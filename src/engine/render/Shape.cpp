/*
 * Records figures in the node's space and turns them into triangles anew at each draw, because the
 * number of corners and the width of the soft edge depend on the scale of the moment. Figure::draw
 * measures that scale, drops what the canvas doesn't show, and has the helpers fill a mesh with a
 * figure centred at the origin. Smoothness comes from the geometry: a band one pixel wide runs
 * from the full tint to an empty one. Figures are drawn in the order in which they were added.
 */
#include "engine/render/Shape.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

#include <array>
#include <numbers>
#include <span>

namespace engine {
namespace {

/// One of a figure's concentric outlines. The colour fades from each to the next, which smooths an edge when they lie
/// a pixel apart.
struct Contour {
    Vec2 radius;
    Tint tint;
};

constexpr std::array<Vec2, 4> kSquare{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

/// A unit circle with enough corners to stray under a tenth of a pixel from one of that radius.
std::vector<Vec2> circle(float radiusInPixels) {
    // A chord strays from its arc by about radius * pi² / (2 * count²), so the count grows with
    // the root of the radius: 100 pixels give 70 corners and a gap of about 0.1. Below some 3
    // pixels the floor of 12 takes over; beyond about 2645 the cap of 360 lets the gap grow.
    const int count = static_cast<int>(std::clamp(7 * std::sqrt(radiusInPixels), 12.f, 360.f));
    std::vector<Vec2> corners(count);
    for (int i = 0; i < count; ++i)
        corners[i] = Vec2::fromAngle(2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count));
    return corners;
}

// Scales a corner of a unit outline by the contour's half extent on each axis, so that one outline
// serves every contour of a figure.
Vertex vertexOn(const Contour& contour, Vec2 corner) {
    return {{corner.x * contour.radius.x, corner.y * contour.radius.y}, contour.tint};
}

// The outline must be convex and not empty, since its size minus one would wrap round. Two indices
// walk towards each other from its ends. For the square, corners 0 and 3 take 1, then 1 and 3 take
// 2, and nothing is left between them.
void addInside(Mesh& mesh, std::span<const Vec2> outline, const Contour& contour) {
    // A strip from side to side has fewer long, thin triangles than a fan.
    for (std::size_t low = 0, high = outline.size() - 1; low + 1 < high;) {
        const Vertex a = vertexOn(contour, outline[low]);
        const Vertex b = vertexOn(contour, outline[high]);
        // The end that has advanced less moves next, the low one on a tie. Both old corners are
        // copied above, before the index changes.
        const bool fromLow = low <= outline.size() - 1 - high;
        mesh.addTriangle(a, vertexOn(contour, outline[fromLow ? ++low : --high]), b);
    }
}

void addBand(Mesh& mesh, std::span<const Vec2> outline, const Contour& inner, const Contour& outer) {
    // Starting at the last corner closes the ring with the first quad.
    Vec2 previous = outline.back();
    for (const Vec2 corner : outline) {
        mesh.addQuad(vertexOn(inner, previous), vertexOn(outer, previous), vertexOn(outer, corner),
                     vertexOn(inner, corner));
        previous = corner;
    }
}

/// `blur` is the width of the edge on each axis. A figure smaller than that turns fainter in place of smaller.
void addSolid(Mesh& mesh, std::span<const Vec2> outline, Size size, Vec2 blur, Tint tint) {
    // With a blur of 1, a rect of 0.25 by 10 is built as 1 by 10 at a quarter of its tint: half
    // extents of 0 and 4.5 inside, 1 and 5.5 outside. Neither side of the size may be zero,
    // because without a blur it is also the divisor.
    const Vec2 solid{std::max(size.width, blur.x), std::max(size.height, blur.y)};
    const Contour inner{(solid - blur) / 2, tint * (size.width / solid.x * size.height / solid.y)};
    addInside(mesh, outline, inner);
    addBand(mesh, outline, inner, {(solid + blur) / 2, {}});
}

void addStroke(Mesh& mesh, std::span<const Vec2> outline, float radius, float thickness, float blur, Tint tint) {
    const auto contour = [&](float offset, Tint at) {
        return Contour{Vec2{1, 1} * std::max(radius + offset / 2, 0.f), at};
    };
    // Radius 10, thickness 4 and blur 1 give radii of 7.5, 8.5, 11.5 and 12.5, so the tint is half
    // faded at 8 and 12, the stroke's true edges. The thickness must not be below the blur, or the
    // middle two would change places. Radii stop at zero, which closes the hole of a ring with a
    // very wide stroke.
    const std::array contours{contour(-thickness - blur, {}), contour(blur - thickness, tint),
                              contour(thickness - blur, tint), contour(thickness + blur, {})};
    for (std::size_t i = 1; i < contours.size(); ++i)
        addBand(mesh, outline, contours[i - 1], contours[i]);
}

/// The outline of a bubble centred at the origin, anticlockwise, with the pointer's tip at `tipIndex`.
struct BubbleOutline {
    std::vector<Vec2> corners;
    std::size_t tipIndex = 0;
};

BubbleOutline bubbleOutline(Size size, float radius, Vec2 tip, float base, float pixelsPerUnit) {
    const Vec2 half{size.width / 2, size.height / 2};
    const bool onTop = tip.y > 0;
    // A base wider than the box would turn the limits of the clamp below the wrong way round.
    base = std::min(base, size.width);
    // In a box 100 wide with a base of 20, a tip at x = 70 puts the middle at 40 and the base from
    // 30 to 50. That leaves no room on the right, so the corner there becomes square.
    const float middle = std::clamp(tip.x, base / 2 - half.x, half.x - base / 2);
    const float left = middle - base / 2;
    const float right = middle + base / 2;

    // Anticlockwise from the bottom left: the corners' radii, each one kept clear of the pointer's base.
    radius = std::clamp(radius, 0.f, std::min(half.x, half.y));
    const float leftRoom = left + half.x;
    const float rightRoom = half.x - right;
    const std::array<float, 4> radii{
        onTop ? radius : std::min(radius, leftRoom), onTop ? radius : std::min(radius, rightRoom),
        onTop ? std::min(radius, rightRoom) : radius, onTop ? std::min(radius, leftRoom) : radius};
    const std::array<Vec2, 4> signs{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

    BubbleOutline outline;
    // Corners that coincide are merged, since an edge without length has no normal for
    // offsetOutline to work with.
    const auto add = [&outline](Vec2 corner) {
        if (outline.corners.empty() || (outline.corners.back() - corner).length() > 1e-4f)
            outline.corners.push_back(corner);
    };
    const auto addPointer = [&](float from, float to) {
        const float y = onTop ? half.y : -half.y;
        add({from, y});
        // The tip skips the distance check in add, so that tipIndex surely names a corner of its
        // own.
        outline.tipIndex = outline.corners.size();
        outline.corners.push_back(tip);
        add({to, y});
    };
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const float r = radii[corner];
        const Vec2 centre{signs[corner].x * (half.x - r), signs[corner].y * (half.y - r)};
        // A radius of 16 pixels gives 8 steps and so 9 points. A radius of zero gives one point,
        // the corner itself, and the divisor below is then raised to 1.
        const int steps = r > 0 ? static_cast<int>(std::clamp(2 * std::sqrt(r * pixelsPerUnit), 3.f, 90.f)) : 0;
        // A quarter turn, from the end of the edge before the corner to the start of the one after it.
        const float start = std::numbers::pi_v<float> * (1 + static_cast<float>(corner) / 2);
        for (int step = 0; step <= steps; ++step) {
            const float angle = start + std::numbers::pi_v<float> / 2 * static_cast<float>(step) /
                                            static_cast<float>(std::max(steps, 1));
            add(centre + Vec2::fromAngle(angle) * r);
        }
        // The walk crosses the bottom edge from left to right after the first corner, and the top
        // edge from right to left after the third, so the ends of the base swap.
        if (corner == 0 && !onTop)
            addPointer(left, right);
        if (corner == 2 && onTop)
            addPointer(right, left);
    }
    // The first and last corners are neighbours too, which add can't see. They meet when the
    // radius is half the height and the left side shrinks to a point.
    if ((outline.corners.back() - outline.corners.front()).length() <= 1e-4f)
        outline.corners.pop_back();
    return outline;
}

/// The outline moved outwards by `offset` on each axis (inwards where it is negative), with mitred corners.
std::vector<Vec2> offsetOutline(std::span<const Vec2> outline, Vec2 offset) {
    constexpr float kLongestMiter = 4;
    const auto normal = [](Vec2 from, Vec2 to) {
        const Vec2 along = (to - from).normalized();
        // This points outwards only because the outline runs anticlockwise: along the bottom edge,
        // (1, 0) becomes (0, -1).
        return Vec2{along.y, -along.x};
    };
    std::vector<Vec2> moved(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 previous = outline[(i + outline.size() - 1) % outline.size()];
        const Vec2 next = outline[(i + 1) % outline.size()];
        const Vec2 before = normal(previous, outline[i]);
        const Vec2 after = normal(outline[i], next);
        const Vec2 mitre = (before + after).normalized();
        const float cosine = mitre.x * before.x + mitre.y * before.y;
        // Dividing by the cosine moves both edges by the full offset: at a right angle it is 0.71
        // and the reach 1.41, so a box's corner moves by the offset on each axis. The limit keeps
        // a sharp pointer's tip from shooting far out.
        const float reach = cosine > 1 / kLongestMiter ? 1 / cosine : kLongestMiter;
        moved[i] = outline[i] + Vec2{mitre.x * offset.x, mitre.y * offset.y} * reach;
    }
    return moved;
}

// The outline is concave at the pointer's base, so addInside can't fill it, and it is offset
// instead of scaled, which would widen the edge with the distance from the middle.
void addBubbleShape(Mesh& mesh, const BubbleOutline& outline, Vec2 blur, Tint tint) {
    const std::vector<Vec2> inner = offsetOutline(outline.corners, blur * -0.5f);
    const std::vector<Vec2> outer = offsetOutline(outline.corners, blur * 0.5f);
    const std::size_t count = inner.size();
    const std::size_t tip = outline.tipIndex;
    const std::size_t before = (tip + count - 1) % count;
    const std::size_t after = (tip + 1) % count;

    // The box is convex, so a fan from its middle fills it; the pointer's triangle sits on the fan's edge across
    // its base, so nothing is covered twice.
    const Vertex middle{{0, 0}, tint};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        if (i == tip || next == tip)
            continue;
        mesh.addTriangle(middle, {inner[i], tint}, {inner[next], tint});
    }
    mesh.addTriangle(middle, {inner[before], tint}, {inner[after], tint});
    mesh.addTriangle({inner[before], tint}, {inner[tip], tint}, {inner[after], tint});

    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t previous = (i + count - 1) % count;
        mesh.addQuad({inner[previous], tint}, {outer[previous], {}}, {outer[i], {}}, {inner[i], tint});
    }
}

// The direction becomes the figure's x axis and must have length 1, or the figure would be scaled
// as well.
Transform placedAt(Vec2 centre, Vec2 direction = {1, 0}) {
    return {direction.x, direction.y, -direction.y, direction.x, centre.x, centre.y};
}

} // namespace

void Shape::addDot(Vec2 centre, float radius, Color color) {
    if (radius > 0)
        figures_.push_back({Figure::Kind::Dot, placedAt(centre), {2 * radius, 2 * radius}, 0, color});
}

void Shape::addRing(Vec2 centre, float radius, float thickness, Color color) {
    if (radius > 0)
        figures_.push_back({Figure::Kind::Ring, placedAt(centre), {2 * radius, 2 * radius}, thickness, color});
}

void Shape::addLine(Vec2 from, Vec2 to, float thickness, Color color) {
    const Vec2 along = to - from;
    // Equal ends have no direction to lie along. From (0, 0) to (3, 4), the line is centred at
    // (1.5, 2) with direction (0.6, 0.8) and width 5.
    if (from != to)
        figures_.push_back(
            {Figure::Kind::Line, placedAt((from + to) / 2, along.normalized()), {along.length(), 0}, thickness, color});
}

void Shape::addRect(const Rect& rect, Color color) {
    const Size size{std::abs(rect.width), std::abs(rect.height)};
    if (size.width > 0 && size.height > 0)
        figures_.push_back({Figure::Kind::Rect, placedAt(rect.centre()), size, 0, color});
}

void Shape::addBubble(const Rect& box, float radius, Vec2 tip, float base, Color color) {
    const Size size{std::abs(box.width), std::abs(box.height)};
    if (size.width > 0 && size.height > 0)
        figures_.push_back(
            {Figure::Kind::Bubble, placedAt(box.centre()), size, radius, color, tip - box.centre(), base});
}

void Shape::draw(Renderer& renderer, const DrawState& state) {
    for (const Figure& figure : figures_)
        figure.draw(renderer.canvas(), state.toWorld * figure.placement, state.color * figure.color);
}

void Shape::Figure::draw(Canvas& canvas, const Transform& toWorld, Color shownColor) const {
    // Such a transform flattens the figure to nothing and leaves no useful scale to divide by
    // below.
    if (toWorld.determinant() == 0)
        return;
    const Vec2 scale = canvas.pixelsPerUnit(toWorld);
    const Vec2 pixel{1 / scale.x, 1 / scale.y};
    // At least a pixel, which also keeps the contours of addStroke in order. For a bubble,
    // thickness is the corner radius, and this only makes the reach more generous.
    const float stroke = std::max(thickness, pixel.y);
    const Vec2 extent{std::max(size.width / 2, std::abs(tip.x)), std::max(size.height / 2, std::abs(tip.y))};
    const Vec2 reach = extent + pixel + Vec2{stroke, stroke};
    if (!canvas.shows({-reach.x, -reach.y, 2 * reach.x, 2 * reach.y}, toWorld, shownColor))
        return;

    // A stencil has no half-covered pixels.
    const bool smooth = !canvas.isTracingStencil();
    if (kind == Kind::Rect && !smooth) {
        canvas.fill({-size.width / 2, -size.height / 2, size.width, size.height}, toWorld, shownColor);
        return;
    }
    const Vec2 blur = smooth ? pixel : Vec2{};
    const Tint tint = Tint::of(shownColor);
    const float radius = size.width / 2;
    Mesh mesh(toWorld);
    switch (kind) {
    case Kind::Dot:
        // The larger scale decides, so that a circle stretched along one axis still gets enough
        // corners.
        addSolid(mesh, circle(radius * std::max(scale.x, scale.y)), size, blur, tint);
        break;
    case Kind::Ring:
        addStroke(mesh, circle(radius * std::max(scale.x, scale.y)), radius, stroke, blur.y, tint);
        break;
    case Kind::Line:
        addSolid(mesh, kSquare, {size.width, stroke}, blur, tint);
        break;
    case Kind::Rect:
        addSolid(mesh, kSquare, size, blur, tint);
        break;
    case Kind::Bubble:
        addBubbleShape(mesh, bubbleOutline(size, thickness, tip, base, std::max(scale.x, scale.y)), blur, tint);
        break;
    }
    canvas.draw(mesh);
}

} // namespace engine
