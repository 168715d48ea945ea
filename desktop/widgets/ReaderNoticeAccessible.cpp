/*
 * Reports the notice with the notification role and answers with the application's accessible
 * object as its parent, so readers find it outside the widget tree.
 */
#include "ReaderNoticeAccessible.h"

#include <QCoreApplication>

ReaderNoticeAccessible::ReaderNoticeAccessible(QWidget *notice)
    : QAccessibleWidget(notice, QAccessible::Notification)
{ }

QAccessibleInterface *ReaderNoticeAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
}
