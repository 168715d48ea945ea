#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSharedData>

// What a main view shows, so that a navigation can rebuild or re-aim the view. The navigator and the views share one
// object through NavigationParametersPointer: it lives as long as one of them still holds it.
class BaseNavigationParameters : public QSharedData
{
public:
    BaseNavigationParameters() = default;
    virtual ~BaseNavigationParameters();

    // True when other selects the same thing; never for absent parameters.
    virtual bool isEqual(const BaseNavigationParameters *other) const = 0;
};

using NavigationParametersPointer = QExplicitlySharedDataPointer<BaseNavigationParameters>;
