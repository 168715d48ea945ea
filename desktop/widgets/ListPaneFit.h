#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QAbstractItemModel;
class QAbstractItemView;
class QSplitter;

// The first look of a splitter whose first pane holds a list or table and whose second pane shows what is selected
// in it: the list takes the width its columns need, more than half of the room and at most two thirds, and its
// columns get the width of their texts within that, so that none is cut below its title nor scrolled sideways. The
// other pane keeps at least a third for the page of a selected row.
// The fit follows the rows as they come in and the window as it is resized, until the other pane shows something
// or the user moves the splitter. A list of the pane shown only later, the table beside a list, still gets columns
// that fit the width the pane has then; columns the user has started to arrange are left to the user.
class ListPaneFit : public QObject
{
    Q_OBJECT
public:
    // Fitted: the first look. Restored: the panes and the columns keep the widths a user left them at, and only the
    // titles they cut are widened where the list has room to spare; a list whose restored columns still cut their
    // titles (saved before it was ever shown), or their texts beside an empty pane, gets the first look's fit, and
    // follows its rows as on the first look until the other pane shows something or the user takes over.
    enum class Panes { Fitted, Restored };

    explicit ListPaneFit(QSplitter *splitter, Panes panes = Panes::Fitted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitLater();
    void fit();
    QAbstractItemView *shownList() const;
    void watchModel(QAbstractItemModel *model);
    int fitPanes(const QAbstractItemView *list, int room, int margins);
    bool otherPaneEmpty() const;
    void keepPanes();
    void leaveToUser(const QAbstractItemView *list);

    QSplitter *m_splitter;
    QPointer<QAbstractItemModel> m_watchedModel;
    // The lists whose columns were fitted to their rows, or that the user arranged: only compared, never used.
    QSet<const QAbstractItemView *> m_settledLists;
    // The lists whose restored columns cut their titles, fitted as on the first look until the panes are kept.
    QSet<const QAbstractItemView *> m_refitLists;
    bool m_pending = false;
    bool m_fitted = false;
    const bool m_panesRestored;
    bool m_panesKept;
};
