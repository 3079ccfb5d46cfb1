#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "game/core/ArrowType.h"
#include "game/core/OVBehaviour.h"
#include "game/people/PeopleAnimation.h"
#include "game/people/PeopleID.h"
#include "game/people/PeopleSound.h"

namespace Orvane {

class FindTarget;
class ObjectsInteraction;
class PeopleAppearance;

/// A passer-by: its identity, its feeling, how it walks and how it takes notice of others.
/// Its object also carries an agent, a `FindTarget`, a `PeopleAnimation`, a `PeopleSound` and, as a rule, a
/// `PeopleAppearance`.
class People : public OVBehaviour, public ContactListener {
public:
    /// How long a feeling or a bystander's reaction lasts, as a rule, in game seconds.
    static constexpr float FeelingSeconds = 10;

    /// How far a person looks for partners and bystanders, as a rule, and in some scenarios; in metres.
    static constexpr float NearbyRadius = 30;
    static constexpr float FarRadius = 50;

    using StateChangeEvent = Event<ArrowType>;

    /// What a bystander (`active`) does about the person who set it off (`passive`).
    using Reaction = void (People::*)(People& active, People& passive);

    /// The result of `SearchPeopleByState`; valid within the frame.
    struct Match {
        People* foundPerson = nullptr;
        int numberFoundPersons = 0;
        std::vector<People*> others;
        std::optional<ArrowType> filter;

        /// The others in the feeling if the mission names one of them, else everybody else nearby.
        std::vector<People*> foundPeople() const;
    };

    PeopleID idPeople = PeopleID::Default;  ///< Taken from the look when left at `Default`.
    ArrowType currentState = ArrowType::Default;
    ArrowType previousState = ArrowType::Default;
    bool isMan = false;
    bool isSpecial = false;  ///< Never a bystander.
    bool isAngel = false;    ///< Floating as an angel.
    bool walkOnStart = false;
    float walkRadius = 2;  ///< How far a roaming walk may lead along each axis, in metres.

    Ref<SceneObject> target;     ///< The point on the body where impacts show.
    Ref<SceneObject> roamPoint;  ///< A trigger at the roaming destination; left at zero, a place is searched.
    Ref<SceneObject> meetPoint;  ///< A sphere trigger at the destination of a walk.
    Ref<SceneObject> horns;
    Ref<SceneObject> wings;
    Ref<SceneObject> Head;  ///< None without a look, as is `Hand`.
    Ref<SceneObject> Hand;
    Ref<Orvane::PeopleAnimation> PeopleAnimation;
    Ref<Orvane::PeopleSound> PeopleSound;

    /// The person's own effect, and a pair's or an extra one. Both go at the next hit or return to idle.
    Ref<SceneObject> fx;
    Ref<SceneObject> fx2;

    /// Taking a feeling raises its `OnFeelingsChange` (animation, voice, the entry of `actions`) and then its
    /// `OnFeelingsReaction`. Filled at start; a scenario rewires them afterwards.
    PerFeeling<Event<>> OnFeelingsChange;
    PerFeeling<Event<>> OnFeelingsReaction;
    PerFeeling<Action> actions;
    PerFeeling<ListenerId> actionListeners;

    /// The one way in for a projectile. The hit is reported after the reaction, with the partner it found.
    void ArrowHitSimple(ArrowType arrowType);

    ArrowType State() const { return currentState; }

    /// Runs the feeling's events, also when the person has that feeling already.
    void SetState(ArrowType value);

    People* Partner() const { return partner.Get(); }

    /// Links both ways, or unlinks both for null. An earlier partner keeps its own link.
    void SetPartner(People* other);
    PeopleID GetPartnerID() const;

    /// Only the last request counts.
    virtual void InvokeResetState(float time);
    void CancelResetInvoke();
    void ResetState();

    void SetHorns(bool isActive);
    void SetWings(bool isActive);
    SceneObject* PeopleFx(bool first) const { return (first ? fx : fx2).Get(); }

    /// Every callback added since the last arrival runs at the next one, even if a hit came between.
    void MoveTo(Vec3 destination, Action onDestinationReached, bool isRunning = false);
    void Reunite(Vec3 middle, People& secondPeople, Action onDestinationReached);
    void ReuniteSolo(Vec3 middle, Action onDestinationReached);
    void StopMove();
    void FaceTarget(Vec3 destination);
    void ChangeStopingDistance(float distance);
    void ResetAnimator();

    /// The first other person nearby in `state`; one whom the current mission names comes first.
    Match SearchPeopleByState(ArrowType state, float radius = NearbyRadius,
                              const People* exception = nullptr);

    /// Makes every idle person nearby stop and react to this one.
    void OthersReaction(Reaction reaction, const People* exception = nullptr, float radius = NearbyRadius);

    void Cheering(People& active, People& passive);
    void Laugh(People& active, People& passive);
    void Praying(People& active, People& passive);
    void Cute(People& active, People& passive);
    virtual void Disgust(People& active, People& passive);

    virtual void Default() { ResetFX(); }
    virtual void Sad() {}
    virtual void SetCouple() {}

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTrigger(Collider& other) override;

    virtual void Love() {}
    virtual void Angry() {}
    virtual void Vomit() {}
    virtual void Clown() {}
    virtual void Cool() {}
    virtual void Devil() {}
    virtual void Scary() {}
    virtual void Happy() {}
    virtual void Angel() {}
    virtual void Hungry() {}

    void Console(People& active, People& passive);
    void Clapping(People& active, People& passive);
    void Scare(People& active, People& passive);
    virtual void LaughtAt(People& active, People& passive);
    virtual void HappyToo(People& active, People& passive);
    virtual void Belly(People& active, People& passive);

    ObjectsInteraction* SearchObject();
    void ResetFX();

private:
    static constexpr float _stopingDistance = 0.75f;
    static constexpr float _radiusDefaultMeetingPoint = 0.5f;

    void PutOnLook();
    void SetListeners();
    void ChangeFeeling(ArrowType value);
    void SoftResetAnchor();

    void SetPos();
    Vec3 GetRoamPosition();
    void InitMovement();
    void Movement();
    void ArriveAtRoamingEnd();
    void ArriveAtMeetingPoint();

    Event<> OnDestinationReached;
    StateChangeEvent OnStateChange;

    Ref<People> partner;
    Ref<NavAgent> _navMeshAgent;
    Ref<FindTarget> _findTarget;
    Ref<PeopleAppearance> _peopleAppearance;
    Ref<SphereCollider> meetingPointSphereCollider;

    Vec3 _roamPos = Origin;
    Vec3 _startPos = Origin;
    Vec3 _currentDestination = Origin;  ///< One of the two; the roam marker stands on it.
    NavPath _navMeshPath;
    bool _canMove = false;  ///< A roaming leg may start.
    bool _isHeadingTowardSomething = false;
    bool _hasReachedRoamDestination = false;
    bool _pathDirection = false;
    double _reachedTime = 0;
    float _delay = 0;  ///< The pause at a roaming end.
};

}  // namespace Orvane
