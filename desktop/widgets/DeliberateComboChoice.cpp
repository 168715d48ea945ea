#include "DeliberateComboChoice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>

namespace DeliberateComboChoiceInternal {
// The keys with which a closed combo box steps to another entry by itself; Space, F4 and Alt+Down open its list
// already.
bool stepsThroughEntries(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Down:
        return !(key.modifiers() & Qt::AltModifier);
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        // A typed letter finds the entry that starts with it.
        return !key.text().isEmpty() && key.text().at(0).isPrint() && key.key() != Qt::Key_Space;
    }
}
} // namespace DeliberateComboChoiceInternal

DeliberateComboChoice::DeliberateComboChoice(QComboBox *combo)
    : QObject(combo)
    , m_combo(combo)
{
}

void DeliberateComboChoice::install(QComboBox *combo)
{
    combo->installEventFilter(new DeliberateComboChoice(combo));
}

bool DeliberateComboChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_combo || m_combo->view()->isVisible())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Wheel)
        return true;
    if (event->type() == QEvent::KeyPress
        && DeliberateComboChoiceInternal::stepsThroughEntries(*static_cast<QKeyEvent *>(event))) {
        m_combo->showPopup();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_DeliberateComboChoice.cpp"
