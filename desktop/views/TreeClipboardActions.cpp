/*
 * Stores the selected rows' mime data in the window's holder, mirrors its text to the system
 * clipboard and builds a Toast from the formats found in the data. paste takes the action from the
 * mark that copy left, asks the model whether the drop is allowed and reports how it ended. The
 * class keeps no state; the holder's data is the only link between the two.
 */
#include "desktop/views/TreeClipboardActions.h"

#include "desktop/core/Clipboard.h"
#include "desktop/views/DeviceModelMimeData.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>

std::optional<TreeClipboardActions::Toast> TreeClipboardActions::copy(
    Clipboard &holder, const QAbstractItemModel &model, const QModelIndexList &selection, bool cut)
{
    if (selection.isEmpty())
        return std::nullopt;
    QMimeData *rows = model.mimeData(selection);
    if (!rows)
        return std::nullopt;
    holder.setMimeData(rows);
    rows->setData(DeviceModelMimeData::ActionFormat, cut ? QByteArrayLiteral("cut") : QByteArrayLiteral("copy"));
    auto *address = new QMimeData;
    address->setText(rows->text());
    QGuiApplication::clipboard()->setMimeData(address, QClipboard::Clipboard);
    if (!rows->hasFormat(DeviceModelMimeData::ToastTitleFormat))
        return std::nullopt;
    return Toast { QString::fromUtf8(rows->data(DeviceModelMimeData::ToastTitleFormat)),
        QString::fromUtf8(rows->data(DeviceModelMimeData::ToastSummaryFormat)),
        !rows->data(DeviceModelMimeData::ToastValidFormat).isEmpty() };
}

TreeClipboardActions::PasteResult TreeClipboardActions::paste(
    const Clipboard &holder, QAbstractItemModel &model, const QModelIndex &target, Qt::DropAction *action)
{
    // The action argument stays unwritten on this path, so it has meaning only after Done or
    // Refused.
    if (!holder.hasMimeData())
        return PasteResult::NothingToPaste;
    const Qt::DropAction tried
        = holder.data(DeviceModelMimeData::ActionFormat) == "cut" ? Qt::MoveAction : Qt::CopyAction;
    // Written before the model is asked, so that a refusal can be reported with its action too.
    if (action)
        *action = tried;
    const QMimeData *rows = holder.mimeData();
    if (!model.canDropMimeData(rows, tried, 0, 0, target))
        return PasteResult::Refused;
    model.dropMimeData(rows, tried, 0, 0, target);
    return PasteResult::Done;
}
