#pragma once

#include <functional>
#include <string>

#include "game/core/ArrowType.h"
#include "game/core/OVBehaviour.h"
#include "game/core/Sounds.h"

namespace Orvane {

/// A person's voice for each feeling.
class PeopleSound : public OVBehaviour {
public:
    PerFeeling<std::function<void(bool isMan)>> PlaySound;

    void PlaySoundDefault(bool /*isMan*/) {}
    void PlaySoundLove(bool isMan);
    void PlaySoundSad(bool isMan);
    void PlaySoundAngry(bool isMan);
    void PlaySoundVomit(bool isMan);
    void PlaySoundClown(bool isMan);
    void PlaySoundCool(bool isMan);
    void PlaySoundDevil(bool isMan);
    void PlaySoundScary(bool isMan);
    void PlaySoundHappy(bool isMan);
    void PlaySoundAngel(bool isMan);
    void PlaySoundHungry(bool isMan);

protected:
    void OnCreate() override;

private:
    /// The name of a variant drawn from 1 to `number` - 1, for that gender.
    static std::string SetSoundDetails(bool isMan, const std::string& sound, int number);

    void Say(const std::string& name, Sounds::Options options = {}) const;
};

}  // namespace Orvane
