/*
 * Draws a test sample for the installation, saves it and answers questions about it. The answers
 * go through `GetPlayerSample`, whose first call draws a sample if none is saved and then keeps
 * the result for the rest of the run.
 */
#include "zendra/analytics/ABTestingManager.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "zendra/core/OVConfig.h"
#include "zendra/core/OVDataManager.h"
#include "zendra/core/OVManager.h"

namespace Orvane::Zendra {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    // In " ab " the letters stand at 1 and 2, which gives a length of 2. The result points into
    // `text` and must not outlive it.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}  // namespace

void ABTestingManager::OnCreate() {
    OVMANAGER->abTestingManager = this;
}

void ABTestingManager::OnStart() {
    if (Config().ABDebugLog) Log::Info("[AB Testing] : " + GetPlayerSample());
}

const std::string& ABTestingManager::GetPlayerSample() {
    if (_sample) return *_sample;
    if (!Saved().HasPlayerSample()) GenerateSample();
    // A forced sample counts only in a test build and is never saved, so the saved one returns
    // once the setting is emptied.
    const bool isForced = OVManager::IsTestBuild() && !Config().ABForcedSample.empty();
    return _sample.emplace(isForced ? SampleText(Config().ABForcedSample) : Saved().GetPlayerSample());
}

bool ABTestingManager::IsPlayerSample(const std::string& name) {
    // The first answer for a name can be kept, because the sample does not change during a run.
    return _results.try_emplace(name, GetPlayerSample() == SampleText(name)).first->second;
}

bool ABTestingManager::IsPlayerSampleContains(std::string_view name) {
    const std::string& sample = GetPlayerSample();
    // The prefix is the version with its hyphen, so version 1 does not match a saved "12-control".
    return sample.starts_with(SampleText("")) && sample.find(name) != std::string::npos;
}

std::string ABTestingManager::SampleAt(const std::vector<std::string>& samples, float draw) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // With four samples a draw of 0.5 is not below the second bound, 0.5, and gives the third.
        if (draw < static_cast<float>(i + 1) / static_cast<float>(samples.size())) return samples[i];
    }
    // A draw of exactly 1 ends here and gets the last sample.
    return samples.empty() ? "" : samples.back();
}

std::vector<std::string> ABTestingManager::GetABSamples() {
    if (Config().ABSamples.empty()) return {};
    // The control group is added to the configured names, so two names make three samples.
    std::vector<std::string> samples{SampleText("control")};
    for (const std::string& name : Config().ABSamples) samples.push_back(SampleText(name));
    return samples;
}

void ABTestingManager::GenerateSample() {
    Saved().SetPlayerSample(SampleAt(GetABSamples(), Random::Float()));
}

std::string ABTestingManager::SampleText(std::string_view name) {
    return fmt::format("{}-{}", Config().ABVersion, Trimmed(name));
}

}  // namespace Orvane::Zendra
