#pragma once

#include "desktop/model/ObjectRoles.h"
#include "desktop/windows/NavigatableWidget.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

// What the main-view tests share: the entries of a context menu and a stand-in view for another destination.
namespace ViewTestSupport {

inline QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

inline void trigger(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            menu->hide();
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

// The view of another destination, to navigate away to and come back from.
class OtherView : public NavigatableWidget
{
public:
    OtherView(Navigator::Destination destination, QWidget *parent)
        : NavigatableWidget(parent)
    {
        m_destination = destination;
    }
    void saveSettings() override { }
    QString title(bool) const override { return QString(); }
    void refresh(bool) override { }
};

// Registers the stand-in for a destination.
inline void registerOtherView(Navigator::Destination destination)
{
    Navigator::registerViewFactory(
        destination, [destination](Account *, EventBus *, BaseNavigationParameters *, QWidget *parent) {
            return new OtherView(destination, parent);
        });
}

// The ids (under the role) of a list's rows, and of its selected rows.
inline QList<int> listedIds(QAbstractItemView *list, int role)
{
    QList<int> ids;
    QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        ids.append(model->index(row, 0).data(role).toInt());
    return ids;
}

inline QList<int> selectedIds(QAbstractItemView *list, int role)
{
    QList<int> ids;
    for (const QModelIndex &row : list->selectionModel()->selectedRows())
        ids.append(row.data(role).toInt());
    return ids;
}

// Sensor rows only: a page on its way adds a loading row.
inline int sensorRows(QAbstractItemModel *model)
{
    int rows = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        rows += model->index(row, 0).data(ObjectRoles::ObjectTypeRole).toInt() == 7 ? 1 : 0;
    return rows;
}

// Keeps a thread busy, as a call that does not return would, until release; the constructor returns once the
// thread is caught.
class BusyThread
{
public:
    explicit BusyThread(QThread *thread)
    {
        auto *blocker = new QObject;
        blocker->moveToThread(thread);
        QMetaObject::invokeMethod(blocker, [this, blocker] {
            m_entered.release();
            m_release.acquire();
            blocker->deleteLater();
        });
        m_entered.acquire();
    }
    ~BusyThread() { release(); }
    BusyThread(const BusyThread &) = delete;
    BusyThread &operator=(const BusyThread &) = delete;

    void release()
    {
        if (!m_released)
            m_release.release();
        m_released = true;
    }

private:
    QSemaphore m_entered;
    QSemaphore m_release;
    bool m_released = false;
};

} // namespace ViewTestSupport
