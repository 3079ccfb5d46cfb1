/*
 * Breaks letters into lines, shrinks the font until they fit if the style asks for it, and places
 * each visible letter in the box. Measure runs once, because advances are in font sizes and hold
 * at every size; a new size only changes how wide the box is in those units, so only Break is
 * repeated. The last step turns everything into canvas units.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/ui/Typeface.h"

namespace Engine {
namespace {

constexpr float ShrinkStep = 0.96f;
constexpr float SmallestShare = 0.15f;

using Line = std::span<const Letter>;

/// Lengths are in font sizes.
struct Paragraph {
    // These point into the letters given to Break, which must stay in place while the paragraph is
    // used.
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
};

bool IsSpace(const Letter& letter) {
    return letter.code == U' ' || letter.code == U'\n';
}

float Weight(const Letter& letter, const TextStyle& style) {
    return style.weight + (letter.bold ? BoldWeight : 0);
}

float Width(Line line) {
    float width = 0;
    for (const Letter& letter : line) width += letter.advance;
    return width;
}

void Measure(std::vector<Letter>& letters, const TextStyle& style, Typeface& typeface) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == U'\n') continue;
        // The last letter of a word is measured as if a space followed, so its advance does not
        // depend on where lines break.
        const char32_t next = i + 1 == letters.size() || IsSpace(letters[i + 1]) ? U' ' : letters[i + 1].code;
        // Weight thickens a letter on both sides, hence twice.
        letters[i].advance = typeface.Advance(letters[i].code, next) + 2 * Weight(letters[i], style);
    }
}

/// How many letters the next line takes, with the white space that ends it.
std::size_t LineLength(Line rest, float widest, bool& splitsWord) {
    // Zero means that no break has been found yet.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].code == U'\n') return i + 1;
        width += rest[i].advance;
        // The first letter is taken however narrow the box is, so that Break moves on. White space
        // may hang over the edge, as it is trimmed later.
        if (width > widest && i > 0 && !IsSpace(rest[i])) {
            splitsWord |= lastBreak == 0;
            // With advances of 1 and room for 4, "ab cd" overflows at "d" and returns 3, which
            // leaves "cd" for the next line.
            return lastBreak > 0 ? lastBreak : i;
        }
        // A line can break after a hyphen, but not after one that opens it.
        if (IsSpace(rest[i]) || (rest[i].code == U'-' && i > 0)) lastBreak = i + 1;
    }
    return rest.size();
}

Paragraph Break(Line rest, const TextStyle& style, float boxWidth) {
    const float widest = style.wrap ? boxWidth : std::numeric_limits<float>::max();
    Paragraph paragraph;
    while (!rest.empty()) {
        Line line = rest.first(LineLength(rest, widest, paragraph.splitsWord));
        rest = rest.subspan(line.size());
        while (!line.empty() && IsSpace(line.back())) line = line.first(line.size() - 1);
        paragraph.size.x = std::max(paragraph.size.x, Width(line));
        // The first line counts as one font size: three lines at a spacing of 1.2 are 3.4 high.
        paragraph.size.y += paragraph.lines.empty() ? 1 : style.lineSpacing;
        paragraph.lines.push_back(line);
    }
    return paragraph;
}

bool Fits(const Paragraph& paragraph, Vec2 box) {
    return !paragraph.splitsWord && paragraph.size.x <= box.x && paragraph.size.y <= box.y;
}

/// The shares of the spare room that go to the left of the text and below it.
Vec2 Alignment(const TextStyle& style) {
    // The vertical share is reversed because y points up: a value of 0 puts all the spare room
    // below the text.
    return {static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.verticalAlign) / 2};
}

}  // namespace

TextLayout LayOut(std::vector<Letter> letters, const TextStyle& style, Vec2 box) {
    Typeface& typeface = Typeface::Of(Fonts::Letters);
    Measure(letters, style, typeface);

    float size = style.size;
    Paragraph paragraph = Break(letters, style, box.x / size);
    // A split word counts as not fitting, so shrinking also tries to keep words whole. It gives up
    // after at most 47 steps, just under the smallest share.
    while (style.shrinkToFit && !Fits(paragraph, box / size) && size > style.size * SmallestShare) {
        size *= ShrinkStep;
        paragraph = Break(letters, style, box.x / size);
    }

    const Vec2 alignment = Alignment(style);
    // Text larger than the box makes the spare room negative, and the overflow is then shared out
    // in the same way.
    const Vec2 corner = (box - paragraph.size * size) * alignment;
    TextLayout layout{.fontSize = size,
                      .lineCount = static_cast<int>(paragraph.lines.size()),
                      .bounds = {corner, corner + paragraph.size * size}};

    // Capitals are centred in their line, which is what looks centred on a button.
    float baseline = layout.bounds.max.y - size * (1 + typeface.CapHeight()) / 2;
    for (const Line line : paragraph.lines) {
        // Each line is aligned by its own width, not the paragraph's.
        float x = (box.x - Width(line) * size) * alignment.x;
        for (Letter letter : line) {
            // The pen skips the thickening on the left that Measure allowed for.
            letter.pen = {x + Weight(letter, style) * size, baseline};
            x += letter.advance * size;
            // Spaces are left out of the result but have already moved the pen on.
            if (!IsSpace(letter)) layout.letters.push_back(letter);
        }
        baseline -= style.lineSpacing * size;
    }
    return layout;
}

}  // namespace Engine
