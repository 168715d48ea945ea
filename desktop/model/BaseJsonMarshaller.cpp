/*
 * Provides the building blocks with which subclasses turn a reply into a page of cells. A
 * marshaller makes the root with newPageRoot, then calls appendCell for each cell and fills in the
 * item it gets back.
 */
#include "desktop/model/BaseJsonMarshaller.h"

#include "desktop/model/InfiniteLoadItem.h"
#include "desktop/widgets/UiHelpers.h"
#include "shared/Translation.h"

BaseJsonMarshaller::BaseJsonMarshaller(QObject *parent)
    : QObject(parent)
{ }

InfiniteLoadItem *BaseJsonMarshaller::newPageRoot(int total, int rows, int columns)
{
    auto *root = new InfiniteLoadItem;
    root->total = total;
    root->rowCount = rows;
    root->columnCount = columns;
    // Widened before multiplying, so that the product is not computed in int. A page of 50 rows
    // and 10 columns reserves 500 places.
    root->children.reserve(qsizetype(rows) * columns);
    return root;
}

InfiniteLoadItem *BaseJsonMarshaller::appendCell(InfiniteLoadItem *pageRoot, const QString &fingerprint)
{
    auto *cell = new InfiniteLoadItem;
    cell->fingerprint = fingerprint;
    pageRoot->children.append(cell);
    return cell;
}

QString BaseJsonMarshaller::dateTimeText(const QDateTime &dateTime, const QTimeZone &zone)
{
    // The return type is spelled out because with QStringBuilder enabled the concatenation would
    // otherwise be returned as an expression that refers to temporaries.
    return serverDateTimeText(dateTime, zone, [](const QDateTime &shown) -> QString {
        const Translation *translation = Translation::instance();
        return translation->formatDate(shown.date(), QLocale::ShortFormat) + QLatin1Char(' ')
            + translation->formatTime(shown.time(), QLocale::LongFormat);
    });
}

#include "moc_BaseJsonMarshaller.cpp"
