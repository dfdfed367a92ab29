#pragma once

#include <map>

#include "economy/room/TypePoint.h"
#include "platform/scene/Component.h"

class FlowerObject;
class ItemLook;

/// Loads the room object of an item when it is first needed, and puts it under the point for its kind of look. Each
/// is loaded once and stays; it shows and hides itself.
class ItemStyleContainer : public Component {
public:
    using TypePoint = ::TypePoint;

    static constexpr const char* PATH_LOAD_STYLE_ITEM = "PotItems/";

    static inline Ref<ItemStyleContainer> Instance;
    static inline Event<> OnLoadItem;

    static TypePoint GetTypePointByTypeLook(const ItemLook& look);

    void Describe(Fields& fields) override { fields.Required("listPointSettings", _listPointSettings); }

    void AddItemStyle(const std::string& id);
    bool ContainsItem(const std::string& id) const { return TryGetItem(id) != nullptr; }
    /// Empty until the object has loaded.
    Ref<SceneObject> TryGetItem(const std::string& id) const;
    /// Does nothing when the scene has no such point.
    void SetGOByPoint(SceneObject& object, TypePoint typePoint) const;
    Ref<SceneObject> GetParent(TypePoint typePoint) const;
    /// Puts an object on the origin of a parent, at the parent's scale.
    static void Attach(SceneObject& object, SceneObject* parent);

private:
    struct PointSetting {
        void Describe(Fields& fields);

        Ref<SceneObject> parent;
        TypePoint typePoint = TypePoint::None;
    };

    void OnCreate() override;
    void CheckProuduct(const FlowerObject* flower);
    void Place(const std::string& id, const SceneObject& original);

    std::vector<PointSetting> _listPointSettings;
    /// Every id that was asked for. Its object is empty while it loads, and for good when there is none.
    std::map<std::string, Ref<SceneObject>> _dictionaryLoadedObject;
};
