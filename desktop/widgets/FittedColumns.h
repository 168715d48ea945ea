#pragma once

#include <QList>
#include <QObject>

class QAbstractItemView;
class QEvent;
class QHeaderView;

// Keeps the columns of a list within the width of its viewport, so that the list scrolls only down: each column gets
// the width of its title and texts where the room allows, the widest give way first where it does not, and a column
// narrower than its texts cuts them at their end (see ColumnWidths::fitColumns). The fit follows the viewport's width,
// the rows of the list's model and the columns shown; once the user drags a column's edge, the widths are the user's.
class FittedColumns : public QObject
{
    Q_OBJECT
public:
    enum class Mode {
        Always,
        // Widths set before (a list's own, or the user's restored ones) stay as long as they fit the viewport; the
        // first time they would scroll it sideways the fit takes over, unless even the titles do not fit: they are not
        // cut then, and the list scrolls sideways.
        WhenTheyOverflow,
    };

    // A child of the list, which has its model already.
    explicit FittedColumns(QAbstractItemView *list, Mode mode = Mode::Always);

    // Columns (logical indexes, in their order) that keep their texts whole before the others get more than their
    // titles: those that tell the rows apart.
    void setServedFirst(const QList<int> &columns);

    // The list's width in which no column gives way: what its columns need, with what it shows beside them.
    int neededWidth() const;

    // The fit that keeps the list's columns; none for a list without one.
    static const FittedColumns *of(const QAbstractItemView *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitLater();
    void fit();
    void sectionResized();

    QAbstractItemView *m_list;
    QHeaderView *m_header;
    // The filter tells the header's viewport by this pointer alone: the viewport still sends events while the list
    // goes, from within the header's destructor, when the header can no longer be asked for it.
    QObject *m_headerViewport;
    QList<int> m_servedFirst;
    Mode m_mode;
    bool m_pending = false;
    bool m_fitting = false;
    bool m_pressed = false;
    bool m_leftToUser = false;
    bool m_keepWhileTheyFit = false;
};
