#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ContentLocation;

/// Loads every content file without waking anything, and lists all that is wrong with file and line.
class ContentCheck {
public:
    /// Checks the content folders. Templates and added checks see `mainScene` under `Scene::Root()`, asleep.
    static std::vector<std::string> Problems(const std::string& mainScene);

    /// Whether a check is under way; names are collected only then.
    static bool IsRunning();
    static void Define(std::string_view kind, std::string_view name);
    /// Notes that a name must be defined, here or anywhere else, by the end of the check.
    static void Use(std::string_view kind, std::string_view name, const ContentLocation& location);
    static void Report(std::string_view file, int line, std::string_view message);

    /// Adds a check of one's own; see `REGISTER_CONTENT_CHECK`.
    static bool Add(void (*check)());
};

#define REGISTER_CONTENT_CHECK(check) [[maybe_unused]] static const bool registered##check = ContentCheck::Add(&check)
