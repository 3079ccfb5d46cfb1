/*
 * Gathers facts about the machine from environment variables, system files and system calls, and
 * keeps a random identifier in a file so that it is the same in later runs. `Detect` returns them
 * as a new value and leaves the running world's one alone. Requests for the advertising id wait in
 * a system of that world, which answers them in the services phase with the id held at that
 * moment.
 */
#include "engine/platform/DeviceInfo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/PerRun.h"

namespace Engine {
namespace {

constexpr std::size_t IdentifierDigits = 32;
constexpr long BytesPerMegabyte = 1024L * 1024;

class AdvertisingQueries final : public System {
public:
    Event<const std::string&> answers;

    void Run(Phase phase) override {
        if (phase != Phase::Services || answers.ListenerCount() == 0) return;
        // The listeners are moved out before they are called, so each request is answered once,
        // and one made from within an answer waits for the next services phase.
        std::exchange(answers, {}).Raise(DeviceInfo::Current().advertisingId);
    }
};

std::string KeptIdentifier(const std::string& folder) {
    const std::string file = folder + "/device-id";
    std::string kept = Files::Read(file).value_or("");
    // A missing, truncated or otherwise malformed file fails this test and gets a new identifier.
    if (kept.size() == IdentifierDigits && kept.find_first_not_of("0123456789abcdef") == kept.npos)
        return kept;

    std::random_device entropy;
    // Each draw adds eight digits, padded with zeros, so four draws make exactly the 32 that the
    // check above expects.
    std::string identifier;
    while (identifier.size() < IdentifierDigits) identifier += fmt::format("{:08x}", entropy());

    // In a folder that cannot be written it lasts for this run; the store reports such a folder.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream(file) << identifier;
    return identifier;
}

std::string SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        // Cuts at the first character that is not a lower-case letter: "pt_BR.UTF-8" gives "pt",
        // and the plain "C" locale gives an empty string.
        return locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    }
    return "";
}

/// What follows `name` and its separator on the first line of a system file that starts with it.
std::string Entry(const std::string& file, std::string_view name, std::string_view otherwise) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(name)) continue;
        // For the name "cpu MHz", the line "cpu MHz : 2400.000" gives "2400.000". An empty name
        // matches every line, so the first one with any content is taken. A line with nothing
        // after the name is passed over.
        const std::size_t value = line.find_first_not_of(" \t:", name.size());
        if (value != line.npos) return line.substr(value);
    }
    return std::string(otherwise);
}

}  // namespace

DeviceInfo& DeviceInfo::Current() {
    return PerRun<DeviceInfo>();
}

DeviceInfo DeviceInfo::Detect(const std::string& dataFolder) {
    DeviceInfo device{.uniqueIdentifier = KeptIdentifier(dataFolder), .systemLanguage = SystemLanguage()};
    device.model = Entry("/sys/class/dmi/id/product_name", "", device.model);
    if (utsname system; uname(&system) == 0) {
        device.operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
    }
    device.processorType = Entry("/proc/cpuinfo", "model name", device.processorType);
    device.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    // `atoi` stops at the decimal point, so "2399.998" gives 2399.
    device.processorMegahertz = std::atoi(Entry("/proc/cpuinfo", "cpu MHz", "0").c_str());
    // The product is formed as a `long` and narrowed only after the division: 2097152 pages of
    // 4096 bytes make 8192 megabytes.
    device.memoryMegabytes =
        static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte);
    return device;
}

void DeviceInfo::RequestAdvertisingId(const Tracked& owner, std::function<void(const std::string&)> answer) {
    World::Current().Use<AdvertisingQueries>().answers.Add(
        owner, [answer = std::move(answer)](const std::string& id) { Guarded([&] { answer(id); }); });
}

}  // namespace Engine
