#pragma once

#include <string>
#include <vector>

#include "flower/FlowerTypes.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

class Fields;
class Sprite;

/// The tabs of the shop. An item of `None` is never listed.
enum class ShopCategory { None, Items, Flowers, Special, Decoration };

/// The badges of a shop cell.
enum class ItemIcons { None, Sound, Animation, WaterPot };

/// Whether a style swaps a model's pictures or the whole model.
enum class FlowerStyleType { None, Style, Model };

/// The picture of a look and its place at the anchor, for one size of a flower.
struct TypeFlowerImage {
    void Describe(Fields& fields);

    SizeFlower flowerType = SizeFlower::Little;
    Ref<Sprite> sprite;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scales{1};
    bool mirror = false;
};

/// How a look is drawn on one kind of flower.
struct LooksImage {
    void Describe(Fields& fields);
    /// The last image of the list for this kind and size, or null.
    static const TypeFlowerImage* Find(const std::vector<LooksImage>& list, FlowerType type, SizeFlower size);

    FlowerType flowerType = FlowerType::None;
    std::vector<TypeFlowerImage> sprite;
};

/// A style's resource for one size of a flower.
struct FlowerStyleSettings {
    void Describe(Fields& fields);

    SizeFlower sizeFlower = SizeFlower::Little;
    std::string path;
};

/// The parameters of what an item does in the room. The action that reads them gives them their meaning.
struct ItemActionSettings {
    void Describe(Fields& fields);

    std::vector<float> listFloats;
    std::vector<int> listInts;
};
