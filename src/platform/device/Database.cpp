#include "platform/device/Database.h"

#include <sqlite3.h>

namespace {

/// Long enough for another program's commit, short enough not to freeze the picture.
constexpr int BUSY_MILLISECONDS = 100;

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(std::filesystem::absolute(file).c_str(), &connection);
    _connection.reset(connection);
    Check(code);
    sqlite3_busy_timeout(connection, BUSY_MILLISECONDS);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);

    int index = 0;
    for (const std::string_view argument : arguments) {
        // A null pointer would bind NULL in place of the empty text.
        Check(sqlite3_bind_text64(statement, ++index, argument.empty() ? "" : argument.data(), argument.size(),
                                  SQLITE_STATIC, SQLITE_UTF8));
    }

    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
        }
    }
    Check(code);
    return rows;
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
    throw DatabaseError(sqlite3_errmsg(_connection.get()), damaged);
}
