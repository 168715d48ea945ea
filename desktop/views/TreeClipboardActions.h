#pragma once

#include <QModelIndexList>
#include <QString>
#include <optional>

class Clipboard;
class QAbstractItemModel;

// Cut, copy and paste of device-tree rows, shared by the classic and the modern tree. The window's holder keeps
// the rows; the system clipboard gets only the web-page address, so other programs never see the rows.
class TreeClipboardActions
{
public:
    // What a copy or cut tells the user.
    struct Toast
    {
        QString title;
        QString summary;
        bool valid = false;
    };

    enum class PasteResult { NothingToPaste, Done, Refused };

    // Nothing happens (no value) without a selection.
    static std::optional<Toast> copy(
        Clipboard &holder, const QAbstractItemModel &model, const QModelIndexList &selection, bool cut);
    // A cut pastes as a move, a copy as a clone; the holder keeps its rows for the next paste. `action` receives the
    // action that was tried.
    static PasteResult paste(
        const Clipboard &holder, QAbstractItemModel &model, const QModelIndex &target, Qt::DropAction *action);
};
