#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/json/json.h"

struct sqlite3;

namespace plexo::devserver {

/// An SQLite database whose values are whole numbers and texts. Failures throw std::runtime_error.
class Database {
public:
    using Row = std::vector<platform::Json>;

    /// An empty path, or ":memory:", keeps the database in memory.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with a value for each "?".
    std::vector<Row> Run(const char* sql, std::initializer_list<platform::Json> values = {});

private:
    void Check(int result) const;

    std::shared_ptr<sqlite3> _connection;
};

}  // namespace plexo::devserver
