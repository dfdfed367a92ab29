/*
 * Cuts the two triangles of a quad to a rectangle and compares the summed area of the pieces with
 * that of the plain intersection of the two rectangles. The vertices that come out must also lie
 * within the bounds and keep the texture coordinates that belong to their positions.
 */
#include "platform/graphics/PolygonClipper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/DriverBatch.h"

namespace {

// Sums the cross products of neighbouring corners, which gives twice the area, signed by the
// winding; the absolute value makes either winding count alike. The remainder in the index closes
// the polygon from its last corner to its first.
double Area(std::span<const SDL_Vertex> polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_FPoint &from = polygon[i].position, &to = polygon[(i + 1) % polygon.size()].position;
        twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    return std::abs(twice) / 2;
}

TEST(PolygonClipper, TheHalvesOfAQuadCutToAnAreaCoverExactlyWhatOfItLiesThere) {
    const Rect bounds{{20, 30}, {120, 90}};
    const Rect quads[] = {
        {{40, 40}, {60, 70}},       // within
        {{0, 0}, {200, 200}},       // round it
        {{10, 50}, {70, 140}},      // across two sides
        {{100.5f, 20}, {130, 95}},  // across three
        {{130, 40}, {150, 60}},     // beside it
    };
    PolygonClipper<WindowCorner> clipper;
    for (const Rect& quad : quads) {
        SCOPED_TRACE(testing::Message() << quad.min.x << "," << quad.min.y);
        const auto corner = [](float x, float y) {
            // Texture coordinates are the position divided by 200, so a corner made by cutting can
            // be checked by multiplying back.
            return SDL_Vertex{{x, y}, {255, 255, 255, 255}, {x / 200, y / 200}};
        };
        const SDL_Vertex corners[] = {corner(quad.min.x, quad.min.y), corner(quad.max.x, quad.min.y),
                                      corner(quad.max.x, quad.max.y), corner(quad.min.x, quad.max.y)};
        double area = 0;
        for (const auto& [a, b, c] : {std::tuple{0, 1, 2}, {0, 2, 3}}) {
            const std::span polygon = clipper.Clip(corners[a], corners[b], corners[c], bounds);
            // Fewer than three corners enclose nothing, as for the quad that lies beside the
            // bounds.
            if (polygon.size() < 3) continue;
            area += Area(polygon);
            for (const SDL_Vertex& vertex : polygon) {
                EXPECT_TRUE(bounds.Contains({vertex.position.x, vertex.position.y}));
                // What is drawn there keeps the texture it had.
                EXPECT_NEAR(vertex.tex_coord.x * 200, vertex.position.x, 1e-3);
                EXPECT_NEAR(vertex.tex_coord.y * 200, vertex.position.y, 1e-3);
            }
        }
        const Rect within = quad.Intersection(bounds);
        // The quad across two sides keeps x from 20 to 70 and y from 50 to 90, so its halves must
        // add up to 2000.
        EXPECT_NEAR(area, within.IsEmpty() ? 0 : within.Width() * within.Height(), 1e-3);
    }
}

}  // namespace
