#include "SettingsDeviceToolsWidget.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/core/EventBus.h"
#include "desktop/dialogs/SettingsPageButtons.h"
#include "desktop/storage/GlobalConstants.h"
#include "desktop/tools/DeviceTool.h"
#include "desktop/tools/DeviceToolEditDialog.h"
#include "desktop/tools/DeviceToolModel.h"
#include "desktop/tools/ImportDeviceToolListDialog.h"
#include "desktop/tools/SettingsDeviceToolsWidgetDelegate.h"
#include "desktop/viewkit/FileSaveToast.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/widgets/PlainMessageBox.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/AppMessageContainerWidget.h"
#include "desktop/widgets/controls/AppMessageWidget.h"
#include "shared/AppSettings.h"
#include "shared/VraxDesktopApplication.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace SettingsDeviceToolsWidgetInternal {
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QMessageBox::StandardButton ask(QWidget *parent, const QString &title, const QString &text)
{
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No);
}
} // namespace SettingsDeviceToolsWidgetInternal

SettingsDeviceToolsWidget::SettingsDeviceToolsWidget(QWidget *parent)
    : QWidget(parent)
    , m_model(CentralInformationManager::instance()->deviceToolModel())
    , m_chooseSaveFileName([](QWidget *parent, const QString &caption, const QString &proposed, const QString &filter) {
        return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
    })
{
    buildForm();
    m_listView->setModel(m_model);
    m_removeButton->setEnabled(false);
    m_listView->setItemDelegate(new SettingsDeviceToolsWidgetDelegate(this));
    updateView();
    m_messages = new AppMessageContainerWidget(this);
    m_messages->hide();
    connect(EventBus::instance(), &EventBus::showToast, this, &SettingsDeviceToolsWidget::showToast);
    connect(m_addButton, &QPushButton::clicked, this, &SettingsDeviceToolsWidget::addDeviceTool);
    connect(m_addFirstToolButton, &QPushButton::clicked, this, &SettingsDeviceToolsWidget::addDeviceTool);
    connect(m_listView, &QAbstractItemView::doubleClicked, this, &SettingsDeviceToolsWidget::editDeviceTool);
    connect(m_removeButton, &QPushButton::clicked, this, &SettingsDeviceToolsWidget::removeSelected);
    if (m_listView->selectionModel()) {
        connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_removeButton->setEnabled(!m_listView->selectionModel()->selectedRows().isEmpty()); });
    }
    connect(m_exportButton, &QPushButton::clicked, this, &SettingsDeviceToolsWidget::exportDeviceToolList);
    connect(m_importButton, &QPushButton::clicked, this, &SettingsDeviceToolsWidget::importDeviceToolList);
    AppSettings settings;
    settings.beginGroup(deviceToolsSettingsGroup);
    m_exportFolder
        = settings.value(deviceToolsSavePathKey, SettingsDeviceToolsWidgetInternal::documentsFolder()).toString();
}

SettingsDeviceToolsWidget::~SettingsDeviceToolsWidget()
{
    AppSettings settings;
    settings.beginGroup(deviceToolsSettingsGroup);
    settings.setValue(deviceToolsSavePathKey, m_exportFolder);
    settings.endGroup();
    settings.sync();
}

void SettingsDeviceToolsWidget::buildForm()
{
    setObjectName(QStringLiteral("SettingsDeviceToolsWidget"));
    resize(710, 300);
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    auto *label
        = new QLabel(tr("You can configure device tools that are then available in a device's context menu. "), this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const VraxDesktopApplication *application = VraxDesktopApplication::instance();
    const bool dark = application && application->darkModeActive();
    m_exportButton = createAddRemoveButton(this, "exportDeviceToolButton",
        dark ? QStringLiteral(":/svg/download_dark") : QStringLiteral(":/svg/download_light"));
    setControlAction(m_exportButton, tr("Export device tools to a file"));
    m_importButton = createAddRemoveButton(
        this, "importDeviceToolButton", dark ? QStringLiteral(":/svg/upload_dark") : QStringLiteral(":/svg/upload"));
    setControlAction(m_importButton, tr("Import device tools from a file"));
    m_addButton
        = createAddRemoveButton(this, "addButton", QStringLiteral(":/settings/resources/graphics/settings_add.png"));
    setControlAction(m_addButton, tr("Add a device tool"));
    m_removeButton = createAddRemoveButton(
        this, "removeButton", QStringLiteral(":/settings/resources/graphics/settings_remove.png"));
    setControlAction(m_removeButton, tr("Delete a device tool"));
    row->addWidget(label);
    row->addWidget(m_exportButton);
    row->addWidget(m_importButton);
    row->addSpacing(8);
    row->addWidget(m_addButton);
    row->addWidget(m_removeButton);
    layout->addLayout(row);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("deviceToolStackedWidget"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_listView = new VraxListView(page);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setAccessibleName(tr("Device Tools"));
    m_listView->setFrameShape(QFrame::Box);
    m_listView->setFrameShadow(QFrame::Plain);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setDropIndicatorShown(false);
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    pageLayout->addWidget(m_listView);
    auto *emptyPage = new QWidget;
    emptyPage->setObjectName(QStringLiteral("page_2"));
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    auto *scrollArea = new QScrollArea(emptyPage);
    scrollArea->setObjectName(QStringLiteral("deviceToolScrollArea"));
    passFocusToContents(scrollArea);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scrollArea->setWidgetResizable(true);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("deviceToolScrollAreaContentWidgets"));
    auto *contentLayout = new QVBoxLayout(content);
    m_addFirstToolButton = new QPushButton(tr("Add Device Tool"), content);
    m_addFirstToolButton->setObjectName(QStringLiteral("addFirstToolButton"));
    m_addFirstToolButton->setFixedHeight(52);
    contentLayout->addWidget(m_addFirstToolButton);
    contentLayout->addStretch();
    scrollArea->setWidget(content);
    emptyLayout->addWidget(scrollArea);
    m_stackedWidget->addWidget(page);
    m_stackedWidget->addWidget(emptyPage);
    layout->addWidget(m_stackedWidget);
}

void SettingsDeviceToolsWidget::updateView()
{
    const int count = m_model ? m_model->rowCount() : 0;
    m_exportButton->setEnabled(count >= 1);
    m_stackedWidget->setCurrentIndex(count >= 1 ? 0 : 1);
}

void SettingsDeviceToolsWidget::addDeviceTool()
{
    DeviceTool tool;
    DeviceToolEditDialog dialog(&tool);
    if (execEditDialog(&dialog) && m_model)
        m_model->addDeviceTool(&tool);
    updateView();
}

void SettingsDeviceToolsWidget::editDeviceTool(const QModelIndex &index)
{
    auto *stored = static_cast<DeviceTool *>(index.internalPointer());
    if (!stored)
        return;
    DeviceTool copy(*stored, this);
    copy.setId(stored->id());
    DeviceToolEditDialog dialog(&copy);
    if (execEditDialog(&dialog))
        stored->assign(copy);
}

bool SettingsDeviceToolsWidget::execEditDialog(DeviceToolEditDialog *dialog)
{
    for (;;) {
        if (dialog->exec() != QDialog::Accepted)
            return false;
        const DeviceTool *edited = dialog->deviceTool();
        const QString shortcut = edited->shortcut();
        if (shortcut.isEmpty() || !m_model)
            return true;
        bool conflict = false;
        for (const DeviceTool *tool : m_model->deviceTools()) {
            if (tool->id() == edited->id() || tool->shortcut() != shortcut)
                continue;
            conflict = true;
            execPlainMessageBox(QMessageBox::Critical, tr("Error"),
                tr("You already set shortcut %1 for a different device tool (%2)").arg(tool->shortcut(), tool->name()));
        }
        if (!conflict)
            return true;
    }
}

void SettingsDeviceToolsWidget::removeSelected()
{
    const QModelIndexList rows = m_listView->selectionModel()->selectedRows();
    const QString text = rows.size() == 1 ? tr("Are you sure you want to delete this device tool?")
                                          : tr("Are you sure you want to delete these device tools?");
    if (!confirmDestructive(QMessageBox::Warning, tr("Delete Device Tool"), text, this))
        return;
    // The tools are taken before the first removal: removing moves the rows below it.
    QList<DeviceTool *> tools;
    for (const QModelIndex &row : rows)
        tools.append(static_cast<DeviceTool *>(row.internalPointer()));
    for (DeviceTool *tool : std::as_const(tools))
        m_model->removeDeviceTool(tool);
    m_model->reload();
    m_removeButton->setEnabled(false);
    updateView();
}

QString SettingsDeviceToolsWidget::proposedFileName(const QString &folder, const QDateTime &now)
{
    return QStringLiteral("%1/Device Tools_%2.json").arg(folder, now.toString(QStringLiteral("yyyy-MM-dd-hh-mm-00")));
}

void SettingsDeviceToolsWidget::exportDeviceToolList()
{
    using namespace SettingsDeviceToolsWidgetInternal;
    QModelIndexList rows = m_listView->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        if (ask(this, tr("Export Device Tool"), tr("Are you sure you want to export all device tools?"))
            != QMessageBox::Yes)
            return;
        for (int row = 0; row < m_model->rowCount(); ++row)
            rows.append(m_model->index(row, 0));
    }
    const QString path = m_chooseSaveFileName(this, tr("Export Device Tool List"),
        proposedFileName(m_exportFolder, QDateTime::currentDateTime()), tr("JSON (*.json)"));
    if (path.isEmpty())
        return;
    QJsonArray tools;
    for (const QModelIndex &row : std::as_const(rows)) {
        const auto *tool = static_cast<const DeviceTool *>(row.internalPointer());
        if (tool && tool->deviceToolVersion() != DeviceTool::LegacyVersion)
            tools.append(tool->toJson());
    }
    // The old file stays whole until the new one is complete.
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly)
        && file.write(QJsonDocument(tools).toJson(QJsonDocument::Indented)) >= 0 && file.commit();
    if (!saved) {
        execPlainMessageBox(QMessageBox::Information, tr("Unable to save Device Tool List"), file.errorString(), this);
        return;
    }
    m_exportFolder = QFileInfo(path).absolutePath();
    new FileSaveToast(path, Vrax::DeviceToolsFileSaved, this);
}

void SettingsDeviceToolsWidget::importDeviceToolList()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Import Device Tool List"), SettingsDeviceToolsWidgetInternal::documentsFolder(), tr("JSON (*.json)"));
    if (path.isEmpty())
        return;
    ImportDeviceToolListDialog dialog(path, m_model, this);
    if (dialog.exec() == QDialog::Accepted)
        updateView();
}

void SettingsDeviceToolsWidget::showToast(const QString &title, const QString &message, const QString &buttonText,
    const QString &dismissButtonText, const QString &filePath, int, Vrax::AppMessageType toastType)
{
    if (toastType != Vrax::DeviceToolsFileSaved)
        return;
    AppMessageWidget *widget = m_messages->showMessage(toastType, title, message, buttonText, dismissButtonText, 1, 0);
    if (!widget)
        return;
    const QPointer<AppMessageContainerWidget> messages(m_messages);
    connect(widget, &AppMessageWidget::confirmationClicked, widget, [messages, filePath, toastType] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
        if (messages)
            messages->hideMessage(toastType);
    });
}

#include "moc_SettingsDeviceToolsWidget.cpp"
