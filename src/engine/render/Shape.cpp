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
    const int count = static_cast<int>(std::clamp(7 * std::sqrt(radiusInPixels), 12.f, 360.f));
    std::vector<Vec2> corners(count);
    for (int i = 0; i < count; ++i)
        corners[i] = Vec2::fromAngle(2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count));
    return corners;
}

Vertex vertexOn(const Contour& contour, Vec2 corner) {
    return {{corner.x * contour.radius.x, corner.y * contour.radius.y}, contour.tint};
}

void addInside(Mesh& mesh, std::span<const Vec2> outline, const Contour& contour) {
    // A strip from side to side has fewer long, thin triangles than a fan.
    for (std::size_t low = 0, high = outline.size() - 1; low + 1 < high;) {
        const Vertex a = vertexOn(contour, outline[low]);
        const Vertex b = vertexOn(contour, outline[high]);
        const bool fromLow = low <= outline.size() - 1 - high;
        mesh.addTriangle(a, vertexOn(contour, outline[fromLow ? ++low : --high]), b);
    }
}

void addBand(Mesh& mesh, std::span<const Vec2> outline, const Contour& inner, const Contour& outer) {
    Vec2 previous = outline.back();
    for (const Vec2 corner : outline) {
        mesh.addQuad(vertexOn(inner, previous), vertexOn(outer, previous), vertexOn(outer, corner),
                     vertexOn(inner, corner));
        previous = corner;
    }
}

/// `blur` is the width of the edge on each axis. A figure smaller than that turns fainter in place of smaller.
void addSolid(Mesh& mesh, std::span<const Vec2> outline, Size size, Vec2 blur, Tint tint) {
    const Vec2 solid{std::max(size.width, blur.x), std::max(size.height, blur.y)};
    const Contour inner{(solid - blur) / 2, tint * (size.width / solid.x * size.height / solid.y)};
    addInside(mesh, outline, inner);
    addBand(mesh, outline, inner, {(solid + blur) / 2, {}});
}

void addStroke(Mesh& mesh, std::span<const Vec2> outline, float radius, float thickness, float blur, Tint tint) {
    const auto contour = [&](float offset, Tint at) {
        return Contour{Vec2{1, 1} * std::max(radius + offset / 2, 0.f), at};
    };
    const std::array contours{contour(-thickness - blur, {}), contour(blur - thickness, tint),
                              contour(thickness - blur, tint), contour(thickness + blur, {})};
    for (std::size_t i = 1; i < contours.size(); ++i)
        addBand(mesh, outline, contours[i - 1], contours[i]);
}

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
    if (from != to)
        figures_.push_back(
            {Figure::Kind::Line, placedAt((from + to) / 2, along.normalized()), {along.length(), 0}, thickness, color});
}

void Shape::addRect(const Rect& rect, Color color) {
    const Size size{std::abs(rect.width), std::abs(rect.height)};
    if (size.width > 0 && size.height > 0)
        figures_.push_back({Figure::Kind::Rect, placedAt(rect.centre()), size, 0, color});
}

void Shape::draw(Renderer& renderer, const DrawState& state) {
    for (const Figure& figure : figures_)
        figure.draw(renderer.canvas(), state.toWorld * figure.placement, state.color * figure.color);
}

void Shape::Figure::draw(Canvas& canvas, const Transform& toWorld, Color shownColor) const {
    if (toWorld.determinant() == 0)
        return;
    const Vec2 scale = canvas.pixelsPerUnit(toWorld);
    const Vec2 pixel{1 / scale.x, 1 / scale.y};
    const float stroke = std::max(thickness, pixel.y);
    const Vec2 reach = size.centre() + pixel + Vec2{stroke, stroke};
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
    }
    canvas.draw(mesh);
}

} // namespace engine
