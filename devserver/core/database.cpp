#include "devserver/core/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

#include "platform/files/files.h"

namespace plexo::devserver {
namespace {

using platform::Json;

int Bind(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.IsInteger()) return sqlite3_bind_int64(statement, index, value.AsInteger());
    const std::string& text = value.AsString();
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_NULL: return nullptr;
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
        default: return reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    // Which devices sign in to which account is for the player alone, whatever the umask and however open the folder
    // that holds it: the files that the database keeps beside itself take its permissions.
    // SQLite's own name for a database in memory is taken as such, and makes no file. Any other is a path: one that
    // begins "file:" would otherwise be read as an address of SQLite's, naming another file than the one made here.
    constexpr const char* kInMemory = ":memory:";
    const bool inMemory = file.empty() || file == kInMemory;
    const std::filesystem::path path = inMemory                             ? std::filesystem::path(kInMemory)
                                       : file.native().starts_with("file:") ? "." / file
                                                                            : file;
    std::error_code ignored;
    if (!inMemory && !std::filesystem::exists(std::filesystem::symlink_status(path, ignored)))
        platform::MakeEmptyFile(path);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    _connection.reset(connection, sqlite3_close);
    Check(result);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Json> values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Json& value : values) Check(Bind(statement, ++index, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(Column(statement, column));
    }
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw std::runtime_error(fmt::format("Database: {}", sqlite3_errmsg(_connection.get())));
}

}  // namespace plexo::devserver
