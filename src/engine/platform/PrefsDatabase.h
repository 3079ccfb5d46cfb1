#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

/// The first alternative stands for whatever else another program may have stored.
using PrefValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The SQLite file behind the saved values. Several processes may share one: the last to write a key wins.
class PrefsDatabase {
public:
    /// What every operation throws.
    struct Failure : std::runtime_error {
        enum class Kind { Damaged, Busy, Unwritable };
        Kind kind;

        Failure(Kind of, const char* reason) : std::runtime_error(reason), kind(of) {}
    };

    enum class Access { ReadWrite, ReadOnly };

    PrefsDatabase(const std::string& file, Access access);

    PrefValues Read();

    /// In one transaction, stores these keys as `values` has them, and deletes those it lacks.
    void Write(const std::set<std::string>& keys, const PrefValues& values, int patienceMilliseconds);

private:
    class Statement;

    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Execute(const char* sql);
    int Check(int status);

    std::unique_ptr<sqlite3, Closer> _connection;
};

}  // namespace Engine
