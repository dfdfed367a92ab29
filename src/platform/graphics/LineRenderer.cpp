/*
 * Turns each pair of neighbouring points into a mesh of its own in the draw list. The points are
 * projected first and widened afterwards, so the soft edges stay one pixel wide at any scale.
 */
#include "platform/graphics/LineRenderer.h"

#include <array>

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("positions", _positions);
    fields.Optional("width", _width);
    fields.Optional("color", _color);
}

void LineRenderer::Draw(DrawList& list, const Mat4& toScreen) {
    // Each segment is three strips in window pixels: a solid core, and on either side one pixel that fades out.
    constexpr std::array INDICES{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4, 4, 5, 6, 5, 7, 6};
    const float width = _width * DrawList::PixelsPerUnit(toScreen);
    // Each fade counts for half a pixel: a width of 5 is solid to 2 either side and clear at 3.
    // Below 1 the core vanishes and the line grows fainter instead.
    const float core = std::max(width - 1, 0.0f) / 2;
    const Color solid = Color::White().WithAlpha(std::min(width, 1.0f)), clear = solid.WithAlpha(0);

    for (std::size_t i = 1; i < _positions.size(); ++i) {
        const Vec2 from = toScreen * Vec4(_positions[i - 1], 1), to = toScreen * Vec4(_positions[i], 1);
        // A segment without length has no direction to normalize.
        if (from == to) continue;
        const Vec2 across = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
        std::array<Vertex, 8> vertices;
        auto vertex = vertices.begin();
        for (const auto& [offset, color] :
             {std::pair(-core - 1, clear), {-core, solid}, {core, solid}, {core + 1, clear}}) {
            for (const Vec2& end : {from, to}) *vertex++ = {.position = end + across * offset, .color = color};
        }
        list.AddMesh(nullptr, vertices, INDICES, Mat4(1), _color);
    }
}
