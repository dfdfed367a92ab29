/*
 * Indexes scene objects by tag, and finds the tags of an object. A `MultiTag` registers itself
 * when enabled; if an object has several, their tags are gathered in the one registered first,
 * which `GetTags` reads. Lookups skip references that have become null, and `UpdateTags` removes
 * them.
 */
#include "ui/tags/MultiTag.h"

REGISTER_COMPONENT(MultiTag);
REGISTER_COMPONENT(MultiTagManager);

namespace {

template <class T, class Value>
void AppendOnce(std::vector<T>& list, const Value& value) {
    if (std::ranges::find(list, value) == list.end()) list.emplace_back(value);
}

}  // namespace

void MultiTag::OnEnable() {
    // The boot scene shares the kit's controls but has no registry.
    if (MultiTagManager::instance) MultiTagManager::instance->AddObject(this);
}

void MultiTagManager::AddObject(MultiTag* multiTag) {
    // Must come before `Index`, where `FirstOf` searches this list. Enabling a tag again adds no
    // second entry but raises the event again.
    AppendOnce(allMultiTags, multiTag);
    Index(*multiTag);
    OnAddMultiTag.Raise(multiTag);
}

void MultiTagManager::UpdateTags() {
    // `Index` dereferences its argument, so null entries have to go first.
    std::erase_if(allMultiTags, [](const MultiTag* multiTag) { return !multiTag; });
    _objectsByTag.clear();
    for (MultiTag* multiTag : allMultiTags) Index(*multiTag);
}

void MultiTagManager::Index(MultiTag& multiTag) {
    if (multiTag.tags.empty()) return;
    SceneObject* object = &multiTag.Object();
    for (const std::string& tag : multiTag.tags) AppendOnce(_objectsByTag[tag], object);
    if (MultiTag* first = FirstOf(object); first != &multiTag) {
        // With tags {a} on the first and {b} on this one, the first ends with {a, b} and this one
        // keeps {b}.
        for (const std::string& tag : multiTag.tags) AppendOnce(first->tags, tag);
    }
}

MultiTag* MultiTagManager::FirstOf(const SceneObject* object) const {
    const auto first = std::ranges::find_if(
        allMultiTags, [object](const MultiTag* multiTag) { return multiTag && &multiTag->Object() == object; });
    return first == allMultiTags.end() ? nullptr : first->Get();
}

std::vector<std::string> MultiTagManager::GetTags(const SceneObject* object) const {
    const MultiTag* first = FirstOf(object);
    return first ? first->tags : std::vector<std::string>();
}

std::vector<Ref<SceneObject>> MultiTagManager::GetObjects(std::string_view tag) const {
    const auto found = _objectsByTag.find(tag);
    if (found == _objectsByTag.end()) return {};
    // A copy, so dropping null entries leaves the index itself unchanged.
    std::vector<Ref<SceneObject>> objects = found->second;
    std::erase_if(objects, [](const SceneObject* object) { return !object; });
    return objects;
}

Ref<SceneObject> MultiTagManager::GetShownObject(std::string_view tag) const {
    const std::vector<Ref<SceneObject>> objects = GetObjects(tag);
    const auto shown = std::ranges::find_if(objects, [](SceneObject* object) { return object->ActiveInHierarchy(); });
    return shown == objects.end() ? nullptr : *shown;
}
