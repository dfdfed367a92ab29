/*
 * Answers requests for content by path: the first request in a run searches the folders in order
 * and loads the file, and later ones get the remembered result, even when that was nothing.
 * FindAsset hands a file to a loader, while FindSettings and FindTemplate get an expanded node
 * through LoadIfPresent and build from it. All three make the map entry before loading, so a
 * nested request for the same path finds the entry instead of loading again.
 */
#include "platform/content/Resources.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/content/ContentNode.h"
#include "platform/content/SceneBuilder.h"
#include "platform/device/Installation.h"
#include "platform/device/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

namespace fs = std::filesystem;

namespace {

/// What this run has asked for, by file. An empty entry remembers that there was nothing usable.
struct Loaded {
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> templates;
};

PerRun<Loaded> loaded;

std::vector<fs::path>& Folders() {
    static std::vector<fs::path> folders{Resources::DefaultFolder()};
    return folders;
}

// Refuses an absolute path, which would replace the folder it is appended to, and one with a ".."
// part anywhere, so "a/../b" is refused although it would end up inside.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

/// The expanded file, when it exists and is a template or, as asked, something else.
std::optional<ContentNode> LoadIfPresent(std::string_view path, bool isTemplate) {
    try {
        if (!Resources::Locate(fmt::format("{}.xml", path))) return std::nullopt;
        // The root's name is checked on the unexpanded source, so a file of the other kind is not
        // expanded and gives nothing without a fault.
        if ((ContentNode::Source(path).name == "Template") != isTemplate) return std::nullopt;
        return ContentNode::Load(path);
    } catch (const ContentError& error) {
        Log::Fault("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void Resources::SetFolders(std::vector<fs::path> folders) {
    Folders() = std::move(folders);
}

fs::path Resources::DefaultFolder() {
    std::error_code error;
    // With the error code a failed read gives an empty path instead of an exception, and
    // ContentFolderOf then falls through to the relative "content".
    return ContentFolderOf(fs::read_symlink("/proc/self/exe", error));
}

fs::path Resources::ContentFolderOf(const fs::path& program) {
    const auto isContent = [](const fs::path& folder) {
        std::error_code error;
        return fs::exists(folder / "Palette.xml", error);
    };
    // An installed game keeps to its own content, even when it is installed inside a checkout.
    const fs::path installed = (program.parent_path() / Installation::CONTENT_FROM_PROGRAM).lexically_normal();
    if (program.is_absolute() && isContent(installed)) return installed;
    // For /src/build/game this tries /src/build/content, /src/content and /content, then stops at
    // the root, which has no relative part.
    for (fs::path folder = program; folder.has_relative_path();) {
        folder = folder.parent_path();
        if (isContent(folder / "content")) return folder / "content";
    }
    return "content";
}

std::optional<fs::path> Resources::Locate(std::string_view file) {
    if (!StaysInside(file)) return std::nullopt;
    std::error_code error;
    for (const fs::path& folder : Folders()) {
        if (fs::path candidate = folder / file; fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view file) {
    const std::optional<fs::path> located = Locate(file);
    if (!located) return std::nullopt;
    std::ifstream stream(*located, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension, bool recursive) {
    if (!StaysInside(folder)) return {};
    // The set sorts the paths and merges a file found in several folders into one entry.
    std::set<std::string> paths;
    std::error_code error;
    for (const fs::path& root : Folders()) {
        for (fs::recursive_directory_iterator entry(root / folder, error), end; entry != end; entry.increment(error)) {
            // Each increment switches recursion back on, so it has to be turned off at each entry.
            if (!recursive) entry.disable_recursion_pending();
            if (entry->path().extension() != extension) continue;
            // Relative to the root and not to `folder`, so that the path can be given to Find as
            // it is.
            paths.insert(entry->path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

Asset* Resources::FindAsset(std::string_view path, std::string_view extension, Loader load) {
    const auto [entry, isNew] = loaded->assets.try_emplace(fmt::format("{}{}", path, extension));
    auto& [file, asset] = *entry;
    if (const std::optional<fs::path> located = isNew ? Locate(file) : std::nullopt) {
        try {
            asset = load(*located);
            asset->_path = path;
        } catch (const std::exception& error) {
            Log::Fault("{}: {}", file, error.what());
        }
    }
    return asset.get();
}

Settings* Resources::FindSettings(std::string_view path) {
    const auto [entry, isNew] = loaded->assets.try_emplace(fmt::format("{}{}", path, Settings::EXTENSION));
    std::unique_ptr<Asset>& asset = entry->second;
    if (const std::optional<ContentNode> node = isNew ? LoadIfPresent(path, false) : std::nullopt) {
        asset = Registry::Make<Settings>(node->name);
        // Make gives nothing for an unregistered name or a class that is no Settings; the empty
        // entry then stays for the run.
        if (!asset) return nullptr;
        asset->_path = path;
        Fields::Read(*node, Describer(static_cast<Settings&>(*asset)), nullptr);
    }
    return dynamic_cast<Settings*>(asset.get());
}

SceneObject* Resources::FindTemplate(std::string_view path) {
    const auto [entry, isNew] = loaded->templates.try_emplace(std::string(path));
    if (std::optional<ContentNode> node = isNew ? LoadIfPresent(path, true) : std::nullopt) {
        if (node->children.size() != 1 || node->children.front().name != "Object") return nullptr;
        ContentNode& root = node->children.front();
        // "props/Crate" names its root Crate unless the file gives a name.
        if (root.Value("name").empty()) root.SetValue("name", fs::path(path).filename().string());
        SceneBuilder::BuildTemplate(root, entry->second);
    }
    return entry->second.get();
}

void Resources::ReportMissing(std::string_view path) {
    Log::Fault("missing resource '{}'", path);
}
