/*
 * Maps a device language to the code under which its translation table is looked up, using a fixed
 * list and the default language for whatever is not listed.
 */
#include "zendra/i18n/LanguageCodes.h"

#include <utility>

namespace Orvane::Zendra {
namespace {

// Some languages borrow a neighbour's table, and Hebrew and Indonesian keep their older codes.
constexpr std::pair<std::string_view, std::string_view> Codes[]{
    {"af", "AF"}, {"ar", "AR"}, {"be", "RU"}, {"bg", "BG"}, {"bs", "SH"}, {"ca", "ES"}, {"cs", "CS"},
    {"da", "DA"}, {"de", "DE"}, {"el", "EL"}, {"en", "EN"}, {"es", "ES"}, {"et", "ET"}, {"eu", "ES"},
    {"fi", "FI"}, {"fo", "FO"}, {"fr", "FR"}, {"he", "IW"}, {"hr", "SH"}, {"hu", "HU"}, {"id", "IN"},
    {"is", "IS"}, {"it", "IT"}, {"ja", "JA"}, {"ko", "KO"}, {"lt", "LT"}, {"lv", "LV"}, {"nb", "NO"},
    {"nl", "NL"}, {"nn", "NO"}, {"no", "NO"}, {"pl", "PL"}, {"pt", "PT"}, {"ro", "RO"}, {"ru", "RU"},
    {"sh", "SH"}, {"sk", "SK"}, {"sl", "SL"}, {"sr", "SH"}, {"sv", "SV"}, {"th", "TH"}, {"tr", "TR"},
    {"uk", "RU"}, {"vi", "VI"}, {"zh", "ZH"},
};

}  // namespace

// The match is exact and case-sensitive: "uk" gives "RU", while "UK" or "pt-BR" matches no entry
// and gives "EN". The returned view points at static text, so it stays valid.
std::string_view LanguageCodeFor(std::string_view systemLanguage) {
    for (const auto& [language, code] : Codes) {
        if (language == systemLanguage) return code;
    }
    return DefaultLanguage;
}

}  // namespace Orvane::Zendra
