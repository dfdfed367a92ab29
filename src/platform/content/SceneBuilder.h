#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/content/Fields.h"

struct ContentNode;

/// Makes trees of objects from content, or from other trees. All it makes is asleep, and all objects and components
/// of a tree exist before the first field is read, so a reference may point forward.
class SceneBuilder {
public:
    /// Builds the objects of a `Scene` element at the top of the scene, and answers them.
    static std::vector<SceneObject*> BuildScene(const ContentNode& scene);
    /// Builds an `Object` element outside the scene. `root` is set first, so that the template may name itself.
    static void BuildTemplate(const ContentNode& object, std::unique_ptr<SceneObject>& root);
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

    /// The descendants with this name at the least depth that has any. `skipped` is left out with all below it.
    static std::vector<SceneObject*> NearestNamed(const SceneObject& ancestor, std::string_view name,
                                                  const SceneObject* skipped = nullptr);

private:
    struct Unread {
        Component* component;
        const ContentNode* node;
    };

    static std::unique_ptr<SceneObject> MakeObject(const ContentNode& node, std::vector<Unread>& unread);
    static void ReadComponents(const std::vector<Unread>& unread);
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, CloneMap& copies);
};
