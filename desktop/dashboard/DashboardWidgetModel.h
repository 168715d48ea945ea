#pragma once

#include <QAbstractListModel>

class DashboardWidgetStorage;

// The tiles of the dashboard grid, in the widget storage's order, each with its kind and its data object. Ready
// once the Polyvane sets are loaded, so that the first start's example tiles over sets find them.
class DashboardWidgetModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The title a tile shows: the example titles the client made are shown in the language it runs in.
    static QString shownTitle(const QString &stored);
    enum Roles { TypeRole = Qt::UserRole + 5, DataObjectRole };

    explicit DashboardWidgetModel(QObject *parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE void move(int sourceRow, int targetRow);

    bool isReady() const { return m_ready; }
    DashboardWidgetStorage *widgetStorage() const { return m_storage; }

signals:
    void gotReady();

private slots:
    void setsStorageInitialized();
    void dataChanged(int index);

private:
    void initialize(bool deferred);
    void addExampleWidgets();
    void connectStorage();

    bool m_ready = false;
    DashboardWidgetStorage *const m_storage;
};
