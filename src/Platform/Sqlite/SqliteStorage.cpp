#include "Platform/Sqlite/SqliteStorage.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Platform {
namespace {

/// Why a write failed, as the player is told it, from what the database and the system say.
WriteFailure FailureOf(int code, int extendedCode, int systemError) {
    // A write past a limit on the size of files fails as one to a full disk does.
    if (code == SQLITE_FULL || extendedCode == SQLITE_IOERR_WRITE || systemError == ENOSPC || systemError == EFBIG ||
        systemError == EDQUOT) {
        return WriteFailure::NoRoom;
    }
    if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || systemError == EACCES ||
        systemError == EROFS || systemError == EPERM) {
        return WriteFailure::NotWritable;
    }
    return WriteFailure::Other;
}

struct SqliteError : std::runtime_error {
    explicit SqliteError(sqlite3* database)
        : std::runtime_error(fmt::format("preferences: {}", sqlite3_errmsg(database))), code(sqlite3_errcode(database)),
          extendedCode(sqlite3_extended_errcode(database)), systemError(sqlite3_system_errno(database)) {}
    /// Damage that the database itself does not see.
    explicit SqliteError(const std::string& damage)
        : std::runtime_error(fmt::format("preferences: {}", damage)), code(SQLITE_CORRUPT) {}

    /// The file's content is at fault, not the disk or the rights to it.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    WriteFailure Reason() const { return FailureOf(code, extendedCode, systemError); }

    int code;
    int extendedCode = 0;
    int systemError = 0;
};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

/// One connection to the database in a file.
class Database {
public:
    /// A database that is only read refuses every write.
    Database(const std::filesystem::path& file, bool isReadOnly) : file(file), isReadOnly(isReadOnly) {
        sqlite3* opened = nullptr;
        const int result =
            sqlite3_open_v2(file.c_str(), &opened,
                            isReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        connection.reset(opened);
        if (result != SQLITE_OK) {
            throw SqliteError(opened);
        }
        if (!isReadOnly) {
            // Without other connections the log needs no shared-memory file, so a full disk can still be read.
            Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        }
    }
    Database(const Database&) = delete;

    /// Whether the file, its log when that holds anything, and the folder where the log goes can be written.
    static bool IsWritable(const std::filesystem::path& file) {
        std::error_code ignored;
        const std::filesystem::path log = WithSuffix(file, "-wal");
        return access(file.parent_path().c_str(), W_OK) == 0 &&
               (!std::filesystem::exists(file) || access(file.c_str(), W_OK) == 0) &&
               (std::filesystem::file_size(log, ignored) == 0 || ignored || access(log.c_str(), W_OK) == 0);
    }

    bool IsReadOnly() const { return isReadOnly; }

    /// Throws for damage, and otherwise makes the table when there is none yet.
    void MakeReady() {
        Check();
        if (!isReadOnly) {
            Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
        }
    }

    /// Whether the file at the path is no longer the one open: it was deleted, or another took its name.
    bool HasMoved() {
        int moved = 0;
        return sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
               moved != 0;
    }

    std::map<std::string, PreferenceValue> ReadAll() {
        std::map<std::string, PreferenceValue> values;
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        const auto text = [&](int column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.get(), column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(rows.get(), column)) : std::string();
        };
        while (Step(rows)) {
            if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
                values[text(0)] = std::int64_t{sqlite3_column_int64(rows.get(), 1)};
            } else {
                values[text(0)] = text(1);
            }
        }
        return values;
    }

    /// All of the changes or none; `replacing` first removes every row.
    void Write(const std::vector<PreferenceStorage::Change>& changes, bool durable, bool replacing) {
        try {
            Execute("BEGIN IMMEDIATE");
            if (replacing) {
                Execute("DELETE FROM preferences");
            }
            for (const PreferenceStorage::Change& change : changes) {
                Apply(change);
            }
            Execute("COMMIT");
        } catch (const SqliteError&) {
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        if (durable) {
            Execute("PRAGMA wal_checkpoint(FULL)");
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    /// Refuses a database whose pages do not hold together, or that once had the table and has lost it: neither is
    /// what a write, however cut short, leaves behind.
    void Check() {
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        if (!Step(check) ||
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) != "ok") {
            throw SqliteError("the pages do not hold together");
        }
        const Statement tables =
            Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'preferences'");
        Step(tables);
        const bool hasTable = sqlite3_column_int(tables.get(), 0) > 0;
        const Statement version = Prepare("PRAGMA schema_version");
        Step(version);
        if (!hasTable && sqlite3_column_int(version.get(), 0) != 0) {
            throw SqliteError("the table of preferences is gone");
        }
        if (!isReadOnly && sqlite3_db_readonly(connection.get(), "main") == 1 && access(file.c_str(), W_OK) == 0) {
            throw SqliteError("the file's header refuses writes to a file that can be written");
        }
    }

    void Apply(const PreferenceStorage::Change& change) {
        const Statement statement =
            Prepare(change.value ? "REPLACE INTO preferences VALUES(?, ?)" : "DELETE FROM preferences WHERE key = ?");
        const auto bind = [&](int index, const std::string& text) {
            sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        };
        bind(1, change.key);
        if (change.value) {
            if (const auto* text = std::get_if<std::string>(&*change.value)) {
                bind(2, *text);
            } else {
                sqlite3_bind_int64(statement.get(), 2, std::get<std::int64_t>(*change.value));
            }
        }
        Step(statement);
    }

    void Execute(const char* sql) {
        if (sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw SqliteError(connection.get());
        }
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
            throw SqliteError(connection.get());
        }
        return {statement, &sqlite3_finalize};
    }

    /// True when it gave a row.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            throw SqliteError(connection.get());
        }
        return result == SQLITE_ROW;
    }

    std::filesystem::path file;
    bool isReadOnly;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, &sqlite3_close};
};

/// Every row of a damaged database, or none when any of them cannot be read.
std::optional<std::map<std::string, PreferenceValue>> Rescue(Database& damaged) {
    try {
        return damaged.ReadAll();
    } catch (const SqliteError&) {
        return std::nullopt;
    }
}

void SetAside(const std::filesystem::path& file) {
    std::string kept;
    for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number) {
        kept = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    for (const char* suffix : {"", "-wal"}) {
        if (std::filesystem::exists(WithSuffix(file, suffix))) {
            std::filesystem::rename(WithSuffix(file, suffix), WithSuffix(kept, suffix));
        }
    }
}

/// What no connection needs: a shared-memory file, which ours never use, and a log that holds nothing, such as
/// those that a connection which only reads leaves with the rights of a file that could not be written.
void ClearLeftovers(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(WithSuffix(file, "-shm"), ignored);
    if (std::filesystem::file_size(WithSuffix(file, "-wal"), ignored) == 0 && !ignored) {
        std::filesystem::remove(WithSuffix(file, "-wal"), ignored);
    }
}

/// A new database takes its name only once it has its header and its table, so that a file of that name without
/// a header is never one that the game made.
void MakeNew(const std::filesystem::path& file) {
    const std::filesystem::path draft = WithSuffix(file, ".new");
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(WithSuffix(draft, suffix));
    }
    {
        Database made(draft, false);
        made.MakeReady();
    }
    std::filesystem::rename(draft, file);
}

struct Opened {
    std::unique_ptr<Database> database;
    bool isSetAside = false;
    bool isNew = false;  ///< It holds none of what was stored before.
};

/// The one way to the database at a path, at the start and whenever it has to be opened again. No connection to
/// it may be open.
Opened OpenDatabase(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    ClearLeftovers(file);
    // Damage that leaves every row readable costs nothing: they move to a new file.
    std::optional<std::map<std::string, PreferenceValue>> rescued;
    try {
        if (!std::filesystem::exists(file)) {
            MakeNew(file);
            auto made = std::make_unique<Database>(file, false);
            made->MakeReady();
            return {.database = std::move(made), .isNew = true};
        }
        // Every database that the game made has a header.
        if (std::filesystem::file_size(file) == 0) {
            throw SqliteError("the file is empty");
        }
        if (!Database::IsWritable(file)) {
            auto database = std::make_unique<Database>(file, true);
            database->MakeReady();
            return {.database = std::move(database)};
        }
        auto database = std::make_unique<Database>(file, false);
        try {
            database->MakeReady();
            database->ReadAll();
            return {.database = std::move(database)};
        } catch (const SqliteError& error) {
            if (!error.IsDamage()) {
                throw;
            }
            rescued = Rescue(*database);
        }
    } catch (const SqliteError& error) {
        if (!error.IsDamage()) {
            throw;
        }
    }
    SetAside(file);
    MakeNew(file);
    Opened fresh{.database = std::make_unique<Database>(file, false), .isSetAside = !rescued, .isNew = true};
    fresh.database->MakeReady();
    if (rescued) {
        std::vector<PreferenceStorage::Change> changes;
        for (auto& [key, value] : *rescued) {
            changes.push_back({key, std::move(value)});
        }
        fresh.database->Write(changes, true, false);
    }
    return fresh;
}

/// The preferences in the database at one path, whatever becomes of the file while the game runs.
class SqliteStorage final : public PreferenceStorage {
public:
    explicit SqliteStorage(const std::filesystem::path& file) : file(file) {
        Opened opened = OpenDatabase(file);
        database = std::move(opened.database);
        isSetAside = opened.isSetAside;
    }

    bool WasSetAside() const override { return isSetAside; }

    std::map<std::string, PreferenceValue> ReadAll() override { return database->ReadAll(); }

    bool Reconnect() override {
        // The log is folded into the file that was open, and a new connection finds what the old one left.
        if (database && database->HasMoved()) {
            database.reset();
            isReplacing = true;
        }
        if (database && database->IsReadOnly() && Database::IsWritable(file)) {
            database.reset();
        }
        if (!database) {
            try {
                Opened opened = OpenDatabase(file);
                database = std::move(opened.database);
                isReplacing = isReplacing || opened.isNew;
            } catch (const SqliteError& error) {
                throw PreferenceWriteError(error.Reason(), error.what());
            } catch (const std::filesystem::filesystem_error& error) {
                throw PreferenceWriteError(FailureOf(0, 0, error.code().value()),
                                           fmt::format("preferences: {}", error.code().message()));
            }
            return isReplacing;
        }
        return false;
    }

    void Write(const std::vector<Change>& changes, bool durable) override {
        if (!database || database->IsReadOnly()) {
            throw PreferenceWriteError(WriteFailure::NotWritable, "preferences: the save folder cannot be written");
        }
        try {
            database->Write(changes, durable, isReplacing);
            isReplacing = false;
        } catch (const SqliteError& error) {
            throw PreferenceWriteError(error.Reason(), error.what());
        }
    }

private:
    std::filesystem::path file;
    std::unique_ptr<Database> database;
    bool isSetAside = false;
    /// The file open is not the one that was read: the next write replaces all it holds.
    bool isReplacing = false;
};

}  // namespace

std::unique_ptr<PreferenceStorage> OpenSqliteStorage(const std::filesystem::path& file) {
    return std::make_unique<SqliteStorage>(file);
}

}  // namespace Platform
