/*
 * Loads scenes, settings and templates while a listener gathers the faults that get logged, and
 * returns those messages. `Problems` puts a `Findings` on its stack and publishes it through
 * `findings`, which turns `Define` and `Use` from calls without effect into collecting ones.
 * Definitions and uses arrive in whatever order the files load, so they are compared only at the
 * end, after the added checks have run.
 */
#include "platform/content/ContentCheck.h"

#include <set>

#include "platform/content/ContentNode.h"
#include "platform/content/SceneBuilder.h"
#include "platform/content/TemplateExpansion.h"
#include "platform/device/Log.h"
#include "platform/scene/Guard.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Scene.h"

namespace {

using Name = std::pair<std::string, std::string>;

/// One check under way: the names met so far, and every fault that loading has logged.
struct Findings : Tracked {
    Findings() {
        Log::OnMessage.Add(this, [this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Fault && seen.insert(message).second) problems.push_back(message);
        });
    }

    std::set<Name> defined;
    std::vector<std::pair<Name, ContentLocation>> used;
    std::set<std::string> seen;
    std::vector<std::string> problems;
};

Ref<Findings> findings;

// A static inside a function exists from its first call, so checks can register from static
// initialisers in other files, whatever order those run in.
std::vector<void (*)()>& AddedChecks() {
    static std::vector<void (*)()> checks;
    return checks;
}

/// The files of each kind of root element. A malformed file is reported here and takes no further part.
std::map<std::string, std::vector<std::string>> FilesByRoot() {
    std::map<std::string, std::vector<std::string>> files;
    for (const std::string& path : Resources::List("", ".xml", true)) {
        Guard(nullptr, [&] { files[ContentNode::Source(path).name].push_back(path); });
    }
    return files;
}

void BuildAsleep(const std::string& path) {
    Scene::Clear();
    Guard(nullptr, [&] { SceneBuilder::BuildScene(ContentNode::Load(path)); });
}

void CheckSettings(const std::string& path) {
    // Defined even if the kind turns out to be unknown, so that fields naming this file do not
    // raise a second fault.
    ContentCheck::Define("settings", path);
    const ContentNode& source = ContentNode::Source(path);
    if (!Registry::Make<Settings>(source.name)) {
        Log::Fault("{}", source.location.Explain(fmt::format("unknown kind of file '{}'", source.name)));
    }
    Resources::Find<Settings>(path);
}

/// A template that others use is checked where it is used; the rest are loaded as the game would load them.
void CheckTemplates(const std::vector<std::string>& paths) {
    std::vector<std::string> complete;
    for (const std::string& path : paths) {
        ContentCheck::Define("template", path);
        const auto& parameters = ContentNode::Source(path).attributes;
        // One parameter written as `size="?"` is enough: the template counts as defined but is not
        // loaded by itself.
        if (std::ranges::find(parameters, "?", &ContentNode::Attribute::value) != parameters.end()) continue;
        complete.push_back(path);
        if (!TemplateExpansion::WasUsed(path)) Guard(nullptr, [&] { ContentNode::Load(path); });
    }
    // Asked again here because loading a later template above may have used an earlier one.
    for (const std::string& path : complete) {
        if (!TemplateExpansion::WasUsed(path)) Resources::Find<SceneObject>(path);
    }
}

}  // namespace

std::vector<std::string> ContentCheck::Problems(const std::string& mainScene) {
    Findings found;
    findings = &found;
    for (const std::string& path : Resources::List("", ".svg", true)) Define("picture", path);
    for (const std::string& path : Resources::List("", ".ogg", true)) Define("sound", path);

    const std::string mainPath = "Scenes/" + mainScene;
    auto files = FilesByRoot();
    // Taken out of the list so that it is built once, and last: each `BuildAsleep` clears the
    // scene before it, and the steps below need this one to remain.
    const bool hasMainScene = std::erase(files["Scene"], mainPath) > 0;
    for (const std::string& path : files["Scene"]) BuildAsleep(path);
    if (hasMainScene) BuildAsleep(mainPath);
    for (const auto& [root, paths] : files) {
        if (root != "Scene" && root != "Template" && root != "Palette") std::ranges::for_each(paths, CheckSettings);
    }
    CheckTemplates(files["Template"]);
    for (const auto check : AddedChecks()) Guard(nullptr, check);

    // The listener is still in place, so these faults join `problems` too. One unknown name used
    // on two lines gives two messages, as the locations differ.
    for (const auto& [name, location] : found.used) {
        if (found.defined.contains(name)) continue;
        Log::Fault("{}", location.Explain(fmt::format("unknown {} '{}'", name.first, name.second)));
    }
    Scene::Clear();
    Run::End();
    return found.problems;
}

bool ContentCheck::IsRunning() {
    return findings;
}

void ContentCheck::Define(std::string_view kind, std::string_view name) {
    if (findings) findings->defined.emplace(kind, name);
}

void ContentCheck::Use(std::string_view kind, std::string_view name, const ContentLocation& location) {
    if (findings) findings->used.emplace_back(Name(kind, name), location);
}

void ContentCheck::Report(std::string_view file, int line, std::string_view message) {
    Log::Fault("{}", ContentLocation{file, line, nullptr}.Explain(message));
}

// The result gives `REGISTER_CONTENT_CHECK` something to initialise a constant with, which makes
// the call happen during static initialisation.
bool ContentCheck::Add(void (*check)()) {
    AddedChecks().push_back(check);
    return true;
}
