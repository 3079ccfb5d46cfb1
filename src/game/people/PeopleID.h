/*
 * Lists who a person can be and gives each ID its name, with the enum's value as the index into a
 * table. Enum, count and names must therefore change together and keep one order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Orvane {

/// Who a person is. `Default` means nobody.
enum class PeopleID {
    Default,
    Officer,
    Bride,
    Groom,
    Chef,
    Grandma,
    Grandpa,
    Surfer,
    Lifeguard,
    Schoolboy,
    Schoolgirl,
    Teacher,
    Nurse,
    Doctor,
    Firefighter,
    Builder,
    Farmer,
    Sailor,
    Pirate,
    Cowboy,
    Punk,
    Ballerina,
    Princess,
    Artist,
    Skater,
    Jogger,
    Tourist,
    Banker,
    Cashier,
    Postman,
    Priest,
    Skier,
    Scientist,
    Singer,
    Gardener,
};

/// `Default` included.
inline constexpr int PeopleIDCount = 35;

// One name too many does not compile, but one too few leaves an empty name at the end without an
// error.
inline constexpr std::array<std::string_view, PeopleIDCount> PeopleIDNames{
    "Default",     "Officer",   "Bride",     "Groom",      "Chef",      "Grandma", "Grandpa",
    "Surfer",      "Lifeguard", "Schoolboy", "Schoolgirl", "Teacher",   "Nurse",   "Doctor",
    "Firefighter", "Builder",   "Farmer",    "Sailor",     "Pirate",    "Cowboy",  "Punk",
    "Ballerina",   "Princess",  "Artist",    "Skater",     "Jogger",    "Tourist", "Banker",
    "Cashier",     "Postman",   "Priest",    "Skier",      "Scientist", "Singer",  "Gardener"};

constexpr std::string_view ToString(PeopleID id) {
    // `at` checks the range: 34 gives "Gardener", while 35 throws `std::out_of_range`.
    return PeopleIDNames.at(static_cast<std::size_t>(id));
}

}  // namespace Orvane
