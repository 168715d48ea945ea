#pragma once

#include "desktop/windows/NavigatableWidget.h"

#include <QMenu>
#include <QtTest>

// What the main-view tests share: the entries of a context menu and a stand-in view for another destination.
namespace ViewTestSupport {

inline QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

inline void trigger(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            menu->hide();
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

// The view of another destination, to navigate away to and come back from.
class OtherView : public NavigatableWidget
{
public:
    OtherView(Navigator::Destination destination, QWidget *parent)
        : NavigatableWidget(parent)
    {
        m_destination = destination;
    }
    void saveSettings() override { }
    QString title(bool) const override { return QString(); }
    void refresh(bool) override { }
};

// Registers the stand-in for a destination.
inline void registerOtherView(Navigator::Destination destination)
{
    Navigator::registerViewFactory(
        destination, [destination](Account *, EventBus *, BaseNavigationParameters *, QWidget *parent) {
            return new OtherView(destination, parent);
        });
}

} // namespace ViewTestSupport
