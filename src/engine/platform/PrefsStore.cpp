/*
 * Serves preferences from memory and writes the changed keys to the database in batches. `Set` and
 * the deletions alter `_values` and note the key in `_unsaved`; at the end of a frame, on `Save`
 * or at quit, `Commit` hands both to the database. `Open` must come first, and falls back from a
 * writable file to a fresh one, then to a read-only one, then to no values. Without a writable
 * database the values still work in memory and commits do nothing.
 */
#include "engine/platform/PrefsStore.h"

#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Access = PrefsDatabase::Access;
using Failure = PrefsDatabase::Failure;

// A frame can spare only a moment for another process's lock; a save asked for or made at quit can
// wait longer.
constexpr int FramePatienceMilliseconds = 2;
constexpr int SavePatienceMilliseconds = 1000;

/// Renames a database and its companion files to a name not yet taken, which it returns; none if it cannot.
std::optional<std::string> MoveAside(const std::string& file) {
    // The first free number is taken: with "prefs.db.damaged-1" present, the file becomes
    // "prefs.db.damaged-2".
    std::error_code error;
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", file, ++number);
    } while (fs::exists(aside, error));

    fs::rename(file, aside, error);
    if (error) return std::nullopt;
    // Companions may well not exist, so errors are ignored. One left behind under the old name
    // could be taken for part of the fresh database.
    for (const char* companion : {"-wal", "-shm"}) fs::rename(file + companion, aside + companion, error);
    return aside;
}

}  // namespace

bool PrefsStore::Open(const std::string& folder) {
    _file = folder + "/prefs.db";
    std::error_code reportedOnOpening;
    fs::create_directories(folder, reportedOnOpening);
    try {
        LoadOrStartAfresh();
    } catch (const Failure& failure) {
        WarnOnce(failure.what());
        try {
            Load(Access::ReadOnly);
        } catch (const Failure&) {
            // There is nothing to read either: the run starts from the defaults.
        }
    }
    return _database.has_value();
}

void PrefsStore::LoadOrStartAfresh() {
    try {
        Load(Access::ReadWrite);
    } catch (const Failure& failure) {
        if (failure.kind != Failure::Kind::Damaged) throw;
        // The failed `Load` has closed its connection by now, so the file is no longer open here
        // when it is renamed.
        const std::optional<std::string> aside = MoveAside(_file);
        if (!aside) throw;
        Log::Warning(
            fmt::format("{} is damaged ({}): kept as {}, starting afresh", _file, failure.what(), *aside));
        Load(Access::ReadWrite);
    }
}

void PrefsStore::Load(Access access) {
    PrefsDatabase database(_file, access);
    // If reading throws, both `_values` and `_database` stay as they were.
    _values = database.Read();
    // After a read-only load `_database` stays empty, which is what keeps `Commit` from writing.
    if (access == Access::ReadWrite) _database = std::move(database);
}

const PrefValue* PrefsStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    // An unchanged value causes no write. The type counts too: the integer 1 and the real 1.0
    // differ.
    if (const PrefValue* old = Find(key); old && *old == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    MarkUnsaved(key);
}

void PrefsStore::Delete(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) MarkUnsaved(key);
}

void PrefsStore::DeleteAll() {
    // The old map lives until the loop ends, so its keys remain valid while they are noted.
    for (const auto& [key, value] : std::exchange(_values, {})) MarkUnsaved(key);
}

void PrefsStore::MarkUnsaved(std::string_view key) {
    // A key noted here but absent from `_values` is one that `Write` deletes from the file.
    _unsaved.emplace(key);
    _commitDue = true;
}

void PrefsStore::Save() {
    Commit(SavePatienceMilliseconds);
}

void PrefsStore::Run(Phase phase) {
    if (phase == Phase::FrameEnd && _commitDue) Commit(FramePatienceMilliseconds);
    if (phase == Phase::Quit) Save();
}

// What fails stays unsaved and goes with the next commit, so the file never holds half of a frame's writes.
void PrefsStore::Commit(int patienceMilliseconds) {
    _commitDue = false;
    if (!_database || _unsaved.empty()) return;
    try {
        _database->Write(_unsaved, _values, patienceMilliseconds);
        _unsaved.clear();
    } catch (const Failure& failure) {
        // A busy file is tried again at the next frame end, without a warning unless the long wait
        // failed too. After other failures the keys wait for the next change or save.
        _commitDue = failure.kind == Failure::Kind::Busy;
        if (!_commitDue || patienceMilliseconds == SavePatienceMilliseconds) WarnOnce(failure.what());
    }
}

void PrefsStore::WarnOnce(const char* reason) {
    if (std::exchange(_warned, true)) return;
    Log::Warning(fmt::format("{} cannot be written ({}): playing on without saving", _file, reason));
}

}  // namespace Engine
