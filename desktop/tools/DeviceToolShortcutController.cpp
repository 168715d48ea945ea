/*
 * Turns the shortcut texts of the application's tools into QShortcut objects on one widget.
 * updateShortcuts throws all of them away and builds them again whenever a tool changes, a row is
 * removed or the model is reset. Each shortcut carries its tool's list position, which
 * shortcutActivated turns back into a tool.
 */
#include "DeviceToolShortcutController.h"

#include "desktop/core/CentralInformationManager.h"
#include "desktop/tools/DeviceTool.h"
#include "desktop/tools/DeviceToolHelper.h"
#include "desktop/tools/DeviceToolModel.h"

#include <QDebug>
#include <QShortcut>
#include <QWidget>

namespace DeviceToolShortcutControllerInternal {
const char toolPositionProperty[] = "deviceTool";
} // namespace DeviceToolShortcutControllerInternal

DeviceToolShortcutController::DeviceToolShortcutController(QWidget *widget)
    : QObject(widget)
    , m_widget(widget)
{
    CentralInformationManager *registry = CentralInformationManager::instance();
    connect(
        registry, &CentralInformationManager::deviceToolsChanged, this, &DeviceToolShortcutController::updateShortcuts);
    if (DeviceToolModel *model = registry->deviceToolModel()) {
        // Removing a tool emits no change signal, so it is heard from the model itself. Later
        // tools move up by one then, and stored positions would name the wrong tool without a
        // rebuild.
        connect(model, &QAbstractItemModel::rowsRemoved, this, &DeviceToolShortcutController::updateShortcuts);
        connect(model, &QAbstractItemModel::modelReset, this, &DeviceToolShortcutController::updateShortcuts);
    }
    updateShortcuts();
}

void DeviceToolShortcutController::updateShortcuts()
{
    // Deferred deletion lets a rebuild happen even while one of these shortcuts is delivering its
    // signal.
    for (QShortcut *shortcut : std::as_const(m_shortcuts))
        shortcut->deleteLater();
    m_shortcuts.clear();
    const QList<DeviceTool *> tools = DeviceToolHelper::applicationTools();
    for (int position = 0; position < tools.size(); ++position) {
        const DeviceTool *tool = tools.at(position);
        if (!tool || tool->shortcut().isEmpty())
            continue;
        const QKeySequence key = QKeySequence::fromString(tool->shortcut(), QKeySequence::NativeText);
        // Key sequences are compared, not texts, and the earlier tool in the list keeps the key.
        const bool taken = std::any_of(m_shortcuts.cbegin(), m_shortcuts.cend(),
            [&key](const QShortcut *shortcut) { return shortcut->key() == key; });
        if (taken) {
            qDebug() << "Shortcut " << tool->shortcut() << " already has a shortcut assigned. Skipping.";
            continue;
        }
        auto *shortcut = new QShortcut(key, m_widget);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        // The position counts tools without a key too: if only the second tool has one, its
        // shortcut stores 1.
        shortcut->setProperty(DeviceToolShortcutControllerInternal::toolPositionProperty, position);
        connect(shortcut, &QShortcut::activated, this, &DeviceToolShortcutController::shortcutActivated);
        m_shortcuts.append(shortcut);
    }
}

void DeviceToolShortcutController::shortcutActivated()
{
    const QList<DeviceTool *> tools = DeviceToolHelper::applicationTools();
    const QObject *shortcut = sender();
    if (!shortcut)
        return;
    const int position = shortcut->property(DeviceToolShortcutControllerInternal::toolPositionProperty).toInt();
    // The list is fetched anew, so the stored position is checked against its present size.
    if (position >= 0 && position < tools.size())
        emit deviceToolTriggered(tools.at(position));
}

#include "moc_DeviceToolShortcutController.cpp"
