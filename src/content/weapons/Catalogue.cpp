/*
 * Loads the definitions of arrows and ammunition from one JSON asset and refuses a set that breaks
 * the unlocking rules. Both lists go through the same reader, which differs only in the function
 * that makes the projectile's template. Each list is checked entry by entry, then as a whole, and
 * sorted by unlock level before the two are compared.
 */
#include "content/weapons/Catalogue.h"

#include <algorithm>

#include "content/assets/JsonField.h"
#include "content/effects/Feelings.h"
#include "content/weapons/GunModels.h"
#include "content/weapons/Projectiles.h"
#include "engine/ui/Sprites.h"

namespace Content {
namespace {

using namespace Engine;
using namespace Orvane;

/// A new player has this many feelings; every weapon starts on the second.
constexpr std::size_t Starters = 2;

using ProjectileOf = Template (*)(ArrowType feeling);

ArrowPtr ReadDefinition(const JsonField& entry, ProjectileOf projectile) {
    entry.AllowOnly({"name", "arrowType", "unlockLvl"});
    const auto feeling = entry["arrowType"].Named<ArrowType>(ArrowTypeNames);
    entry["arrowType"].Expect(feeling != ArrowType::Default, "must be a feeling");
    return std::make_shared<ArrowScriptable>(ArrowScriptable{
        .name = entry["name"].Text(),
        .arrowType = feeling,
        .arrow = projectile(feeling),
        .arrowIcon = Sprites::Emoji(Feelings[feeling].emoji),
        .unlockLvl = entry["unlockLvl"].Int(),
        .rifleMats = Weapons::PaintOf(feeling),
    });
}

// Each entry is compared with those before it, so a duplicate is reported at the later one.
std::vector<ArrowPtr> ReadList(const JsonField& list, ProjectileOf projectile) {
    std::vector<ArrowPtr> definitions;
    for (const JsonField& entry : list.Items()) {
        const ArrowPtr read = ReadDefinition(entry, projectile);
        entry["unlockLvl"].Expect(read->unlockLvl >= 1, "must be at least 1");
        for (const ArrowPtr& earlier : definitions) {
            entry["name"].Expect(read->name != earlier->name, "is used twice");
            entry["arrowType"].Expect(read->arrowType != earlier->arrowType, "is used twice");
            // Level 1 may repeat because the starters share it; levels 1, 1, 3, 5 pass, while 1,
            // 1, 3, 3 do not.
            entry["unlockLvl"].Expect(read->unlockLvl == 1 || read->unlockLvl != earlier->unlockLvl,
                                      "is used twice");
        }
        definitions.push_back(read);
    }
    list.Expect(std::ranges::count(definitions, 1, &ArrowScriptable::unlockLvl) == Starters,
                "must hold exactly two that unlock at level 1");
    // Being stable, the sort keeps the two starters in the order of the file, which decides which
    // of them is second.
    std::ranges::stable_sort(definitions, {}, &ArrowScriptable::unlockLvl);
    return definitions;
}

}  // namespace

Catalogue LoadCatalogue() {
    const JsonField file = JsonField::Load("arrows");
    file.AllowOnly({"arrows", "ammos"});
    Catalogue catalogue{ReadList(file["arrows"], Weapons::ArrowTemplate),
                        ReadList(file["ammos"], Weapons::BulletTemplate)};
    // Compares position by position, so this needs both lists sorted already. Names and levels may
    // differ between them.
    file["ammos"].Expect(std::ranges::equal(catalogue.arrows, catalogue.ammos, {},
                                            &ArrowScriptable::arrowType, &ArrowScriptable::arrowType),
                         "must unlock the same feelings in the same order as the arrows");
    return catalogue;
}

}  // namespace Content
