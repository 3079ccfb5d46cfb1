#pragma once

#include <optional>

#include "engine/core/System.h"
#include "engine/platform/PrefsDatabase.h"

namespace Engine {

/// The state behind `Prefs`: every value in memory, and the keys that the file does not have yet.
class PrefsStore final : public System {
public:
    ~PrefsStore() override { Save(); }

    bool Open(const std::string& folder);

    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Commits, waiting a while for another process that is writing.
    void Save();

    void Run(Phase phase) override;

private:
    void Load(PrefsDatabase::Access access);
    void LoadOrStartAfresh();
    void MarkUnsaved(std::string_view key);
    void Commit(int patienceMilliseconds);
    void WarnOnce(const char* reason);

    PrefValues _values;
    std::set<std::string> _unsaved;
    std::string _file;
    std::optional<PrefsDatabase> _database;
    bool _commitDue = false;
    bool _warned = false;
};

}  // namespace Engine
