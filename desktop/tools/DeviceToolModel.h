#pragma once

#include "desktop/tools/DeviceTool.h"

#include <QAbstractTableModel>
#include <QList>

class CentralInformationManager;
class DeviceToolDataAccessInterface;

// The device tools of the running application, one row each. The model owns its tools and stores every change of
// one of them at once through the access object.
class DeviceToolModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    DeviceToolModel(QObject *parent, DeviceToolDataAccessInterface *access);
    ~DeviceToolModel() override;

    // The model of the running application over the local database, made once (the start-up calls this after the
    // accounts are loaded) and owned by the account registry, whose deviceToolsChanged follows every change of a tool.
    static DeviceToolModel *install(CentralInformationManager *registry);

    QList<DeviceTool *> deviceTools() const { return m_tools; }
    // A stored copy of the given tool, or a default tool that is stored at its first change.
    DeviceTool *addDeviceTool(const DeviceTool *tool = nullptr);
    void removeDeviceTool(DeviceTool *tool);
    // Reads every tool again; the tool objects held before are freed.
    void reload();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    void notifyDeviceToolChanged(DeviceTool *tool);
    void notifyDeviceToolPreDelete(DeviceTool *tool);

public slots:
    void deviceToolChanged(DeviceTool *tool);

private:
    void adopt(DeviceTool *tool);

    QList<DeviceTool *> m_tools;
    DeviceToolDataAccessInterface *m_access;
};
