/*
 * Opens a dialog that shows the mediation's region status and one row per ad unit. OpenDebugger
 * builds the card and AddRow fills it. The texts are written once, so a row's impressions are
 * those at opening, while the StatePill on each row reads its unit's state again on every update.
 */
#include <fmt/core.h>

#include "engine/ui/Sprites.h"
#include "services/local/house/HouseStyle.h"

namespace Services::House {
namespace {

struct StateLook {
    const char* label;
    Color color;
};

/// In the order of `AdUnitState`.
constexpr std::array<StateLook, 6> StateLooks{{
    {"Unused", SoftInk},
    {"Loading", Rgb(0xf59e2b)},
    {"Ready", Green},
    {"Showing", Rgb(0x3d8bf0)},
    {"Spent", SoftInk},
    {"Failed", Rgb(0xef4d5a)},
}};

/// Keeps a pill showing a unit's state.
class StatePill final : public Component {
public:
    StatePill(const AdUnit& unit, Image& pill, Text& label) : _unit(unit), _pill(pill), _label(label) {}

private:
    // Sets the look at once, since AddRow leaves the label empty and the pill white.
    void OnCreate() override { OnUpdate(); }

    void OnUpdate() override {
        // A new AdUnitState needs a look of its own in the table: at() throws for an index past
        // its end.
        const StateLook& look = StateLooks.at(static_cast<std::size_t>(_unit.state));
        _pill->color = look.color;
        _label->text = look.label;
    }

    const AdUnit& _unit;
    Ref<Image> _pill;
    Ref<Text> _label;
};

void AddRow(SceneObject& card, const AdUnit& unit) {
    constexpr std::array Names{"Interstitial", "Rewarded", "Banner"};
    // The format picks both the name and the place, whatever the order of the units: indices 0, 1
    // and 2 sit at y 200, -20 and -240, which leaves 24 between rows 196 high.
    const auto index = static_cast<std::size_t>(unit.format);
    SceneObject& row =
        AddFrame(card, Names.at(index), {{0, 200 - 220 * static_cast<float>(index)}, {960, 196}});
    AddImage(row, Sprites::RoundedRect(44), Rgb(0xf1eeff));

    const std::string details =
        fmt::format("{}, {} shown", unit.id.empty() ? "no unit" : unit.id, unit.impressions);
    AddText(row, row.name, {{-150, 36}, {580, 76}}, 58, Ink).style.align = HorizontalAlign::Left;
    AddText(row, details, {{-150, -42}, {580, 56}}, 38, SoftInk).style.align = HorizontalAlign::Left;

    SceneObject& state = AddFrame(row, "State", {{305, 0}, {280, 96}});
    Image& pill = AddImage(state, Sprites::RoundedRect(48));
    state.Add<StatePill>(unit, pill, AddText(state, "", {{0, 0}, {250, 80}}, 46, White));
}

}  // namespace

SceneObject& OpenDebugger(const AdUnits& units, const MediationConfiguration& configuration) {
    SceneObject& canvas = OpenCanvas("MediationDebugger", Depth::Dialog, {1248, 1700});
    SceneObject& card = AddDialogCard(canvas, {1080, 1300});

    const char* region =
        configuration.consentGeography == ConsentGeography::Gdpr ? "applies" : "does not apply";
    // With no country code the status leaves the GDPR part out.
    const std::string status = configuration.countryCode.empty()
                                   ? "Not ready"
                                   : fmt::format("Country {}, GDPR {}", configuration.countryCode, region);
    AddText(card, "Mediation debugger", {{0, 510}, {940, 110}}, 78, Ink).style.weight = 0.03f;
    AddText(card, status, {{0, 400}, {940, 70}}, 46, SoftInk);
    for (const AdUnit& unit : units) AddRow(card, unit);

    AddTextButton(card, ButtonName::CloseDebugger, {{0, -480}, {560, 160}}, Rgb(0x8b7fd6), "Close")
        .onClick.Add([&canvas] { canvas.Destroy(); });
    return canvas;
}

}  // namespace Services::House
