/*
 * Hands the read of the "comments" property to PropertyReading and turns the value it reports into
 * the finished signal.
 */
#include "desktop/pages/GetCommentHelper.h"

#include "desktop/dialogs/PropertyReading.h"

GetCommentHelper::GetCommentHelper(Account *account, int objId, QObject *parent)
    : QObject(parent)
{
    PropertyReading::read(
        this, account, objId, QStringLiteral("comments"), [this](const QString &value) { emit finished(value); });
}

#include "moc_GetCommentHelper.cpp"
