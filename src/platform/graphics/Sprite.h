#pragma once

#include <filesystem>
#include <memory>

#include "platform/content/Resources.h"
#include "platform/graphics/Svg.h"

/// A picture asset. Loading reads only its measures; it becomes pixels when a renderer first shows it.
class Sprite : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".svg";

    explicit Sprite(const std::filesystem::path& file);
    explicit Sprite(Svg picture) : _picture(std::make_shared<Svg>(std::move(picture))) {}

    /// In canvas units.
    Vec2 Size() const { return _picture->size; }
    /// From `data-pivot`, as a fraction of the size from the bottom left; the centre by default.
    Vec2 Pivot() const { return _picture->pivot; }
    /// From `data-border`.
    const Svg::Margins& Border() const { return _picture->border; }
    bool HasBorder() const { return Border() != Svg::Margins{}; }
    /// Shared, so that a listed frame and a renderer's cache may outlive the asset.
    const std::shared_ptr<const Svg>& Picture() const { return _picture; }

private:
    std::shared_ptr<const Svg> _picture;
};
