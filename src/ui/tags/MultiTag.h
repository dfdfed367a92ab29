#pragma once

#include <map>

#include "platform/scene/Component.h"
#include "platform/widgets/ScreenListing.h"

/// The tags by which tutorials and quests know an object. It registers each time it is enabled.
class MultiTag : public Component, public Tagged {
public:
    std::vector<std::string> tags;

    void Describe(Fields& fields) override { fields.Optional("tags", tags).Defines("tag"); }
    const std::vector<std::string>& Tags() const override { return tags; }

    /// The registry finds the object by changed tags only after `MultiTagManager::UpdateTags` or the next enabling.
    void ClearTags() { tags.clear(); }
    void AddTag(std::string tag) { tags.push_back(std::move(tag)); }

private:
    void OnEnable() override;
};

/// The registry of tagged objects. An object stays findable after it is disabled, until it is destroyed.
class MultiTagManager : public Component {
public:
    static inline Ref<MultiTagManager> instance;
    static inline Event<MultiTag*> OnAddMultiTag;

    void AddObject(MultiTag* multiTag);
    void UpdateTags();
    std::vector<std::string> GetTags(const SceneObject* object) const;
    /// In the order in which they registered.
    std::vector<Ref<SceneObject>> GetObjects(std::string_view tag) const;
    /// The first of those that is active in the scene.
    Ref<SceneObject> GetShownObject(std::string_view tag) const;

private:
    void OnCreate() override { instance = this; }
    /// The first tag component that registered for the object. Its list holds the tags of the later ones too.
    MultiTag* FirstOf(const SceneObject* object) const;
    void Index(MultiTag& multiTag);

    std::vector<Ref<MultiTag>> allMultiTags;
    std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> _objectsByTag;
};
