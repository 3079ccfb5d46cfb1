#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace Engine {

/// What `Text` and `RichText` share. `color` is that of the letters; its alpha fades the outline too.
class TextGraphic : public Graphic {
public:
    /// UTF-8; a broken sequence shows as a replacement mark.
    std::string text;
    TextStyle style;

    ~TextGraphic() override;

    void Paint(Painter& painter) const override;

protected:
    explicit TextGraphic(Markup markup);

private:
    struct Picture;

    Markup _markup;
    mutable std::unique_ptr<Picture> _picture;
};

}  // namespace Engine
