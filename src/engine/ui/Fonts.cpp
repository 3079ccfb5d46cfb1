/*
 * Asks Fontconfig for the file of an exact family and style, and turns a missing font into an
 * error that says what to install. The start-up check runs the same lookup, so a missing font is
 * reported before any text needs it.
 */
#include "engine/ui/Fonts.h"

#include <memory>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include "engine/platform/AssetError.h"

namespace Engine::Fonts {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const FcChar8* ToFc(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

}  // namespace

std::string Locate(const FontFace& face) {
    // Listed rather than matched: a match would answer with some other font.
    const Owned<FcPattern> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, ToFc(face.family));
    FcPatternAddString(pattern.get(), FC_STYLE, ToFc(face.style));
    // Limits the listing to the file property, the only one read below.
    const Owned<FcObjectSet> wanted(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    const Owned<FcFontSet> found(FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);

    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw AssetError(fmt::format("the font {} {} is missing: install the package {}", face.family,
                                     face.style, face.package));
    }
    // Fontconfig keeps ownership of the text, which lives as long as `found`. The returned string
    // copies it before the set is destroyed.
    return reinterpret_cast<const char*>(file);
}

// The paths are dropped; what counts is that `Locate` throws at the first missing font.
void CheckInstalled() {
    Locate(Letters);
    Locate(Emoji);
}

}  // namespace Engine::Fonts
