/*
 * Builds the whole shadow stack in the constructor: the type picks a row of the table for the
 * current theme, and each layer with a non-zero alpha becomes one addShadow() call. The theme is
 * not read again later, so another theme needs a new effect.
 */
#include "StandardMultiShadowEffect.h"

#include "ControlsTheme.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <array>

namespace StandardMultiShadowEffectInternal {

struct Preset
{
    double blur;
    double x;
    double y;
    int alpha; // 0: no shadow
};

using Elevation = std::array<Preset, 3>;

const std::array<Elevation, 5> darkPresets { {
    { { { 4, 0, 4, 102 }, { 8, 0, 4, 102 }, { 4, 0, 1, 135 } } },
    { { { 8, 0, 8, 102 }, { 16, 0, 8, 102 }, { 6, 0, 1, 135 } } },
    { { { 16, 0, 16, 102 }, { 24, 0, 16, 102 }, { 8, 0, 1, 135 } } },
    { { { 24, 0, 24, 77 }, { 32, 0, 24, 77 }, { 10, 0, 1, 110 } } },
    { { { 5, 0, 1, 155 }, { 25, 0, 4, 80 }, { 45, 0, 6, 40 } } },
} };

// Rows 0, 1 and 4 have two layers; their all-zero third entry only fills the fixed-size array.
const std::array<Elevation, 5> lightPresets { {
    { { { 4, 0, 1.5, 20 }, { 2, 0, 0.5, 59 }, { 0, 0, 0, 0 } } },
    { { { 14, 0, 4, 26 }, { 4, 0, 1, 59 }, { 0, 0, 0, 0 } } },
    { { { 16, 0, 14, 41 }, { 10, 2, 0, 41 }, { 4, 0, 0, 26 } } },
    { { { 32, 0, 40, 41 }, { 16, 0, 4, 41 }, { 4, 0, 0, 20 } } },
    { { { 36, 0, 4, 25 }, { 4, 0, 1, 59 }, { 0, 0, 0, 0 } } },
} };

} // namespace StandardMultiShadowEffectInternal

StandardMultiShadowEffect::StandardMultiShadowEffect(int type, QObject *parent)
    : MultipleShadowsEffect(parent)
{
    using namespace StandardMultiShadowEffectInternal;
    // Keeps the table index below in range; any other type adds no shadow here.
    if (type < 0 || type > 4)
        return;
    const bool dark = darkModeActive();
    const Elevation &elevation = (dark ? darkPresets : lightPresets)[size_t(type)];
    const QColor base = dark ? QColor(0, 0, 20) : QColor(37, 41, 55);
    for (const Preset &preset : elevation) {
        if (preset.alpha == 0)
            continue;
        // Type 0 in the light theme gives two shadows: alpha 20 at y 1.5 and alpha 59 at y 0.5.
        QColor color = base;
        color.setAlpha(preset.alpha);
        addShadow(Shadow { preset.blur, QPointF(preset.x, preset.y), color });
    }
}

#include "moc_StandardMultiShadowEffect.cpp"
