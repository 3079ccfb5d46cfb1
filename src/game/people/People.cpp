/*
 * Sets a person up, turns a hit into a feeling and brings the person back to idle. A hit passes
 * through `ArrowHitSimple`, `SetState` and `ChangeFeeling`, which raises the events that
 * `SetListeners` filled at start. `ResetState` takes the same path with `Default`, so a return to
 * idle runs listeners as well.
 */
#include "game/people/People.h"

#include "engine/tween/Tweens.h"
#include "game/core/Game.h"
#include "game/people/FindTarget.h"
#include "game/people/Fx.h"
#include "game/people/PeopleAppearance.h"
#include "game/utils/OVTransformExtensions.h"

namespace Orvane {
namespace {

constexpr float AnchorSeconds = 0.5f;
constexpr float SproutSeconds = 0.5f;

void Sprout(SceneObject& appendage, bool isActive) {
    // `ResetFX` asks for hiding on each hit; an appendage that is already inactive needs no tween.
    if (!isActive && !appendage.IsActive()) return;
    // A shrink still under way could otherwise deactivate an appendage that has begun to grow
    // again.
    Tweens::Kill(appendage);
    if (isActive) {
        appendage.SetActive(true);
        appendage.SetLocalScale(0);
        Tweens::Scale(appendage, 1.0f, SproutSeconds).Eased(Ease::OutBounce);
    } else {
        Tweens::Scale(appendage, 0.0f, SproutSeconds).Eased(Ease::InBounce).OnComplete([&appendage] {
            appendage.SetActive(false);
        });
    }
}

}  // namespace

void People::OnCreate() {
    OVBehaviour::OnCreate();
    _navMeshAgent = Object().Find<NavAgent>();
    _findTarget = Object().Find<FindTarget>();
    _peopleAppearance = Object().Find<PeopleAppearance>();
    PeopleAnimation = Object().Find<Orvane::PeopleAnimation>();
    PeopleSound = Object().Find<Orvane::PeopleSound>();
    meetingPointSphereCollider = meetPoint->Find<SphereCollider>();
    if (_peopleAppearance) PutOnLook();
}

void People::PutOnLook() {
    const SkinScriptable& look = *_peopleAppearance->skinScriptable;
    isMan = look.gender == Gender::Boy;
    // Must come first: it finds the skin and the armature that the next three calls read.
    _peopleAppearance->SetAppearance();
    _peopleAppearance->ActivateSkin();
    Head = _peopleAppearance->GetHead();
    Hand = _peopleAppearance->GetHand();
    for (SceneObject* appendage : {&*wings, &*horns}) {
        appendage->SetParent(Head.Get(), Keep::LocalPose);
        OVTransformExtensions::ResetLocalTransform(*appendage);
    }
    if (idPeople == PeopleID::Default) idPeople = look.peopleID;
    // Replaces the name given by `ActivateSkin`, which is the look's own; an ID set beforehand may
    // differ from it.
    Object().name = ToString(idPeople);
}

void People::OnStart() {
    SetPos();
    SetListeners();
}

void People::OnDestroy() {
    OVBehaviour::OnDestroy();
    // The listener captures this person, so it must not outlive it.
    if (GAME) GAME->onStateChange.Remove(*this);
}

void People::SetListeners() {
    GAME->onStateChange.Add(*this, [this](Game::States state) {
        if (state == Game::States::Playing) InitMovement();
    });

    // The position in this list is cast to the `ArrowType`, so the order must follow that enum:
    // entry 1, `Love`, answers the type whose value is 1. These are virtual members, so a
    // subclass's override is what runs.
    constexpr std::array Reactions{&People::Default, &People::Love,  &People::Sad,   &People::Angry,
                                   &People::Vomit,   &People::Clown, &People::Cool,  &People::Devil,
                                   &People::Scary,   &People::Happy, &People::Angel, &People::Hungry};
    for (int index = 0; index < ArrowTypeCount; ++index) {
        const auto type = static_cast<ArrowType>(index);
        actions[type] = std::bind_front(Reactions[index], this);
        OnFeelingsChange[type].Add([this, type] { PeopleAnimation->PlayBaseAnimation(type); });
        OnFeelingsChange[type].Add([this, type] { PeopleSound->PlaySound[type](isMan); });
        // Of the three listeners, this is the one whose id is kept, so it can be taken out later
        // without losing animation and voice.
        actionListeners[type] = OnFeelingsChange[type].Add(actions[type]);
    }
    OnStateChange.Add([this](ArrowType value) { ChangeFeeling(value); });
}

void People::ArrowHitSimple(ArrowType arrowType) {
    roamPoint->SetActive(false);
    StopMove();
    // Walk and effects are cleared before `SetState`, because the reaction it runs may start new
    // ones at once.
    ResetFX();
    SetState(arrowType);
    GAME->onArrowHit.Raise(idPeople, GetPartnerID(), arrowType);
}

void People::SetState(ArrowType value) {
    // Taking the same feeling twice makes both fields equal: after two `Sad` hits, `previousState`
    // is `Sad` too.
    previousState = currentState;
    currentState = value;
    SoftResetAnchor();
    OnStateChange.Raise(currentState);
}

void People::ChangeFeeling(ArrowType value) {
    OnFeelingsChange[value].Raise();
    OnFeelingsReaction[value].Raise();
}

void People::SoftResetAnchor() {
    SceneObject& model = PeopleAnimation->animator->Object();
    Tweens::LocalMove(model, Origin, AnchorSeconds);
    Tweens::LocalRotate(model, NoRotation, AnchorSeconds);
}

void People::SetPartner(People* other) {
    if (other) {
        other->partner = this;
    } else if (partner) {
        // The other side is unlinked while `partner` still tells who it is.
        partner->partner = nullptr;
    }
    partner = other;
}

PeopleID People::GetPartnerID() const {
    return partner ? partner->idPeople : PeopleID::Default;
}

void People::InvokeResetState(float time) {
    // A new request restarts the wait: ten seconds asked for at 0 and again at 4 end at 14, not at
    // 10.
    CancelResetInvoke();
    CallLater("ResetState", time, [this] { ResetState(); });
}

void People::CancelResetInvoke() {
    CancelCalls("ResetState");
}

void People::ResetState() {
    SetState(ArrowType::Default);
    roamPoint->SetActive(true);
    // Somebody who does not walk from the start is not sent roaming after a feeling either.
    _canMove = walkOnStart;
    ChangeStopingDistance(_stopingDistance);
}

void People::ResetFX() {
    Fx::Remove(fx);
    Fx::Remove(fx2);
    if (Head) Head->SetLocalScale(UnitScale);
    SetHorns(false);
    SetWings(false);
}

void People::SetHorns(bool isActive) {
    if (Head) Sprout(*horns, isActive);
}

void People::SetWings(bool isActive) {
    if (Head) Sprout(*wings, isActive);
}

}  // namespace Orvane
