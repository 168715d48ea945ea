#include "ReaderNotice.h"

#include "ReaderNoticeAccessible.h"

ReaderNotice::ReaderNotice(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("readerNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A reader passes over a widget of no size; one pixel of nothing is not seen.
    setGeometry(0, 0, 1, 1);
    QAccessible::registerAccessibleInterface(new ReaderNoticeAccessible(this));
    hide();
}

void ReaderNotice::tell(const QString &text)
{
    setAccessibleName(text);
    // A reader speaks a notification as it shows.
    hide();
    show();
}

#include "moc_ReaderNotice.cpp"
