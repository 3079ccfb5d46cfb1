/*
 * Turns each feeling into a small scene. Most feelings put an effect in fx, call FeelAndPair and
 * end there if nobody shares the feeling; otherwise they pass Acts::Meet a reaction and a lambda
 * that plays the scene with the partner and the middle point. Love and Vomit search for
 * themselves, because their match may call for a gathering instead of a pair. Scenes that need a
 * second effect keep it in fx2. Hungry runs on past the meeting, through TossSteak to ServeSteak.
 */
#include "game/people/PeopleNormal.h"

#include "engine/tween/Tweens.h"
#include "game/core/FxDictionnary.h"
#include "game/core/Sounds.h"
#include "game/people/Acts.h"
#include "game/people/Fx.h"
#include "game/people/Gathering.h"

namespace Orvane {
namespace {

constexpr float ScaredPairSeconds = 7;

/// How far from the meeting point each of a pair stops.
constexpr float KneelingDistance = 1;
constexpr float RoomyDistance = 1.5f;

constexpr float DiscoBallHeight = 4;
constexpr float DiscoHalfTurnSeconds = 2;

constexpr Vec3 CookingGrip{-0.547f, -94.041f, -89.961f};
constexpr float TossDelay = 0.7f;
constexpr float TossHeight = 1;
constexpr float TossSeconds = 1;

}  // namespace

void PeopleNormal::Default() {
    ResetFX();
    StopMove();
}

void PeopleNormal::SetCouple() {
    PeopleAnimation->PlayKiss();
    Fx::Replace(fx, FxDictionnary::Instantiate("Heart", target->Position(), NoRotation, &Object()));
}

People* PeopleNormal::FeelAndPair(ArrowType feeling) {
    // Armed before the search, so that somebody who finds no partner returns to idle as well.
    InvokeResetState(FeelingSeconds);
    People* found = Acts::PairUp(*this, feeling);
    if (found) found->InvokeResetState(FeelingSeconds);
    return found;
}

void PeopleNormal::Love() {
    fx = Fx::OnHead(*this, "Heart");
    const Match match = SearchPeopleByState(ArrowType::Love);
    SetPartner(match.foundPerson);
    // A gathering replaces the rest of the act, so neither the return to idle nor the pair's scene
    // is started here.
    if (Gathering::IsCalledFor(match)) return Gathering::ToKiss(*this, match);

    InvokeResetState(FeelingSeconds);
    if (!Partner()) return;
    Partner()->InvokeResetState(FeelingSeconds);
    Acts::MeetToKiss(*this, &People::Cute, [this](People& lover, Vec3 middle) {
        Acts::FaceEachOther(*this, lover);
        Acts::Kiss(*this, lover, middle);
    });
}

void PeopleNormal::Sad() {
    fx = Fx::OnFace(*this, "CryFx");
    if (!FeelAndPair(ArrowType::Sad)) return;
    // Set before Meet starts the walk, since the stopping distance decides where the walk ends.
    Acts::BothStopAt(*this, *Partner(), KneelingDistance);
    Acts::Meet(*this, &PeopleNormal::Console,
               [this](People& mourner, Vec3 middle) { Acts::KneelInTheRain(*this, mourner, middle); });
}

void PeopleNormal::Angry() {
    fx = Fx::OnHead(*this, "Fire");
    if (!FeelAndPair(ArrowType::Angry)) return;
    Acts::Meet(*this, nullptr, [this](People& rival, Vec3 middle) {
        Acts::FaceEachOther(*this, rival);
        Acts::Fight(*this, rival, middle);
        // Meet was given no reaction, so the bystanders start cheering here, once the fight has
        // begun.
        OthersReaction(&People::Cheering);
    });
}

void PeopleNormal::Vomit() {
    fx = Fx::OnFace(*this, "Vomit");
    // Armed ahead of the gathering check, unlike in Love, so it is already running when a
    // gathering takes over.
    InvokeResetState(FeelingSeconds);
    const Match match = SearchPeopleByState(ArrowType::Vomit);
    if (Gathering::IsCalledFor(match)) return Gathering::ToVomit(*this, match);

    SetPartner(match.foundPerson);
    if (Partner()) Acts::MeetAndVomit(*this, *Partner());
}

void PeopleNormal::Clown() {
    Acts::WearClownHead(*this, Object());
    People* thrower = FeelAndPair(ArrowType::Clown);
    if (!thrower) return;
    // This pair does not walk together: both turn where they stand, one throwing and the other
    // dodging.
    OthersReaction(&People::Laugh);
    Acts::FaceEachOther(*this, *thrower);
    PeopleAnimation->PlayDodge();
    thrower->PeopleAnimation->PlayThrow();
}

void PeopleNormal::Cool() {
    // The confetti is shown even without a partner. It sits in fx2, so the disco ball later takes
    // its place.
    fx2 = Fx::InLevel("Confetti Cannon", target->Position(), Fx::Skyward);
    fx = Fx::OnFace(*this, "CoolGlasses");
    if (!FeelAndPair(ArrowType::Cool)) return;
    Acts::BothStopAt(*this, *Partner(), RoomyDistance);
    Acts::Meet(*this, &PeopleNormal::Clapping, [this](People& dancer, Vec3 middle) {
        Acts::FaceEachOther(*this, dancer);
        Acts::BothPlay(*this, dancer, &PeopleAnimation::PlayBreakDance);
        Sounds::Play(Sounds::AnyOf("DiscoSound", 3));
        Fx::Replace(fx2, Fx::InLevel("DiscoBall", middle + Axis::Up * DiscoBallHeight));
        // Each incremental loop adds another 180 degrees to the last, so the ball spins on evenly
        // without jumping back, one full turn in four seconds.
        Tweens::Rotate(*fx2, {0, 180, 0}, DiscoHalfTurnSeconds)
            .Eased(Ease::Linear)
            .Loops(Tween::Forever, Loop::Incremental);
    });
}

void PeopleNormal::Devil() {
    SetHorns(true);
    if (!FeelAndPair(ArrowType::Devil)) return;
    Acts::Meet(*this, &PeopleNormal::Scare, [this](People& devil, Vec3 middle) {
        Acts::FaceEachOther(*this, devil);
        Acts::BothPlay(*this, devil, &PeopleAnimation::PlaySpell);
        Sounds::Play("Summon", {.pitch = Sounds::SlightlyVaried});
        Fx::Replace(fx2, Fx::InLevel("MagicCircle", middle, Fx::Skyward));
    });
}

void PeopleNormal::Scary() {
    fx = Fx::OnFace(*this, "ScaredFx");
    if (!FeelAndPair(ArrowType::Scary)) return;
    // Must follow FeelAndPair, which has just armed FeelingSeconds for both; this gives the pair
    // seven seconds instead.
    Acts::BothResetIn(*this, *Partner(), ScaredPairSeconds);
    Acts::BothPlay(*this, *Partner(), &PeopleAnimation::PlayGoofyRun);
    Acts::Meet(*this, &PeopleNormal::LaughtAt, [this](People& runner, Vec3 middle) {
        Acts::FaceEachOther(*this, runner);
        Acts::BothPlay(*this, runner, &PeopleAnimation::PlayFallingDown);
        Fx::Replace(fx2, Fx::InLevel("SmokeExplosionDark", middle + Axis::Up, Fx::Skyward));
    });
}

void PeopleNormal::Happy() {
    fx = Fx::OnFace(*this, "Flower");
    if (!FeelAndPair(ArrowType::Happy)) return;
    Acts::Meet(*this, &PeopleNormal::HappyToo, [this](People& chum, Vec3) {
        Acts::FaceEachOther(*this, chum);
        Acts::BothPlay(*this, chum, &PeopleAnimation::PlayExcited);
    });
}

void PeopleNormal::Angel() {
    SetWings(true);
    if (FeelAndPair(ArrowType::Angel)) Acts::MeetAndFloat(*this, *Partner());
}

void PeopleNormal::Hungry() {
    if (Head)
        fx = FxDictionnary::Instantiate("HungryBulle", Head->Position() + Axis::Up, Fx::Skyward, &Object());
    PeopleAnimation->PlayHold();
    People* cook = FeelAndPair(ArrowType::Hungry);
    // The first hungry person finds nobody and holds a pan. A second one then finds the first and
    // holds the steak, which is why the steak flies from this person to the partner's hand.
    fx2 = Fx::InHand(*this, cook ? "Steak" : "Pan", CookingGrip);
    if (!cook) return;
    Acts::BothStopAt(*this, *cook, RoomyDistance);
    Acts::Meet(*this, nullptr, [this](People& met, Vec3) {
        Acts::FaceEachOther(*this, met);
        Acts::BothPlay(*this, met, &PeopleAnimation::PlayHold);
        InvokeCallback(TossDelay, [this] { TossSteak(); });
    });
}

// A hit since the meeting has taken the steak, and may have put something else in its slot.
void PeopleNormal::TossSteak() {
    if (!Partner() || !Partner()->Hand || !fx2 || fx2->name != "Steak") return;
    SceneObject& pan = *Partner()->Hand;
    // Fixed before the jump and captured by value, so the smoke appears at this spot even if the
    // pan has moved by then.
    const Vec3 landing = pan.Position() + pan.Forward();
    fx2->SetParent(&pan);
    // The person may be gone when the one-second flight ends, so the completion keeps a Ref and
    // tests it before use.
    Tweens::Jump(*fx2, landing, TossHeight, 1, TossSeconds)
        .Eased(Ease::Linear)
        .OnComplete([self = Ref(this), landing] {
            if (self) self->ServeSteak(landing);
        });
}

void PeopleNormal::ServeSteak(Vec3 landing) {
    // Comes before the partner check, so this person is reset even when no cook is left to serve.
    Default();
    People* cook = Partner();
    if (!cook) return;
    Fx::Remove(cook->fx);
    Fx::InLevel("SmallSmokeExplosion", landing, Fx::Skyward);
    // The cooked steak takes over the slot that held the cook's pan.
    Fx::Replace(cook->fx2, Fx::InHand(*cook, "SteakCook", CookingGrip));
    PeopleAnimation->PlayExcited();
    OthersReaction(&PeopleNormal::Belly);
}

}  // namespace Orvane
