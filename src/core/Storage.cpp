/*
 * Serves reads from a cache of cells that is filled from Preferences on first use. Set replaces
 * the cell, marks it changed and may send it to the cloud at once; SaveAll later writes the marked
 * cells to Preferences. An integer that comes from the store starts as text and turns into a
 * SaltedInt on its first read by Find<int>.
 */
#include "core/Storage.h"

#include <unordered_map>
#include <variant>

#include "core/SaltedInt.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/PerRun.h"
#include "services/cloud/GooglePlayController.h"

namespace {

struct CellStorage {
    std::variant<std::string, SaltedInt> value;
    bool changeValue = false;
    bool damaged = false;

    std::string SaveString() const {
        const auto* number = std::get_if<SaltedInt>(&value);
        return number ? Record::ToText(number->Value()) : std::get<std::string>(value);
    }
};

PerRun<std::unordered_map<std::string, CellStorage>> cache;
/// The `Storage::LocalOnly` scopes that are open.
int localScopes = 0;

/// The key's cell, read from the preference store on first use; none for an absent or damaged value.
CellStorage* FindCell(const std::string& key) {
    if (const auto cached = cache->find(key); cached != cache->end()) {
        return cached->second.damaged ? nullptr : &cached->second;
    }
    // An absent key leaves no cell behind, so the next lookup asks Preferences again.
    std::optional<std::string> stored = Preferences::Get(key);
    return stored ? &cache->emplace(key, CellStorage{std::move(*stored)}).first->second : nullptr;
}

void Assign(const std::string& key, CellStorage cell, bool save, bool cloudSave) {
    // The whole cell is replaced, so setting a key also lifts its damaged mark.
    cell.changeValue = true;
    (*cache)[key] = cell;
    if (cloudSave && localScopes == 0) GooglePlayController::SaveToCloud(key, cell.SaveString());
    if (save) Storage::SaveAll();
}

}  // namespace

template <>
std::optional<int> Storage::Find<int>(const std::string& key) {
    CellStorage* cell = FindCell(key);
    if (!cell) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&cell->value)) {
        const std::optional<int> number = Record::Parse<int>(*text);
        if (!number) {
            // Reported before the mark is set: ReportDamaged reads the raw text through Find,
            // which finds nothing once the cell counts as damaged.
            ReportDamaged(key);
            cell->damaged = true;
            return std::nullopt;
        }
        cell->value = SaltedInt(*number);
    }
    return std::get<SaltedInt>(cell->value).Value();
}

template <>
std::optional<std::string> Storage::Find<std::string>(const std::string& key) {
    const CellStorage* cell = FindCell(key);
    return cell ? std::optional(cell->SaveString()) : std::nullopt;
}

void Storage::Set(const std::string& key, int value, bool save, bool cloudSave) {
    Assign(key, {SaltedInt(value)}, save, cloudSave);
}

void Storage::Set(const std::string& key, std::string value, bool save, bool cloudSave) {
    Assign(key, {std::move(value)}, save, cloudSave);
}

bool Storage::HasKey(const std::string& key) {
    return FindCell(key) != nullptr;
}

void Storage::SaveAll() {
    for (auto& [key, cell] : *cache) {
        // The mark is cleared as it is read, so a value is written again only after another Set.
        if (std::exchange(cell.changeValue, false)) Preferences::Set(key, cell.SaveString());
    }
    Preferences::Save();
}

void Storage::ClearAll() {
    cache->clear();
}

void Storage::ReportDamaged(const std::string& key) {
    Log::Error("The value stored under {} is damaged: {}", key, Get<std::string>(key));
}

Storage::LocalOnly::LocalOnly() {
    // A count rather than a flag, so that leaving an inner scope keeps an outer one in force.
    ++localScopes;
}

Storage::LocalOnly::~LocalOnly() {
    --localScopes;
}
