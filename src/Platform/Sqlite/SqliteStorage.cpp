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

struct SqliteError : std::runtime_error {
    explicit SqliteError(sqlite3* database)
        : std::runtime_error(fmt::format("preferences: {}", sqlite3_errmsg(database))), code(sqlite3_errcode(database)),
          extendedCode(sqlite3_extended_errcode(database)), systemError(sqlite3_system_errno(database)) {}
    /// Damage that the database itself does not see.
    explicit SqliteError(const std::string& damage)
        : std::runtime_error(fmt::format("preferences: {}", damage)), code(SQLITE_CORRUPT) {}

    /// The file's content is at fault, not the disk or the rights to it.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    WriteFailure Reason() const {
        // A write past a limit on the size of files fails as one to a full disk does.
        if (code == SQLITE_FULL || extendedCode == SQLITE_IOERR_WRITE || systemError == ENOSPC ||
            systemError == EFBIG || systemError == EDQUOT) {
            return WriteFailure::NoRoom;
        }
        if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || systemError == EACCES ||
            systemError == EROFS || systemError == EPERM) {
            return WriteFailure::NotWritable;
        }
        return WriteFailure::Other;
    }

    int code;
    int extendedCode = 0;
    int systemError = 0;
};

class SqliteStorage final : public PreferenceStorage {
public:
    /// A database that is only read refuses every write until the file and its folder can be written again.
    SqliteStorage(const std::filesystem::path& file, bool isReadOnly) : file(file), isReadOnly(isReadOnly) { Open(); }

    /// Throws for damage, and otherwise makes the table when there is none yet.
    void MakeReady() {
        Check();
        if (!isReadOnly) {
            Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
        }
    }

    /// Whether the file, and the folder where its log goes, can be written.
    static bool IsWritable(const std::filesystem::path& file) {
        return access(file.parent_path().c_str(), W_OK) == 0 &&
               (!std::filesystem::exists(file) || access(file.c_str(), W_OK) == 0);
    }

    bool WasSetAside() const override { return setAside; }

    std::map<std::string, PreferenceValue> ReadAll() override {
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

    void Write(const std::vector<Change>& changes, bool durable) override {
        if (isReadOnly && IsWritable(file)) {
            isReadOnly = false;
            try {
                Open();
            } catch (const SqliteError&) {
                isReadOnly = true;
                Open();
            }
        }
        if (isReadOnly) {
            throw PreferenceWriteError(WriteFailure::NotWritable, "preferences: the save folder cannot be written");
        }
        try {
            try {
                Execute("BEGIN IMMEDIATE");
                for (const Change& change : changes) {
                    Apply(change);
                }
                Execute("COMMIT");
            } catch (const SqliteError&) {
                sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
            if (durable) {
                Execute("PRAGMA wal_checkpoint(FULL)");
            }
        } catch (const SqliteError& error) {
            throw PreferenceWriteError(error.Reason(), error.what());
        }
    }

    bool setAside = false;

private:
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
        if (!isReadOnly && sqlite3_db_readonly(database.get(), "main") == 1 && access(file.c_str(), W_OK) == 0) {
            throw SqliteError("the file's header refuses writes to a file that can be written");
        }
    }

    void Open() {
        sqlite3* opened = nullptr;
        const int result =
            sqlite3_open_v2(file.c_str(), &opened,
                            isReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        database.reset(opened);
        if (result != SQLITE_OK) {
            throw SqliteError(opened);
        }
        if (!isReadOnly) {
            // Without other connections the log needs no shared-memory file, so a full disk can still be read.
            Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        }
    }

    std::filesystem::path file;
    bool isReadOnly;

    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void Apply(const Change& change) {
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
        if (sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw SqliteError(database.get());
        }
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
            throw SqliteError(database.get());
        }
        return {statement, &sqlite3_finalize};
    }

    /// True when it gave a row.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            throw SqliteError(database.get());
        }
        return result == SQLITE_ROW;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database{nullptr, &sqlite3_close};
};

/// Every row of a damaged database, or none when any of them cannot be read.
std::optional<std::map<std::string, PreferenceValue>> Rescue(SqliteStorage& damaged) {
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
        if (std::filesystem::exists(file.string() + suffix)) {
            std::filesystem::rename(file.string() + suffix, kept + suffix);
        }
    }
}

}  // namespace

std::unique_ptr<PreferenceStorage> OpenSqliteStorage(const std::filesystem::path& file) {
    // Damage that leaves every row readable costs nothing: they move to a new file.
    std::optional<std::map<std::string, PreferenceValue>> rescued;
    if (!SqliteStorage::IsWritable(file) && std::filesystem::exists(file)) {
        auto storage = std::make_unique<SqliteStorage>(file, true);
        storage->MakeReady();
        return storage;
    }
    try {
        auto storage = std::make_unique<SqliteStorage>(file, false);
        try {
            storage->MakeReady();
            storage->ReadAll();
            return storage;
        } catch (const SqliteError& error) {
            if (!error.IsDamage()) {
                throw;
            }
            rescued = Rescue(*storage);
        }
    } catch (const SqliteError& error) {
        if (!error.IsDamage()) {
            throw;
        }
    }
    SetAside(file);
    auto fresh = std::make_unique<SqliteStorage>(file, false);
    fresh->MakeReady();
    if (rescued) {
        std::vector<PreferenceStorage::Change> changes;
        for (auto& [key, value] : *rescued) {
            changes.push_back({key, std::move(value)});
        }
        fresh->Write(changes, true);
    } else {
        fresh->setAside = true;
    }
    return fresh;
}

}  // namespace Platform
