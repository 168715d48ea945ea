#include "InterfaceDateFormat.h"

#include "CalendarWeekends.h"
#include "shared/Translation.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QTimeEdit>

namespace InterfaceDateFormatInternal {

QString editFormat(const QDateTimeEdit *edit, QLocale::FormatType type)
{
    const Translation *translation = Translation::instance();
    if (qobject_cast<const QDateEdit *>(edit))
        return translation->dateFormat(type);
    if (qobject_cast<const QTimeEdit *>(edit))
        return translation->timeFormat(type);
    return translation->dateTimeFormat(type);
}

// The pop-up is as tall as the calendar's size hint, which leaves out the frame the style sheet gives the table of
// days, and the table's weeks, stretched over it, could not shrink below the style's row height: the last week was cut
// in half. The rows may shrink to their text, and the calendar asks for the room of its weeks and their spacing.
void fitEveryWeek(QCalendarWidget *calendar)
{
    auto *days = calendar->findChild<QTableView *>();
    auto *navigation = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"));
    if (!days || !navigation)
        return;
    constexpr int RowSpacing = 4;
    days->ensurePolished();
    const int text = days->fontMetrics().height();
    days->verticalHeader()->setMinimumSectionSize(text);
    const QMargins margins = calendar->contentsMargins();
    calendar->setMinimumHeight(navigation->sizeHint().height() + 2 * days->frameWidth()
        + days->model()->rowCount() * (text + RowSpacing) + margins.top() + margins.bottom());
}

// Qt's own weekend red is too weak on the calendar's background in either theme. The pop-up calendar is coloured and
// fitted as the edit is first clicked, before the click can open it (no key opens it): made with the edit, the hidden
// calendar told a screen reader of every date the edit was given, and a page with such edits was heard as tables of
// days, not by its name.
class PopupSetUp : public QObject
{
public:
    explicit PopupSetUp(QDateTimeEdit *edit)
        : QObject(edit)
        , m_edit(edit)
    {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_edit && event->type() == QEvent::MouseButtonPress) {
            m_edit->removeEventFilter(this);
            if (QCalendarWidget *calendar = m_edit->calendarWidget()) {
                colorWeekendDays(calendar, weekendDaysOf(calendar->locale()), weekendTextColor());
                fitEveryWeek(calendar);
            }
            deleteLater();
        }
        return false;
    }

private:
    QDateTimeEdit *const m_edit;
};

} // namespace InterfaceDateFormatInternal

void useInterfaceDateFormat(QDateTimeEdit *edit, QLocale::FormatType type)
{
    // The locale first: the edit measures its width from the texts its format gives in its locale.
    edit->setLocale(Translation::instance()->languageLocale());
    edit->setDisplayFormat(InterfaceDateFormatInternal::editFormat(edit, type));
    // Also for an edit given its pop-up after this.
    new InterfaceDateFormatInternal::PopupSetUp(edit);
}
