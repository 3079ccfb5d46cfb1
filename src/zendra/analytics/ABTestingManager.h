#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zendra/core/BaseManager.h"

namespace Orvane::Zendra {

/// Places the installation in one sample of the configured test, once and for good.
class ABTestingManager final : public BaseManager {
public:
    /// The test's version, a hyphen and the sample's name; "" without a test.
    const std::string& GetPlayerSample();

    bool IsPlayerSample(const std::string& name);

    /// Whether the sample is of the current version and has `name` in it.
    bool IsPlayerSampleContains(std::string_view name);

    /// The sample on which a draw from 0 to 1 falls, all with equal chances; "" when there are none.
    static std::string SampleAt(const std::vector<std::string>& samples, float draw);

    int InitOrder() const override { return SdkOrder::Early; }

private:
    void OnCreate() override;
    void OnStart() override;

    static std::vector<std::string> GetABSamples();
    static void GenerateSample();
    static std::string SampleText(std::string_view name);

    std::map<std::string, bool> _results;
    std::optional<std::string> _sample;
};

}  // namespace Orvane::Zendra
