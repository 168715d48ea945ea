/*
 * Reads a JSON array of device tools, offers them in a list and copies the chosen ones into the
 * application's model. The constructor builds the form, reads the file and selects every row; the
 * Import button then runs importSelectedDeviceTools. m_listModel stays null when reading fails,
 * and the selecting and importing methods test for that state so that the dialog can still be
 * shown and cancelled.
 */
#include "ImportDeviceToolListDialog.h"

#include "desktop/tools/DeviceTool.h"
#include "desktop/tools/DeviceToolListModel.h"
#include "desktop/tools/DeviceToolModel.h"
#include "desktop/tools/SettingsDeviceToolsWidgetDelegate.h"
#include "desktop/viewkit/VraxListView.h"
#include "desktop/widgets/PlainMessageBox.h"

#include <QCheckBox>
#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

ImportDeviceToolListDialog::ImportDeviceToolListDialog(const QString &path, DeviceToolModel *model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
{
    // This comes first because it creates m_listView, which the delegate, readFile and selectAll
    // use.
    buildForm();
    setWindowTitle(tr("Import Device Tools"));
    m_listView->setItemDelegate(new SettingsDeviceToolsWidgetDelegate(this));
    if (!readFile(path))
        return;
    selectAll();
}

void ImportDeviceToolListDialog::buildForm()
{
    setObjectName(QStringLiteral("ImportDeviceToolListDialog"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    resize(626, 349);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_listView = new VraxListView(this);
    m_listView->setObjectName(QStringLiteral("deviceToolListView"));
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_listView);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    auto *selectAllButton = new QPushButton(tr("Select All"), this);
    selectAllButton->setObjectName(QStringLiteral("selectAllButton"));
    auto *selectNoneButton = new QPushButton(tr("Select None"), this);
    selectNoneButton->setObjectName(QStringLiteral("selectNoneButton"));
    m_ignoreDuplicatesCheckBox = new QCheckBox(tr("Do not import duplicates"), this);
    m_ignoreDuplicatesCheckBox->setObjectName(QStringLiteral("ignoreDuplicatesCheckBox"));
    auto *importButton = new QPushButton(tr("Import"), this);
    importButton->setObjectName(QStringLiteral("importButton"));
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(selectAllButton);
    buttons->addWidget(selectNoneButton);
    buttons->addStretch();
    buttons->addWidget(m_ignoreDuplicatesCheckBox);
    buttons->addWidget(importButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(importButton, &QPushButton::clicked, this, &ImportDeviceToolListDialog::importSelectedDeviceTools);
    connect(selectAllButton, &QPushButton::clicked, this, &ImportDeviceToolListDialog::selectAll);
    connect(selectNoneButton, &QPushButton::clicked, this, &ImportDeviceToolListDialog::selectNone);
}

void ImportDeviceToolListDialog::information(const QString &title, const QString &text)
{
    execPlainMessageBox(QMessageBox::Information, title, text, this);
}

// Returns true only after the list model is in place. Every failure shows a message and leaves the
// view without a model, which also means without a selection model.
bool ImportDeviceToolListDialog::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        information(tr("Unable to open device tool list"), file.errorString());
        return false;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "ImportDeviceToolListDialog Error: " << error.errorString() << error.error << path;
        information(tr("ImportDeviceToolListDialog Error"), error.errorString());
        return false;
    }
    if (!document.isArray()) {
        information(tr("Invalid JSON"), tr("The JSON does not contain an array as top level element."));
        return false;
    }
    QList<DeviceTool *> offered;
    const QJsonArray elements = document.array();
    for (const QJsonValue &element : elements) {
        // One element of another kind rejects the whole file: nothing is offered, even if the
        // elements before it were read as tools.
        if (!element.isObject()) {
            information(tr("Invalid JSON"), tr("The JSON array element is no Device Tool object."));
            return false;
        }
        DeviceTool *tool = DeviceTool::fromJson(element.toObject(), this);
        // Tools of the legacy version are left out of the list without a message, so a file
        // holding only such tools gives an empty list and still counts as read.
        if (tool->deviceToolVersion() != DeviceTool::LegacyVersion)
            offered.append(tool);
    }
    m_listModel = new DeviceToolListModel(offered, this);
    m_listView->setModel(m_listModel);
    return true;
}

void ImportDeviceToolListDialog::selectAll()
{
    // For an empty list the last row would be -1, so there is no range to select.
    if (!m_listModel || m_listModel->rowCount() == 0)
        return;
    // The range names column 0 only, and the Rows flag widens it to whole rows. For three tools it
    // runs from row 0 to row 2. Whole rows matter because selectedRows, used by the import,
    // reports only rows selected in every column.
    const QItemSelection all(m_listModel->index(0, 0), m_listModel->index(m_listModel->rowCount() - 1, 0));
    m_listView->selectionModel()->select(all, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ImportDeviceToolListDialog::selectNone()
{
    // A view has no selection model until a model is set, which is the case after a failed read.
    if (m_listView->selectionModel())
        m_listView->selectionModel()->clearSelection();
}

// Checks each selected tool against the tools the model already holds, settles its key and hands
// it to addDeviceTool, which stores a copy. The dialog's own objects are therefore free to go with
// the dialog.
void ImportDeviceToolListDialog::importSelectedDeviceTools()
{
    // Without a list model there is no selection model either, and the call to selectedRows below
    // would go through a null pointer.
    if (!m_listModel)
        return;
    // This is a copy of the list made before the loop, so additions during the import don't change
    // it while it is being searched.
    const QList<DeviceTool *> existing = m_model->deviceTools();
    const bool ignoreDuplicates = m_ignoreDuplicatesCheckBox->isChecked();
    const QModelIndexList rows = m_listView->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        QMessageBox::warning(this, tr("Warning"), tr("There are no device tools selected."));
        // The dialog stays open, so the user can select something and try again.
        return;
    }
    // Keys taken earlier in this pass count as taken too: one import never gives one key to two tools.
    QStringList takenKeys;
    for (const DeviceTool *tool : existing)
        if (!tool->shortcut().isEmpty())
            takenKeys.append(tool->shortcut());
    for (const QModelIndex &row : rows) {
        DeviceTool *tool = m_listModel->tool(row.row());
        if (!tool)
            continue;
        // Equality is whatever DeviceTool's comparison operator says. The result matters only when
        // the box is ticked; otherwise an equal tool is imported again.
        const bool duplicate = std::any_of(
            existing.cbegin(), existing.cend(), [tool](const DeviceTool *other) { return *other == *tool; });
        if (ignoreDuplicates && duplicate)
            continue;
        // The tool is still imported, only without its key. With F5 taken in the model and a file
        // offering F5, F6 and F6, the first tool loses its key, the second keeps F6 and the third
        // loses it. The texts are compared as written.
        if (!tool->shortcut().isEmpty() && takenKeys.contains(tool->shortcut())) {
            qDebug() << "Importing device tool with duplicate shortcut:" << tool->shortcut();
            tool->setShortcut(QString());
        }
        // The shortcut is read again because it may just have been cleared, and an empty one must
        // not count as taken.
        if (!tool->shortcut().isEmpty())
            takenKeys.append(tool->shortcut());
        m_model->addDeviceTool(tool);
    }
    accept();
}

#include "moc_ImportDeviceToolListDialog.cpp"
