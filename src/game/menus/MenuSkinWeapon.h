#pragma once

#include <string>

#include "game/menus/MenuSkin.h"

namespace Orvane {

/// A list whose unlocks are stored and whose choice dresses a weapon. The choice itself is not stored.
class MenuSkinWeapon : public MenuSkin {
public:
    void Init() override;
    void EquipElement(int index) override;
    void UnlockElement(int index) override;

protected:
    void OnStart() override;

private:
    virtual bool IsOwned(const std::string& label) const = 0;
    virtual void Own(const std::string& label) = 0;
    virtual void Apply(int index) = 0;

    void Choose(int index);
};

class MenuSkinArrow : public MenuSkinWeapon {
    bool IsOwned(const std::string& label) const override;
    void Own(const std::string& label) override;
    void Apply(int index) override;
};

class MenuSkinBow : public MenuSkinWeapon {
    bool IsOwned(const std::string& label) const override;
    void Own(const std::string& label) override;
    void Apply(int index) override;
};

}  // namespace Orvane
