#pragma once

#include "desktop/records/VraxObject.h"
#include "desktop/storage/VraxError.h"

#include <QJsonArray>
#include <QMap>
#include <QWidget>

class Account;
class QLabel;
class QStackedWidget;
class QStandardItemModel;
class QTableView;
class SpinnerWidget;

// The devices and groups whose own master dependency is one of the given objects, listed before those objects are
// deleted. Loads the server's tree once and reports how many rows it found, or that it could not find out.
class DependenciesWidget : public QWidget
{
    Q_OBJECT
public:
    DependenciesWidget(Account *account, int objId, QWidget *parent = nullptr);
    DependenciesWidget(Account *account, const VraxObjectList &objects, QWidget *parent = nullptr);

    void showSpinner(bool show);
    // Appends a row for every element of the tree reply that depends on one of the objects; reports the count.
    void fillTable(const QJsonArray &tree);

    QTableView *tableView() const { return m_table; }

signals:
    void finished(int rowCount);
    // The tree could not be loaded: nothing is known about dependent objects.
    void failed(const QString &message);

private:
    void setupForm();
    void setupModel();
    void loadDependencies(Account *account);
    void reportFailure(const QString &message);
    void keepRowsInSight();
    QMap<int, QString> masters() const;
    bool listMode() const { return !m_objects.isEmpty(); }

    QStackedWidget *m_stack = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    QLabel *m_title = nullptr;
    QTableView *m_table = nullptr;
    QStandardItemModel *m_model = nullptr;
    int m_objId = 0;
    VraxObjectList m_objects;
};
