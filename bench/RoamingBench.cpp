#include <filesystem>

#include "bench/AllocationCounter.h"
#include "bench/ShippedGame.h"
#include "content/people/clips/Clips.h"
#include "engine/navigation/NavAgent.h"
#include "game/core/Map.h"
#include "game/people/People.h"
#include "services/local/LocalServices.h"

namespace Bench {
namespace {

using namespace Orvane;
using Services::AdFormat;
using Services::AdUnitState;

/// Five of its seven people roam.
constexpr int RoamingLevel = 34;
constexpr int WarmUpFrames = 120;

/// Tells the frames in which someone put a foot down, set off or arrived, or in which an outside service
/// was told or answered something, or began to load an ad (the banner is refreshed every half minute):
/// their sounds, paths, clips, banners and journal lines may allocate.
class EventWatch {
public:
    EventWatch(const Map& map, ShippedGame& game)
        : _journalFile(game.JournalFile()), _ads(game.App().Backends().mediation) {
        for (const Ref<People>& person : map.peoples) {
            person->PeopleAnimation->animator->On(Content::Figures::Clips::Footstep, *person,
                                                  [this] { _sawFootstep = true; });
            _people.push_back({.person = person.Get()});
        }
        SawAnything();
    }

    /// Since the last call.
    bool SawAnything() {
        bool saw = std::exchange(_sawFootstep, false);
        for (Watched& watched : _people) saw |= watched.Changed();
        const auto journalBytes = std::filesystem::file_size(_journalFile);
        saw |= std::exchange(_journalBytes, journalBytes) != journalBytes;
        const AdUnitState bannerState = _ads.StateOf(AdFormat::Banner);
        saw |= std::exchange(_bannerState, bannerState) != bannerState;
        return saw;
    }

private:
    struct Watched {
        static constexpr float StillSpeed = 0.01f;

        const People* person;
        std::string clip;
        Vec3 roamPoint{0};
        bool moving = false;

        bool Changed() {
            const bool isMoving = glm::length(person->Object().Get<NavAgent>().Velocity()) > StillSpeed;
            bool changed = std::exchange(moving, isMoving) != isMoving;
            changed |= std::exchange(roamPoint, person->roamPoint->Position()) != roamPoint;
            changed |= std::exchange(clip, person->PeopleAnimation->animator->StateName()) != clip;
            return changed;
        }
    };

    std::string _journalFile;
    std::uintmax_t _journalBytes = 0;
    const Services::LocalMediation& _ads;
    AdUnitState _bannerState = _ads.StateOf(AdFormat::Banner);
    bool _sawFootstep = false;
    std::vector<Watched> _people;
};

/// A footstep's sound starts in the frame after it, and a departure is prepared in the frame before the
/// person sets off, so a frame is quiet only when its neighbours are too.
void RoamingFrameWithoutFootstepDepartureOrArrival(benchmark::State& state) {
    ShippedGame game(RoamingLevel);
    game.Step();
    game.Play();
    game.Step(WarmUpFrames);
    EventWatch watch(*game.TheGame().map, game);

    struct Frame {
        long long allocations = 0;
        bool sawAnything = true;
    };
    Frame previous;
    Frame current;
    long long quietFrames = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = AllocationsSoFar();
        game.Step();
        const Frame next{AllocationsSoFar() - before, watch.SawAnything()};
        if (!previous.sawAnything && !current.sawAnything && !next.sawAnything) {
            ++quietFrames;
            allocations += current.allocations;
        }
        previous = std::exchange(current, next);
    }
    state.counters["quietFrames"] = static_cast<double>(quietFrames);
    state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(quietFrames);
}
BENCHMARK(RoamingFrameWithoutFootstepDepartureOrArrival)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Bench
