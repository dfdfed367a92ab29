#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

class Fields;

/// Something loaded from one file of the content folder, once, and kept for the run. A kind of asset names its
/// `EXTENSION` and has a constructor from the file's path, which throws when the file is unusable.
class Asset : public Tracked {
public:
    /// The path it was asked for by, without the extension.
    const std::string& Path() const { return _path; }
    std::string Whereabouts() const override { return _path; }

private:
    friend class Resources;
    std::string _path;
};

/// A record with a content file of its own, whose root element is the name given to `REGISTER_SETTINGS`.
class Settings : public Asset {
public:
    static constexpr std::string_view EXTENSION = ".xml";

    virtual void Describe(Fields& fields) = 0;
};

/// Finds assets and templates by their path in the content folder, written without the extension. Asked for a
/// `SceneObject` or a component, it answers the sleeping original of a template, which is there to be cloned.
class Resources {
public:
    /// Folders to look in, in order. They stay set from run to run.
    static void SetFolders(std::vector<std::filesystem::path> folders);
    /// The content folder of the running program.
    static std::filesystem::path DefaultFolder();
    /// The content folder of a program at this path: where the installation puts it beside the program's folder, or
    /// else the "content" folder nearest above the program, as in a checkout and its build folders.
    static std::filesystem::path ContentFolderOf(const std::filesystem::path& program);

    /// The resource, or empty when there is none.
    template <class T>
    static Ref<T> Find(std::string_view path) {
        if constexpr (std::same_as<T, SceneObject>) {
            return FindTemplate(path);
        } else if constexpr (std::derived_from<T, Settings>) {
            return dynamic_cast<T*>(FindSettings(path));
        } else if constexpr (std::derived_from<T, Asset>) {
            return dynamic_cast<T*>(FindAsset(path, T::EXTENSION, [](const std::filesystem::path& file) {
                return std::unique_ptr<Asset>(new T(file));
            }));
        } else {
            const SceneObject* original = FindTemplate(path);
            return original ? original->Get<T>() : Ref<T>();
        }
    }

    /// As `Find`, but a missing resource is a fault.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        Ref<T> resource = Find<T>(path);
        if (!resource) ReportMissing(path);
        return resource;
    }

    /// Every `T` directly in the folder, ordered by name.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::string_view extension = Settings::EXTENSION;
        if constexpr (std::derived_from<T, Asset>) extension = T::EXTENSION;
        std::vector<Ref<T>> all;
        for (const std::string& path : List(folder, extension, false)) {
            if (Ref<T> resource = Find<T>(path)) all.push_back(resource);
        }
        return all;
    }

    /// The file for a path with its extension. A path cannot lead out of the content folder.
    static std::optional<std::filesystem::path> Locate(std::string_view file);
    static std::optional<std::string> ReadText(std::string_view file);
    /// The sorted paths, without the extension, of the files in a folder ("" is the content folder itself).
    static std::vector<std::string> List(std::string_view folder, std::string_view extension, bool recursive);

private:
    using Loader = std::unique_ptr<Asset> (*)(const std::filesystem::path&);

    static Asset* FindAsset(std::string_view path, std::string_view extension, Loader load);
    static Settings* FindSettings(std::string_view path);
    static SceneObject* FindTemplate(std::string_view path);
    static void ReportMissing(std::string_view path);
};
