#include "platform/device/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace {

/// Long enough for another program's commit, short enough not to freeze the picture.
constexpr int BUSY_MILLISECONDS = 100;

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) : _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    std::string name = std::filesystem::absolute(file).string();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (access == Access::Read) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        // Even a reader makes a log and its index beside a file that has none. Without a log, all is in the file, and
        // a file that nobody changes needs neither.
        std::error_code error;
        const bool logged = std::filesystem::exists(name + "-wal", error);
        std::string uri = "file:";
        for (const char character : name) {
            const bool special = character == '%' || character == '?' || character == '#';
            uri += special ? fmt::format("%{:02x}", character) : std::string(1, character);
        }
        name = uri + (logged ? "?mode=ro" : "?immutable=1");
    }
    const int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    Check(code);
    sqlite3_busy_timeout(connection, BUSY_MILLISECONDS);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<std::string_view> arguments) {
    std::vector<Row> rows;
    Each(sql, arguments, [&rows](Row& row) { rows.push_back(std::move(row)); });
    return rows;
}

void Database::Each(const char* sql, std::initializer_list<std::string_view> arguments,
                    const std::function<void(Row&)>& take) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);

    int index = 0;
    for (const std::string_view argument : arguments) {
        // A null pointer would bind NULL in place of the empty text.
        Check(sqlite3_bind_text64(statement, ++index, argument.empty() ? "" : argument.data(), argument.size(),
                                  SQLITE_STATIC, SQLITE_UTF8));
    }

    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
        }
        take(row);
    }
    Check(code);
}

void Database::Transaction(const std::function<void()>& writes) {
    Run("PRAGMA synchronous=FULL");
    Run("BEGIN IMMEDIATE");
    try {
        writes();
        Run("COMMIT");
    } catch (...) {
        // Some failures have rolled back by themselves, so this one's result means nothing.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::KeepLogAtClose() {
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_DONE) return;
    // The statements are fixed, so a plain error means that the file lacks their table or is of an unknown format.
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    // A file size limit fails a write as a full disk does, though SQLite may call that an input and output error and
    // leave its cause in errno alone.
    const int cause = sqlite3_system_errno(_connection.get()) != 0 ? sqlite3_system_errno(_connection.get()) : errno;
    const bool full = code == SQLITE_FULL || (code == SQLITE_IOERR && (cause == ENOSPC || cause == EFBIG));
    throw DatabaseError(sqlite3_errmsg(_connection.get()), damaged, full);
}
