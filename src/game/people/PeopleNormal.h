#pragma once

#include "game/people/People.h"

namespace Orvane {

/// The ordinary passer-by. Each feeling shows an effect and looks for a partner who shares it; a pair walks
/// together and acts it out in front of the bystanders.
class PeopleNormal : public People {
public:
    void Default() override;
    void Sad() override;
    void SetCouple() override;

protected:
    void Love() override;
    void Angry() override;
    void Vomit() override;
    void Clown() override;
    void Cool() override;
    void Devil() override;
    void Scary() override;
    void Happy() override;
    void Angel() override;
    void Hungry() override;

private:
    /// Arms the return to idle and links with somebody in the same feeling, whose return it re-arms so that
    /// the two end together. Null when there is nobody.
    People* FeelAndPair(ArrowType feeling);

    void TossSteak();
    void ServeSteak(Vec3 landing);
};

}  // namespace Orvane
