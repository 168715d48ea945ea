#pragma once

#include "MultipleShadowsEffect.h"

// A shadow stack from one of five elevation presets (0 to 4), chosen for the theme in force when it is made.
class StandardMultiShadowEffect : public MultipleShadowsEffect
{
    Q_OBJECT
public:
    explicit StandardMultiShadowEffect(int type, QObject *parent = nullptr);
};
