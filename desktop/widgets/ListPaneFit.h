#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemModel;
class QAbstractItemView;
class QSplitter;

// The first look of a splitter whose first pane holds a list or table and whose second pane shows what is selected
// in it: the list's columns get the width of their texts and the list the width its columns need, so that it is
// neither cut nor scrolled sideways while the other pane is still empty. The other pane keeps at least a third of the
// splitter for the page of a selected row. The fit follows the rows as they come in, until the other pane shows
// something or the user moves the splitter.
class ListPaneFit : public QObject
{
    Q_OBJECT
public:
    explicit ListPaneFit(QSplitter *splitter);

    // The width the list's columns need with the rows it shows, its frame and scroll bar included.
    static int columnsWidth(const QAbstractItemView *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitLater();
    void fit();
    QAbstractItemView *shownList() const;
    void watchModel(QAbstractItemModel *model);
    void stop();

    QSplitter *m_splitter;
    QPointer<QAbstractItemModel> m_watchedModel;
    bool m_pending = false;
    bool m_fitted = false;
    bool m_done = false;
};
