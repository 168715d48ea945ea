#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemModel;
class QAbstractItemView;
class QSplitter;

// The first look of a splitter whose first pane holds a list or table and whose second pane shows what is selected
// in it: the list takes the width its columns need, more than half of the room and at most two thirds, and its
// columns get the width of their texts within that, so that none is cut below its title nor scrolled sideways. The
// other pane keeps at least a third for the page of a selected row.
// The fit follows the rows as they come in and the window as it is resized, until the other pane shows something
// or the user moves the splitter.
class ListPaneFit : public QObject
{
    Q_OBJECT
public:
    explicit ListPaneFit(QSplitter *splitter);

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
