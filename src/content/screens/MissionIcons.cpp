/*
 * Composes the mission panel's icons and stores them in lists that are looked up by index.
 * Portraits come from the looks, tutorial icons from each feeling, and special missions from two
 * tables of stories. A story becomes a collage of its emblem and up to two feelings, each drawn as
 * a disc with its emoji, just as on the ammunition bar.
 */
#include "content/screens/MissionIcons.h"

#include "content/effects/Feelings.h"
#include "content/people/Portrait.h"
#include "content/screens/Widgets.h"
#include "content/ui/Collage.h"
#include "game/missions/MissionManager.h"

namespace Content::Screens {

using namespace Engine;
using namespace Orvane;
using namespace Ui;

namespace {

using enum ArrowType;

// A share of the width it is applied to for a token, but taken as it is for an emblem of any size.
constexpr float Outline = 0.018f;

/// What happens, and the one or two feelings that bring it about.
struct Story {
    std::string_view emblem;
    ArrowType first = Default;
    ArrowType second = Default;
};

// Icons are added in the order of this table, so an entry's place is its icon's index: the gift is
// 5. An entry too many does not compile, but one too few leaves an empty story at the end.
constexpr std::array<Story, MissionSpecialTypeNames.size()> Scenarios{{
    {"❓"},                    // Default
    {"💔", Love},              // BreakUpMission
    {"🚨", Angry, Angry},      // EnterMission
    {"🚪"},                    // ExitShopMission
    {"🤣", Devil, Sad},     // LaughtAtMission
    {"🎁", Angel, Sad},        // GiftMission
    {"💊", Angel, Vomit},      // MedicineMission
    {"🤯", Angel, Devil},   // HeadacheMission
    {"🧟", Vomit, Hungry},  // ZombieApocalypse
    {"💒", Clown},             // MarriageMission
}};

constexpr std::array<Story, MissionRifleSpecialTypeNames.size()> RifleStories{{
    {"🎯"},            // Default
    {"🔥", Sad},       // FireFighter
    {"🎪", Clown},     // GiantClown
    {"🎶", Cool},      // Disco
    {"🍔", Hungry},    // CulinaryDuel
    {"🦠", Vomit},  // Intoxication
    {"🌈", Happy},     // Paradise
    {"🧟", Angry},  // GiantZombie
    {"🧟", Sad},    // GiantZombieCry
    {"🎈", Clown},     // Clown
    {"💞", Love},      // Love
    {"⛅", Angel},     // Angel
    {"🔱", Devil},     // Devil
}};

/// A feeling as its button on the bar shows it.
void AddToken(std::vector<Cutout>& icon, ArrowType feeling, Vec2 center, float width, float degrees = 0) {
    // The proportions are those of the bar's button, where the emoji is 130 of 190 wide and raised
    // by 9. A token 0.6 wide gets an emoji of 0.408, moved by 0.03.
    icon.push_back({DiscSprite(ToneOf(feeling)), center, width});
    icon.push_back({Sprites::Emoji(Feelings[feeling].emoji), center + Vec2(0, 0.05f * width), 0.68f * width,
                    degrees, Outline * width});
}

SpritePtr SingleIcon(ArrowType feeling) {
    std::vector<Cutout> icon;
    AddToken(icon, feeling, {0, 0}, 0.86f);
    return Collage(std::move(icon));
}

SpritePtr DuoIcon(ArrowType feeling) {
    std::vector<Cutout> icon;
    AddToken(icon, feeling, {-0.2f, 0.11f}, 0.6f, -12);
    AddToken(icon, feeling, {0.2f, -0.12f}, 0.6f, 12);
    return Collage(std::move(icon));
}

SpritePtr StoryIcon(const Story& story) {
    std::vector<Cutout> icon;
    const auto addEmblem = [&](Vec2 center, float width) {
        icon.push_back({Sprites::Emoji(story.emblem), center, width, 0, Outline});
    };
    // Default stands for no feeling, so it cannot be shown as a token. The same feeling given
    // twice, as for EnterMission, still makes two tokens. A story with only a second feeling would
    // draw a Default token first.
    if (story.second != Default) {
        addEmblem({0, 0.17f}, 0.62f);
        AddToken(icon, story.first, {-0.255f, -0.23f}, 0.49f);
        AddToken(icon, story.second, {0.255f, -0.23f}, 0.49f);
    } else if (story.first != Default) {
        addEmblem({-0.13f, 0.12f}, 0.7f);
        AddToken(icon, story.first, {0.21f, -0.19f}, 0.57f);
    } else {
        addEmblem({0, 0}, 0.8f);
    }
    return Collage(std::move(icon));
}

}  // namespace

void SetMissionIcons(MissionManager& panel, const Looks& looks) {
    // Sized before the loop, since the looks may come in any order and each portrait goes to the
    // index of its id. A person without a look keeps an empty entry, and at() throws for an id
    // beyond the count.
    panel.AllPeopleIcons.resize(PeopleIDCount);
    for (const auto& [id, look] : looks)
        panel.AllPeopleIcons.at(static_cast<std::size_t>(id)) = Portrait(look);
    // These lists are appended to, so an icon's index equals its ArrowType only if they start
    // empty. Calling this twice for one panel would double them.
    for (int index = 0; index < ArrowTypeCount; ++index) {
        panel.AllTutoMissionIcons.push_back(SingleIcon(static_cast<ArrowType>(index)));
        panel.AllTutoMissionDuoIcons.push_back(DuoIcon(static_cast<ArrowType>(index)));
    }
    for (const Story& story : Scenarios) panel.AllSpecialMissionIcons.push_back(StoryIcon(story));
    for (const Story& story : RifleStories) panel.AllSpecialRifleMissionIcons.push_back(StoryIcon(story));
    panel.rifleAllPeopleIcon = Art("Crowd");
}

}  // namespace Content::Screens
