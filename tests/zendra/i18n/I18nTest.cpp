/*
 * Checks how the language is chosen, how texts are looked up and how labels follow a change.
 * Tables are read at the start from I18n and I18nBase, one asset per language code, so tests add
 * theirs before it. A lookup tries the main table, then the base table, and falls back to the key.
 * Setting a language updates the labels first and raises onChange after that.
 */
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "support/SdkTest.h"
#include "zendra/i18n/I18nElement.h"
#include "zendra/i18n/I18nManager.h"
#include "zendra/i18n/I18nResourcesManager.h"
#include "zendra/i18n/LanguageCodes.h"

namespace Orvane::Zendra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class I18nTest : public Testing::SdkTest {
protected:
    static I18nManager& I18n() { return *Hub().i18nManager; }

    static void AddTable(const std::string& path, const std::string& json) {
        // The asset is named by what follows the first slash, so "I18n/IT" becomes "IT", the
        // language code.
        Resources::Add<TextAsset>(path, TextAsset{path.substr(path.find('/') + 1), json});
    }

    template <class TextType>
    TextType& AddTranslated(const std::string& key) {
        auto& text = world.AddRoot("Label").Add<TextType>();
        // The label's own text is its key, so it is set before the element is added.
        text.text = key;
        text.Object().template Add<I18nElement>();
        return text;
    }
};

TEST(LanguageCodes, FollowTheDevice) {
    // Some languages borrow a related table, such as Catalan the Spanish one. Unknown and empty
    // codes get English.
    const std::pair<const char*, const char*> cases[]{{"fr", "FR"}, {"ca", "ES"}, {"uk", "RU"}, {"he", "IW"},
                                                      {"nb", "NO"}, {"hi", "EN"}, {"", "EN"}};
    for (const auto& [language, code] : cases) EXPECT_EQ(LanguageCodeFor(language), code) << language;
}

TEST_F(I18nTest, TheFirstRunStoresTheDevicesLanguage) {
    DeviceInfo::Current().systemLanguage = "uk";
    Start();
    EXPECT_EQ(Prefs::GetString("LANGUAGE1"), "RU");
    EXPECT_EQ(I18n().GetString("Settings"), "Настройки");
}

// One that is unlikely ever to ship a table, so that this holds as languages are added.
TEST_F(I18nTest, AStoredLanguageWithoutATableStaysAndShowsTheKeys) {
    Prefs::SetString("LANGUAGE1", "EO");
    Start();
    EXPECT_EQ(Prefs::GetString("LANGUAGE1"), "EO");
    // The language in use falls back to English, while the stored choice is left as it was.
    EXPECT_EQ(I18n().GetLanguage(), "EN");
    EXPECT_EQ(I18n().GetString("No such key"), "No such key");
}

TEST_F(I18nTest, TheMainTableWinsAndTheKeyStandsInForWhatIsMissing) {
    AddTable("I18n/IT", R"({"A": "main", "Blank": ""})");
    AddTable("I18nBase/IT", R"({"A": "base", "B": "base"})");
    Start();
    I18n().SetLanguage("IT");
    EXPECT_EQ(I18n().GetString("A"), "main");
    EXPECT_EQ(I18n().GetString("B"), "base");
    // An empty text counts as missing and shows its key, but unlike "C" it logs no error.
    EXPECT_EQ(I18n().GetString("Blank"), "Blank");
    EXPECT_EQ(I18n().GetString("C"), "C");
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre("[OVManager.i18nManager] Couldn't find the IT translation for \"C\""));
}

TEST_F(I18nTest, ABadTableIsNamedAndSkipped) {
    AddTable("I18n/AF", "{");
    // One value that is not a string discards the whole table, so GetStrings finds nothing for AR.
    AddTable("I18n/AR", R"({"A": 1})");
    AddTable("I18n/BG", "[]");
    AddTable("I18n/IT", R"({"A": "main"})");
    AddTable("I18nBase/IT", "null");
    Start();
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("I18n/AF"), HasSubstr("I18n/AR"),
                                                           HasSubstr("I18n/BG"), HasSubstr("I18nBase/IT")));
    const I18nResourcesManager& tables = *I18n().i18NResourcesManager;
    EXPECT_EQ(tables.GetStrings("AR"), nullptr);
    // The broken base table for IT does not take the good main table with it.
    EXPECT_EQ(tables.GetString("A", "IT", {}), "main");
    EXPECT_NE(tables.GetStrings("RU"), nullptr);
}

TEST_F(I18nTest, ElementsChangeBeforeTheEventAndLeaveWhenDestroyed) {
    Start();
    AddTranslated<Text>("Back").Object().Destroy();
    const Text& plain = AddTranslated<Text>("Sound");
    const RichText& rich = AddTranslated<RichText>("Music");
    Step();

    std::string seen;
    // The handler reads the labels at the moment of the event, so an element updated after it
    // would still show the previous language.
    I18n().onChange.Add([&] { seen += plain.text + " " + rich.text + ";"; });
    I18n().SetLanguage("FR");
    I18n().SetLanguage("DE");
    EXPECT_EQ(seen, "Son Musique;Ton Musik;");

    // An element on an object without a text component costs one error and does not stop the
    // change.
    world.AddRoot("Mute").Add<I18nElement>();
    I18n().SetLanguage("EN");
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Text component not found for translation"));
}

TEST_F(I18nTest, EveryShippedLanguageHasAFlagAndEveryKey) {
    Start();
    const auto& tables = I18n().i18NResourcesManager->i18ns;
    ASSERT_EQ(tables.size(), 5u);
    for (const auto& [code, table] : tables) {
        EXPECT_NE(I18n().GetLangSprite(code), nullptr) << code;
        // Equal sizes together with the key check below make the key sets identical. The key check
        // alone would miss a key that English lacks.
        EXPECT_EQ(table.size(), tables.at("EN").size()) << code;
        for (const auto& [key, text] : tables.at("EN"))
            EXPECT_TRUE(table.contains(key)) << code << ": " << key;
    }
}

}  // namespace
}  // namespace Orvane::Zendra
