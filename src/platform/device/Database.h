#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

/// A failed database operation.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged, bool full = false)
        : std::runtime_error(message), _damaged(damaged), _full(full) {}

    /// True when the file's content is at fault, rather than the disk, the permissions or another program.
    bool IsDamage() const { return _damaged; }
    /// True when the disk had no room for what was written.
    bool IsDiskFull() const { return _full; }

private:
    bool _damaged;
    bool _full;
};

/// One SQLite file. Every failure is a DatabaseError.
class Database {
public:
    using Row = std::vector<std::string>;

    enum class Access { Write, Read };

    /// Creates the file when there is none, unless only to read it. Reading leaves no file behind that was not there.
    explicit Database(const std::filesystem::path& file, Access access = Access::Write);

    /// Runs one statement with its `?` bound to the arguments as texts, and returns its rows.
    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {});
    /// The same, handing over each row as it is read, so that the rows before a failure are had all the same.
    void Each(const char* sql, std::initializer_list<std::string_view> arguments,
              const std::function<void(Row&)>& take);
    /// All that `writes` does is on the disk when this returns, and none of it when this throws.
    void Transaction(const std::function<void()>& writes);
    /// Leaves the write-ahead log as it is at closing, so that a damaged store is not written to.
    void KeepLogAtClose();

private:
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};
