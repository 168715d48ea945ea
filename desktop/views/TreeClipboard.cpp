/*
 * Hands tree rows to two clipboards: the window's Clipboard gets the full mime data, the system
 * clipboard a second object with the text alone. The mark that store writes under ActionFormat is
 * what paste later reads to choose between move and copy. storeSelection only resolves the view
 * and the weak clipboard pointer, then calls store.
 */
#include "TreeClipboard.h"

#include "desktop/core/Clipboard.h"
#include "desktop/views/DeviceModelMimeData.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace TreeClipboard {

std::optional<Toast> store(QAbstractItemModel *model, const QModelIndexList &selected, Clipboard &clipboard, bool cut)
{
    if (!model || selected.isEmpty())
        return std::nullopt;
    QMimeData *data = model->mimeData(selected);
    if (!data)
        return std::nullopt;
    clipboard.setMimeData(data);
    // A second object is needed because QClipboard takes ownership of what it is given.
    auto *plain = new QMimeData;
    plain->setText(data->text());
    QGuiApplication::clipboard()->setMimeData(plain, QClipboard::Clipboard);
    data->setData(DeviceModelMimeData::ActionFormat, cut ? QByteArrayLiteral("cut") : QByteArrayLiteral("copy"));
    if (!data->hasFormat(DeviceModelMimeData::ToastTitleFormat))
        return std::nullopt;
    // The valid flag is carried by presence: any non-empty bytes under ToastValidFormat count as
    // true, even "0".
    return Toast { QString::fromUtf8(data->data(DeviceModelMimeData::ToastTitleFormat)), QString::fromUtf8(data->data(DeviceModelMimeData::ToastSummaryFormat)),
        !data->data(DeviceModelMimeData::ToastValidFormat).isEmpty() };
}

std::optional<Toast> storeSelection(const QAbstractItemView *tree, const QWeakPointer<Clipboard> &clipboard, bool cut)
{
    const QSharedPointer<Clipboard> held = clipboard.toStrongRef();
    if (!held || !tree->selectionModel())
        return std::nullopt;
    return store(tree->model(), tree->selectionModel()->selectedIndexes(), *held, cut);
}

std::optional<Qt::DropAction> paste(
    QAbstractItemModel *model, Clipboard &clipboard, const QModelIndex &target, bool changesAllowed)
{
    const QMimeData *data = clipboard.mimeData();
    if (!model || !data)
        return std::nullopt;
    // Data without the mark yields an empty array here and so pastes as a copy.
    const Qt::DropAction action
        = data->data(DeviceModelMimeData::ActionFormat) == "cut" ? Qt::MoveAction : Qt::CopyAction;
    if (!changesAllowed || !model->canDropMimeData(data, action, 0, 0, target))
        return action;
    model->dropMimeData(data, action, 0, 0, target);
    return std::nullopt;
}

} // namespace TreeClipboard
