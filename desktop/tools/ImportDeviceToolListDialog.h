#pragma once

#include <QDialog>
#include <QList>

class DeviceTool;
class DeviceToolListModel;
class DeviceToolModel;
class QCheckBox;
class VraxListView;

// Lists the tools of a device tools file, all selected, and imports those the user leaves selected.
class ImportDeviceToolListDialog : public QDialog
{
    Q_OBJECT

public:
    ImportDeviceToolListDialog(const QString &path, DeviceToolModel *model, QWidget *parent = nullptr);

    VraxListView *listView() const { return m_listView; }

public slots:
    void importSelectedDeviceTools();
    void selectAll();
    void selectNone();

private:
    void buildForm();
    bool readFile(const QString &path);
    void information(const QString &title, const QString &text);

    DeviceToolModel *m_model;
    DeviceToolListModel *m_listModel = nullptr;
    VraxListView *m_listView;
    QCheckBox *m_ignoreDuplicatesCheckBox;
};
