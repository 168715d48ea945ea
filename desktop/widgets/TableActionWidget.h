#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class CustomToolButton;
class QHeaderView;
class QMenu;

// The icon button beside a table whose menu shows and hides the table's columns; the header's context menu is the
// same menu. The last visible column can never be hidden.
class TableActionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TableActionWidget(QWidget *parent = nullptr);
    ~TableActionWidget() override;

    void setButtonType(int type);
    void setHeaderView(QHeaderView *header, const QStringList &titles, bool sortable);

    CustomToolButton *button() const { return m_button; }
    QMenu *menu() const { return m_menu; }

public slots:
    void setSortIndicator(int logicalIndex, Qt::SortOrder order);
    void headerViewContextMenuRequested(const QPoint &pos);

signals:
    void sortIndicatorChanged(int logicalIndex, Qt::SortOrder order);
    void headerViewSectionResized();
    void headerSectionHiddenChanged(int logicalIndex, bool hide);

private slots:
    void filterTableButtonClicked();
    void filterCheckBoxTriggered(bool checked);

private:
    void setupUi();
    void disconnectAll();
    void addColumnBoxes();

    QMenu *m_menu = nullptr;
    QPointer<QHeaderView> m_header;
    QStringList m_titles;
    CustomToolButton *m_button = nullptr;
    QList<QMetaObject::Connection> m_connections;
    bool m_oldStyle = true;
};

// The colour of the asterisk that marks required fields, for the active theme.
QString requiredFieldMarkerColor();
