#pragma once

#include "desktop/widgets/controls/AppMessageType.h"

#include <QWidget>
#include <functional>

class AppMessageContainerWidget;
class DeviceToolEditDialog;
class DeviceToolModel;
class QPushButton;
class QStackedWidget;
class VraxListView;

// The "Device Tools" page of the settings dialog: lists, adds, edits, deletes, exports and imports the device tools.
class SettingsDeviceToolsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsDeviceToolsWidget(QWidget *parent = nullptr);
    ~SettingsDeviceToolsWidget() override;

    void updateView();
    // Runs the dialog until it is cancelled, or saved with a function key that no other tool uses.
    bool execEditDialog(DeviceToolEditDialog *dialog);
    // "<folder>/Device Tools_<yyyy-MM-dd-hh-mm>-00.json" for the given moment.
    static QString proposedFileName(const QString &folder, const QDateTime &now);
    QString exportFolder() const { return m_exportFolder; }

    // Asks where to save (parent, caption, proposed path, filter); an empty answer cancels. Qt's save dialog unless
    // replaced, which tests do to name the file without driving a native or asynchronous dialog.
    using SaveFileNameChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;
    void setSaveFileNameChooser(SaveFileNameChooser chooser) { m_chooseSaveFileName = std::move(chooser); }

public slots:
    void addDeviceTool();
    void editDeviceTool(const QModelIndex &index);
    void exportDeviceToolList();
    void importDeviceToolList();
    void removeSelected();
    void showToast(const QString &title, const QString &message, const QString &buttonText,
        const QString &dismissButtonText, const QString &filePath, int objId, Vrax::AppMessageType toastType);

private:
    void buildForm();

    DeviceToolModel *m_model;
    AppMessageContainerWidget *m_messages;
    QString m_exportFolder;
    SaveFileNameChooser m_chooseSaveFileName;
    QPushButton *m_exportButton;
    QPushButton *m_importButton;
    QPushButton *m_addButton;
    QPushButton *m_removeButton;
    QPushButton *m_addFirstToolButton;
    QStackedWidget *m_stackedWidget;
    VraxListView *m_listView;
};
