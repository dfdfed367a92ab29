#pragma once

#include <optional>
#include <string>

#include "core/Record.h"

/// The one store that every persisted value passes through: a cache of integers and texts over the preference store.
/// A key is always used with one of the two types, `int` or `std::string`.
class Storage {
public:
    /// The value; nothing when the key is absent. An integer that does not parse is logged and counts as absent.
    template <class T>
    static std::optional<T> Find(const std::string& key);

    /// The value; 0 or the empty text when the key is absent.
    template <class T>
    static T Get(const std::string& key) {
        return Find<T>(key).value_or(T());
    }

    /// Reads the record under `key`, if there is one, into `fields`. A damaged field is logged and keeps its value.
    template <class... T>
    static void ReadRecord(const std::string& key, std::string_view separator, T&... fields);

    /// `save` flushes all pending changes, of every key; `cloudSave` mirrors this value to the cloud.
    static void Set(const std::string& key, int value, bool save, bool cloudSave);
    static void Set(const std::string& key, std::string value, bool save, bool cloudSave);

    /// Knows that an integer is damaged only once it has been read: ask `Find` where absent and 0 differ.
    static bool HasKey(const std::string& key);

    /// Writes the changed values to the preference store, which commits them together at the end of the frame.
    static void SaveAll();
    /// Empties the cache. Changes that were not flushed are dropped.
    static void ClearAll();

    /// Logs that the value under `key` could not be read in full.
    static void ReportDamaged(const std::string& key);

    /// While one lives, `Set` mirrors nothing to the cloud: the next save point that mirrors sends the values.
    class LocalOnly {
    public:
        LocalOnly();
        ~LocalOnly();
        LocalOnly(const LocalOnly&) = delete;
        LocalOnly& operator=(const LocalOnly&) = delete;
    };
};

template <>
std::optional<int> Storage::Find<int>(const std::string& key);
template <>
std::optional<std::string> Storage::Find<std::string>(const std::string& key);

template <class... T>
void Storage::ReadRecord(const std::string& key, std::string_view separator, T&... fields) {
    const std::optional<std::string> text = Find<std::string>(key);
    if (text && !Record(*text, separator).Read(fields...)) ReportDamaged(key);
}
