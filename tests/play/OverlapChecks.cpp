#include "tests/play/OverlapChecks.h"

#include <functional>
#include <unordered_map>

#include "economy/wallet/MoneyUI.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScreenListing.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TouchMap.h"

namespace {

/// In pixels: a shadow or a rounded corner may hang over a neighbour.
constexpr float SLACK = 3;
/// In the arrow's own units: how far beyond its tip an arrow may point.
constexpr float REACH = 90;
/// In pixels: the room that a countdown's or a caption's plate keeps from the controls around it.
constexpr float CLEARANCE = 4;
/// Below this a plate lets what is under it show through.
constexpr float SOLID = 0.9f;
/// In shares of a ribbon's height: how far inside each end its front face begins, as the picture draws it; the room a
/// title keeps from the face's ends; the gap that keeps two ribbons apart; and the room it keeps from a button.
constexpr float RIBBON_FACE = 46.f / 112;
constexpr float TITLE_ROOM = 0.2f;
constexpr float RIBBON_GAP = 0.25f;
constexpr float RIBBON_CLEARANCE = 0.15f;

/// The order in which the scene draws its objects: by the canvas's order, and then in hierarchy order.
class DrawOrder {
public:
    DrawOrder() { Number(Scene::Root()); }

    std::pair<int, int> operator()(const TouchMap::Area& area) const { return Of(*area.object, area.state); }
    std::pair<int, int> Of(const SceneObject& object, const DrawState& state) const {
        return {state.order.value_or(0), _walk.at(&object)};
    }

private:
    void Number(const SceneObject& object) {
        _walk.emplace(&object, static_cast<int>(_walk.size()));
        for (const auto& child : object.ChildList()) {
            if (child->ActiveSelf()) Number(*child);
        }
    }

    std::unordered_map<const SceneObject*, int> _walk;
};

/// The canvas whose camera shows the object, past the nested ones that merely give a tree an order of its own.
const Canvas* OuterCanvas(const SceneObject& object) {
    const Canvas* outer = nullptr;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (const Ref<Canvas> canvas = at->Get<Canvas>()) outer = canvas.Get();
    }
    return outer;
}

Rect Grown(Rect box, float by) {
    box.min -= Vec2(by);
    box.max += Vec2(by);
    return box;
}

Rect Union(const Rect& one, const Rect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// One holds the other, or they stand side by side as the parts of one small thing: a button and its countdown.
bool BelongTogether(const SceneObject& piece, const SceneObject& control) {
    return piece.IsWithin(&control) || control.IsWithin(&piece) || piece.Parent() == control.Parent();
}

/// Whether the box reaches into the control as it is drawn: a round button leaves its corners empty, and a badge on
/// its rim is part of it.
bool Reaches(const Rect& box, const TouchMap::Area& control, float inset) {
    const auto drawn = [&](const SceneObject& object) {
        const Rect local = ScreenBox(object.LocalRect(), control.state.worldToScreen * object.WorldMatrix());
        return Grown(local.Intersection(control.state.clip), -inset);
    };
    const Rect whole = drawn(*control.object);
    const Ref<Image> image = control.object->Get<Image>();
    const bool round = image->GetSprite() && image->GetSprite()->Path().starts_with("Kit/Round");
    const Vec2 center = whole.Center();
    if (round
            ? glm::distance(glm::clamp(center, box.min, box.max), center) < std::min(whole.Width(), whole.Height()) / 2
            : box.Overlaps(whole)) {
        return true;
    }
    return std::ranges::any_of(control.object->ChildList(), [&](const auto& child) {
        const Rect badge = drawn(*child);
        return child->ActiveSelf() && child->template Get<Image>() && badge.Width() < whole.Width() / 2 &&
               badge.Height() < whole.Height() / 2 && box.Overlaps(badge);
    });
}

float Opacity(const SceneObject& object, const DrawState& state) {
    const Ref<Image> image = object.Get<Image>();
    return image ? image->GetColor().a * state.alpha : 0;
}

/// A label with the solid plate that it stands on, if it has one close above it: a countdown's pill, a note's bubble, a
/// window's panel. A short label's plate is part of the place it takes.
struct Piece {
    Rect box;
    const SceneObject* plate = nullptr;
    const SceneObject* owner;
};

Piece Footprint(const TouchMap::Area& label) {
    Piece piece{.box = label.visible, .owner = label.object};
    Ref<SceneObject> at = label.object;
    for (int level = 0; level < 3 && at && !at->Get<Button>(); ++level, at = at->Parent()) {
        if (Opacity(*at, label.state) < SOLID) continue;
        const Rect plate =
            ScreenBox(at->LocalRect(), label.state.worldToScreen * at->WorldMatrix()).Intersection(label.state.clip);
        if (!plate.Contains(label.visible.Center())) continue;
        piece.plate = at.Get();
        if (plate.Width() <= 2 * label.visible.Width() && plate.Height() <= 2 * label.visible.Height()) {
            piece.box = Union(piece.box, plate);
            piece.owner = at.Get();
        }
        break;
    }
    return piece;
}

}  // namespace

std::vector<std::string> LabelsOverControls() {
    const TouchMap map;
    const DrawOrder order;
    const Ref<SceneObject> room = Scene::Root().Find("BackgroundCanvas");
    const auto inRoom = [&](const SceneObject& object) { return room && object.IsWithin(room); };

    std::vector<std::string> found;
    for (const TouchMap::Area& label : map.Labels()) {
        if (inRoom(*label.object)) continue;
        const Piece piece = Footprint(label);
        // A gain flying into the wallet must read over whatever it passes, so it brings a plate of its own.
        const Ref<MoneyUI> wallet = label.object->GetInParents<MoneyUI>();
        if (wallet && wallet->IsFlyer(*label.object) && !(piece.plate && wallet->IsFlyer(*piece.plate))) {
            found.push_back(
                fmt::format("\"{}\" flies in with no plate of its own", label.object->Get<Label>()->Text()));
        }
        const auto below = order.Of(*piece.owner, label.state), above = order(label);
        for (const TouchMap::Area& control : map.Areas()) {
            // A control that draws nothing, as the flower's touch areas, hides nothing.
            if (!control.object->Get<Button>() || !control.object->Get<Image>() || inRoom(*control.object) ||
                BelongTogether(*piece.owner, *control.object) || BelongTogether(*label.object, *control.object)) {
                continue;
            }
            const bool plated = piece.owner != label.object;
            const Rect box = plated ? Grown(piece.box, CLEARANCE) : Grown(piece.box, -SLACK);
            if (!Reaches(box, control, plated ? 0 : SLACK)) continue;
            const Rect shared = box.Intersection(control.visible);
            const bool over = order(control) < below;
            // A label with a solid plate of its own may stand over anything.
            if (over && piece.plate) continue;
            const auto low = over ? order(control) : above, high = over ? below : order(control);
            // Over a control only something solid parts them; under one, a window's backdrop will do.
            const bool parted = std::ranges::any_of(map.Areas(), [&](const TouchMap::Area& between) {
                const auto at = order(between);
                return at > low && at < high && between.object != control.object &&
                       between.visible.Contains(shared.Center()) &&
                       (!over || Opacity(*between.object, between.state) >= SOLID);
            });
            if (parted) continue;
            found.push_back(fmt::format("\"{}\" {} {}", label.object->Get<Label>()->Text(),
                                        over ? "stands over" : "is under", control.object->Path()));
        }
    }
    return found;
}

std::vector<std::string> StrayPlates() {
    const TouchMap map;
    const DrawOrder order;
    const ScreenListing listing = ScreenListing::Take();
    const Ref<SceneObject> room = Scene::Root().Find("BackgroundCanvas");
    const auto inRoom = [&](const SceneObject& object) { return room && object.IsWithin(room); };
    const Rect screen{Vec2(-SLACK), Screen::Size() + SLACK};

    std::vector<std::string> found;
    for (const TouchMap::Area& label : map.Labels()) {
        // A list or a mask is meant to cut what it holds.
        if (inRoom(*label.object) || label.object->GetInParents<ScrollView>() || label.object->GetInParents<Clip>()) {
            continue;
        }
        const Ref<SceneObject> holder = label.object->Parent();
        if (holder && holder->Get<MoneyUI>() && holder->Get<MoneyUI>()->IsFlyer(*label.object)) continue;
        const Piece piece = Footprint(label);
        if (piece.owner == label.object) continue;
        const SceneObject& plate = *piece.owner;
        const Ref<Image> look = plate.Get<Image>();
        if (!look || !look->GetSprite() || look->GetSprite()->Path() != "Kit/PillDark") continue;
        const Rect box = ScreenBox(plate.LocalRect(), label.state.worldToScreen * plate.WorldMatrix());
        // What a window covers is out of play, wherever it lies.
        const TouchMap::Area* top = map.TopmostAt(box.Center());
        if (top && order(*top) > order.Of(plate, label.state) && !BelongTogether(plate, *top->object)) continue;
        const std::string text = label.object->Get<Label>()->Text();
        if (box.Intersection(screen) != box) found.push_back(fmt::format("the plate of \"{}\" crosses the edge", text));
        for (const TouchMap::Area& control : map.Areas()) {
            // Only what a finger can reach now: a hidden dock does not count.
            const bool inReach =
                std::ranges::count(listing.controls, control.object, &ScreenListing::ControlEntry::object) > 0;
            if (!inReach || !control.object->Get<Button>() || !control.object->Get<Image>() ||
                inRoom(*control.object) || BelongTogether(plate, *control.object) ||
                BelongTogether(*label.object, *control.object)) {
                continue;
            }
            // A plate on a button, as its countdown or caption, is that button's.
            if (control.visible.Contains(box.Center())) continue;
            if (Reaches(Grown(box, CLEARANCE), control, 0)) {
                found.push_back(fmt::format("the plate of \"{}\" crowds {}", text, control.object->Path()));
            }
        }
    }
    return found;
}

std::vector<std::string> StrayCallouts() {
    const DrawOrder order;
    // The arrows' holders, and what a note may point at: a control, or a part of the screen that is known by a tag.
    std::vector<const SceneObject*> pointers, marks;
    const std::function<void(const SceneObject&)> gather = [&](const SceneObject& object) {
        if (object.Name() == "Pointer" && object.Find("Arrow")) pointers.push_back(&object);
        if (object.Get<Button>() || !Tagged::Of(object).empty()) marks.push_back(&object);
        for (const auto& child : object.ChildList()) {
            if (child->ActiveSelf()) gather(*child);
        }
    };
    gather(Scene::Root());

    std::vector<std::string> found;
    for (const SceneObject* pointer : pointers) {
        const Ref<Canvas> canvas = pointer->GetInParents<Canvas>();
        const Ref<SceneObject> arrow = pointer->Find("Arrow");
        if (!canvas || !arrow->ActiveInHierarchy()) continue;
        const auto onScreen = [&](const SceneObject& object, Vec2 local) {
            return canvas->WorldToScreen(object.ToWorld({local, 0}));
        };
        const float tip = arrow->LocalRect().min.y;
        const Vec2 from = onScreen(*arrow, {0, tip}), to = onScreen(*arrow, {0, tip - REACH});
        // What the note points at lies under the help's own layer, and so comes before the note.
        const SceneObject& note = *pointer->Parent();
        const auto hit = [&](Vec2 point) {
            return std::ranges::any_of(marks, [&](const SceneObject* mark) {
                if (order.Of(*mark, {}).second >= order.Of(note, {}).second ||
                    OuterCanvas(*mark) != OuterCanvas(*pointer)) {
                    return false;
                }
                const Rect local = mark->LocalRect();
                const Vec2 one = onScreen(*mark, local.min), other = onScreen(*mark, local.max);
                return Rect{glm::min(one, other), glm::max(one, other)}.Contains(point);
            });
        };
        constexpr int STEPS = 24;
        bool aimed = false;
        for (int step = 0; step <= STEPS && !aimed; ++step) aimed = hit(Lerp(from, to, step / float(STEPS)));
        if (!aimed)
            found.push_back(fmt::format("{} points at nothing from {:.0f} {:.0f}", note.Path(), from.x, from.y));
    }
    return found;
}

std::vector<std::string> UndimmedAmounts() {
    const TouchMap map;
    const DrawOrder order;
    std::vector<std::string> found;
    for (const TouchMap::Area& dim : map.Areas()) {
        if (dim.object->Name() != "Backdrop") continue;
        for (const TouchMap::Area& label : map.Labels()) {
            if (!label.object->GetInParents<MoneyUI>() || !dim.visible.Contains(label.visible.Center()) ||
                order(label) < order(dim)) {
                continue;
            }
            found.push_back(
                fmt::format("\"{}\" is drawn over {}", label.object->Get<Label>()->Text(), dim.object->Path()));
        }
    }
    return found;
}

std::vector<std::string> CrowdedRibbons() {
    const TouchMap map;
    struct Ribbon {
        const SceneObject* object;
        const TouchMap::Area* title;
        Rect box;
    };
    std::vector<Ribbon> ribbons;
    for (const TouchMap::Area& label : map.Labels()) {
        const Ref<SceneObject> holder = label.object->Parent();
        if (!holder || holder->Name() != "Ribbon" || !holder->Get<Image>()) continue;
        ribbons.push_back(
            {holder.Get(), &label, ScreenBox(holder->LocalRect(), label.state.worldToScreen * holder->WorldMatrix())});
    }

    std::vector<std::string> found;
    for (const Ribbon& ribbon : ribbons) {
        // A title is set in the middle of its box, as wide as its longest line.
        const float height = ribbon.box.Height();
        Label& title = *ribbon.title->object->Get<Label>();
        const float half = title.Lines().Size().x * ribbon.title->visible.Width() / title.Box().Width() / 2;
        const float middle = ribbon.title->visible.Center().x;
        const float room =
            std::min(middle - half - ribbon.box.min.x, ribbon.box.max.x - middle - half) - RIBBON_FACE * height;
        if (room < TITLE_ROOM * height) {
            found.push_back(fmt::format("\"{}\" leaves {:.0f} px at the ends of its ribbon", title.Text(), room));
        }
        const Ref<Canvas> layer = ribbon.object->GetInParents<Canvas>();
        for (const TouchMap::Area& control : map.Areas()) {
            if (!control.object->Get<Button>() || !control.object->Get<Image>() ||
                control.object->GetInParents<Canvas>() != layer || control.object->IsWithin(ribbon.object) ||
                ribbon.object->IsWithin(control.object)) {
                continue;
            }
            if (Reaches(Grown(ribbon.box, RIBBON_CLEARANCE * height), control, 0)) {
                found.push_back(fmt::format("{} runs into {}", ribbon.object->Path(), control.object->Path()));
            }
        }
    }
    // A window's ribbon over the ribbon of the page or screen behind it: a window over another window covers it whole.
    const auto inWindow = [](const Ribbon& ribbon) { return ribbon.object->Parent()->Name() == "Trim"; };
    for (std::size_t i = 0; i < ribbons.size(); ++i) {
        for (std::size_t j = i + 1; j < ribbons.size(); ++j) {
            const Ribbon &one = ribbons[i], &other = ribbons[j];
            const std::string& words = one.title->object->Get<Label>()->Text();
            if (words == other.title->object->Get<Label>()->Text()) {
                found.push_back(fmt::format("\"{}\" is the title of two ribbons", words));
            }
            if (inWindow(one) == inWindow(other)) continue;
            // A page's ribbon that the window's panel hides whole cannot be seen.
            const Ribbon &window = inWindow(one) ? one : other, &page = inWindow(one) ? other : one;
            const SceneObject& panel = *window.object->Parent()->Parent();
            const Rect cover = ScreenBox(panel.LocalRect(), window.title->state.worldToScreen * panel.WorldMatrix());
            if (cover.Contains(page.box.min) && cover.Contains(page.box.max)) continue;
            const float gap = std::max(one.box.min.y, other.box.min.y) - std::min(one.box.max.y, other.box.max.y);
            const bool side = one.box.max.x <= other.box.min.x || other.box.max.x <= one.box.min.x;
            if (side || gap >= RIBBON_GAP * std::min(one.box.Height(), other.box.Height())) continue;
            found.push_back(fmt::format("{} lies {:.0f} px from {}", other.object->Path(), gap, one.object->Path()));
        }
    }
    return found;
}
