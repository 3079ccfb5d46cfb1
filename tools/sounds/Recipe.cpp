/*
 * Turns the JSON text of a recipe file into recipes ready to render, or throws a one-line error
 * that names the file and the place. Each value travels with its path, which grows as the readers
 * descend from the root through layers to single fields. Numbers are checked against a range as
 * they are read, and unknown fields are refused. Layers start as copies of the file's defaults,
 * and variants as copies of all that the file shares.
 */
#include "sounds/Recipe.h"

#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Sounds {
namespace {

// Both ends are allowed.
struct Range {
    float lowest;
    float highest;
};

constexpr Range Moment{0, 10};
// Unlike a moment, a length cannot be zero: rendering divides by a layer's seconds.
constexpr Range Length{0.005f, 10};
constexpr Range Hertz{20, 16000};
constexpr Range Semitones{-48, 48};
constexpr Range Fraction{0, 1};

/// A value that knows where it stands, so that every complaint names it.
struct Field {
    // Refers into the parsed document, so a field must not outlive it; the readers copy out what
    // they keep.
    const nlohmann::json& value;
    const std::string& file;
    std::string path;

    [[noreturn]] void Fail(std::string_view problem) const {
        // The root has an empty path, and then the second colon is left out.
        throw RecipeError(fmt::format("{}: {}{}{}", file, path, path.empty() ? "" : ": ", problem));
    }

    float Number(Range range) const {
        if (!value.is_number() || value.get<float>() < range.lowest || value.get<float>() > range.highest) {
            Fail(fmt::format("expected a number from {} to {}", range.lowest, range.highest));
        }
        return value;
    }

    std::string Text() const {
        if (!value.is_string()) Fail("expected a text");
        return value;
    }

    std::vector<Field> Items() const {
        if (!value.is_array() || value.empty()) Fail("expected a list that is not empty");
        std::vector<Field> items;
        for (const auto& item : value)
            items.push_back({item, file, fmt::format("{}[{}]", path, items.size())});
        return items;
    }

    // The map sorts by key, so fields are read in alphabetical order, not in the file's, and the
    // first complaint follows that order too.
    std::map<std::string, Field> Members() const {
        if (!value.is_object()) Fail("expected an object");
        std::map<std::string, Field> members;
        for (const auto& [key, member] : value.items()) {
            members.emplace(key, Field{member, file, path.empty() ? key : path + "." + key});
        }
        return members;
    }
};

Contour ReadContour(const Field& field, Range range) {
    // A bare number is a contour of one value, which holds for the whole sound.
    if (!field.value.is_array()) return {field.Number(range)};
    Contour contour;
    for (const Field& item : field.Items()) contour.push_back(item.Number(range));
    return contour;
}

Wave ReadWave(const Field& field) {
    const std::map<std::string, Wave> waves{{"sine", Wave::Sine}, {"triangle", Wave::Triangle},
                                            {"saw", Wave::Saw},   {"square", Wave::Square},
                                            {"bell", Wave::Bell}, {"noise", Wave::Noise}};
    const auto found = waves.find(field.Text());
    if (found == waves.end()) field.Fail("unknown wave");
    return found->second;
}

Wobble ReadWobble(const Field& field, Range depth) {
    const std::vector<Field> items = field.Items();
    // Complains about the pair as a whole; a bad number inside it is reported under its own index.
    if (items.size() != 2) field.Fail("expected [hertz, depth]");
    return {items[0].Number({0, 200}), items[1].Number(depth)};
}

std::vector<std::optional<float>> ReadNotes(const Field& field) {
    std::vector<std::optional<float>> notes;
    for (const Field& item : field.Items()) {
        // A null is a rest: it keeps its place in the list, so that the notes after it still start
        // on their step.
        notes.push_back(item.value.is_null() ? std::nullopt : std::optional(item.Number(Semitones)));
    }
    return notes;
}

std::vector<Phoneme> ReadPhonemes(const Field& field) {
    std::vector<Phoneme> phonemes;
    for (const char letter : field.Text()) {
        const Phoneme* phoneme = FindPhoneme(letter);
        if (!phoneme) field.Fail(fmt::format("no sound for the letter '{}'", letter));
        phonemes.push_back(*phoneme);
    }
    // Breathy 'H' passes for a vowel but has no formants, so it cannot be the only one: the zeroes
    // need a mouth to borrow. An empty text fails here as well.
    if (std::ranges::none_of(phonemes,
                             [](const Phoneme& it) { return it.IsVowel() && it.formants[0] > 0; })) {
        field.Fail("a syllable needs a vowel");
    }
    return phonemes;
}

std::vector<Syllable> ReadSyllables(const Field& field) {
    std::vector<Syllable> syllables;
    for (const Field& syllable : field.Items()) {
        const std::vector<Field> items = syllable.Items();
        // The rest may be left out and is then 0. For example, ["ha", 0.3, [0, -5], 0.1] falls
        // five semitones over 0.3 seconds and then pauses for 0.1.
        if (items.size() != 3 && items.size() != 4)
            syllable.Fail("expected [letters, seconds, semitones, rest]");
        syllables.push_back({ReadPhonemes(items[0]), items[1].Number(Length),
                             ReadContour(items[2], Semitones),
                             items.size() == 4 ? items[3].Number(Moment) : 0});
    }
    return syllables;
}

void ReadLayerField(Layer& layer, const std::string& key, const Field& field) {
    // clang-format off
    if (key == "wave") layer.wave = ReadWave(field);
    else if (key == "at") layer.at = field.Number(Moment);
    else if (key == "seconds") layer.seconds = field.Number(Length);
    else if (key == "gain") layer.gain = field.Number({0.001f, 1});
    else if (key == "pitch") layer.pitch = ReadContour(field, Hertz);
    else if (key == "vibrato") layer.vibrato = ReadWobble(field, {0, 12});
    else if (key == "attack") layer.attack = field.Number(Moment);
    else if (key == "decay") layer.decay = field.Number(Moment);
    else if (key == "release") layer.release = field.Number(Moment);
    else if (key == "tremolo") layer.tremolo = ReadWobble(field, Fraction);
    else if (key == "lowpass") layer.lowpass = ReadContour(field, Hertz);
    else if (key == "bandpass") layer.bandpass = ReadContour(field, Hertz);
    else if (key == "highpass") layer.highpass = ReadContour(field, Hertz);
    else if (key == "resonance") layer.resonance = field.Number({0.5f, 30});
    else if (key == "notes") layer.notes = ReadNotes(field);
    else if (key == "step") layer.step = field.Number(Moment);
    else if (key == "say") layer.say = ReadSyllables(field);
    else if (key == "size") layer.size = field.Number({0.5f, 2});
    else if (key == "breath") layer.breath = field.Number(Fraction);
    else if (key == "growl") layer.growl = field.Number(Fraction);
    else field.Fail("unknown field");
    // clang-format on
}

// Takes the layer by value, so the defaults stay as they were for the next one. A field that is
// present replaces the default whole: a list of notes is not joined to the default list.
Layer ReadLayer(const Field& object, Layer layer) {
    for (const auto& [key, field] : object.Members()) ReadLayerField(layer, key, field);
    return layer;
}

void AddLayers(Recipe& recipe, const Field& list, const Layer& defaults) {
    for (const Field& item : list.Items()) recipe.layers.push_back(ReadLayer(item, defaults));
}

std::vector<Recipe> ReadRecipes(const Field& root) {
    std::map<std::string, Field> unread = root.Members();
    // Moves the entry out of the map, so whatever is left after all the takes is a field that
    // nobody knows. The handle is empty if the key was absent.
    const auto take = [&unread](const char* key) { return unread.extract(key); };

    Recipe shared{std::filesystem::path(root.file).stem().string()};
    Layer defaults;
    // Dropped unread, so that a file may hold a remark of any type.
    take("about");
    if (const auto room = take("room")) shared.room = room.mapped().Number(Fraction);
    if (const auto trim = take("trim")) shared.trim = trim.mapped().Number({-4, 2});
    // Must come before the layers, which start from these defaults.
    if (const auto layer = take("defaults")) defaults = ReadLayer(layer.mapped(), {});
    if (const auto layers = take("layers")) AddLayers(shared, layers.mapped(), defaults);
    const auto variants = take("variants");
    if (!unread.empty()) unread.begin()->second.Fail("unknown field");

    if (!variants) {
        // An empty list has already failed in `Items`, so this catches a file with neither layers
        // nor variants.
        if (shared.layers.empty()) root.Fail("layers: missing");
        return {shared};
    }
    std::vector<Recipe> recipes;
    for (const Field& layers : variants.mapped().Items()) {
        // Starts from the shared layers and puts the variant's own after them.
        Recipe& recipe = recipes.emplace_back(shared);
        // The size already counts this recipe, so numbers start at 1: two variants in "step.json"
        // become "step1" and "step2". The name also seeds the noise, so variants with equal layers
        // can still differ.
        recipe.name += std::to_string(recipes.size());
        AddLayers(recipe, layers, defaults);
    }
    return recipes;
}

}  // namespace

std::vector<Recipe> ParseRecipes(const std::string& file, const std::string& text) {
    try {
        // The parsed document is a temporary that lives until this call returns, which is as long
        // as the fields need it.
        return ReadRecipes({nlohmann::json::parse(text), file, ""});
    } catch (const nlohmann::json::exception& error) {
        // Only the JSON library's errors are reworded here; a `RecipeError` passes through as it
        // is, since it already names the file.
        throw RecipeError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace Sounds
