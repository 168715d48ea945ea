#pragma once

#include <QModelIndexList>
#include <QString>
#include <QWeakPointer>
#include <Qt>
#include <optional>

class Clipboard;
class QAbstractItemModel;
class QAbstractItemView;
class QModelIndex;

// Copy, cut and paste of tree objects through a window's tree clipboard, shared by both device trees.
namespace TreeClipboard {

struct Toast
{
    QString title;
    QString summary;
    bool valid = false;
};

// Puts the model's data of the selected indexes into the clipboard, marked as cut or copy, and only its plain text
// on the system clipboard. Returns the toast the model wrote into the data, when it wrote one.
std::optional<Toast> store(QAbstractItemModel *model, const QModelIndexList &selected, Clipboard &clipboard, bool cut);
// The same for the selection of a tree, when the window's clipboard still exists.
std::optional<Toast> storeSelection(const QAbstractItemView *tree, const QWeakPointer<Clipboard> &clipboard, bool cut);

// Drops the clipboard's data into target: a move after a cut, a clone after a copy. Returns the action that was
// refused (by the model, or because the tree does not allow changes, as for read-only accounts), or nothing when
// the model took it. The clipboard keeps its data, so a cut can be pasted again.
std::optional<Qt::DropAction> paste(
    QAbstractItemModel *model, Clipboard &clipboard, const QModelIndex &target, bool changesAllowed);

} // namespace TreeClipboard
