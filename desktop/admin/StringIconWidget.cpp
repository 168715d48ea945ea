#include "desktop/admin/StringIconWidget.h"

#include "desktop/admin/StringIconSetting.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/model/DeviceSync.h"
#include "desktop/model/SyncRegistry.h"
#include "desktop/widgets/DeviceIcons.h"
#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/CustomToolButton.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QRegularExpression>

namespace MultiServerSettings {

StringIconWidget::StringIconWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
    : ValueSettingWidget(setting, parent)
    , mIconGrid(new QGridLayout)
    , mIconButton(new CustomToolButton(this))
{
    const auto &icons = static_cast<const StringIconSetting &>(*mSetting);
    mServer = icons.server();
    static const QRegularExpression suffix(QStringLiteral("\\.(png|svg)"));
    mCurrentIcon = mSetting->currentValue().toString().remove(suffix);
    mIconGrid->setContentsMargins(0, 0, 0, 0);
    mIconGrid->setSpacing(5);
    auto *menu = new QMenu(this);
    menu->setLayout(mIconGrid);
    menu->installEventFilter(this);
    mIconButton->setText(withoutShortcutMarks(mSetting->title()));
    mIconButton->setPopupMode(QToolButton::InstantPopup);
    mIconButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mIconButton->setButtonType(1);
    mIconButton->setIconSize(QSize(mIconSize, mIconSize));
    mIconButton->setMenu(menu);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mIconButton, 0, Qt::AlignLeft);
    // An account without a device sync (gone, or never synchronised) still offers the icons already cached.
    const bool hasAccount = CentralInformationManager::instance()->account(icons.accountId()) != nullptr;
    DeviceSync *sync = hasAccount ? SyncRegistry::deviceSync(icons.accountId()) : nullptr;
    if (sync)
        connect(sync, &DeviceSync::deviceIconReceived, this, &StringIconWidget::addIcon);
    for (const QString &icon : icons.icons()) {
        if (isDeviceIconCached(mServer, icon))
            addIcon(icon);
        else if (sync)
            QMetaObject::invokeMethod(sync, "loadDeviceIcon", Qt::QueuedConnection, Q_ARG(QString, icon),
                Q_ARG(bool, true), Q_ARG(bool, true));
    }
}

void StringIconWidget::addIcon(const QString &iconId)
{
    if (mShownIcons.contains(iconId))
        return;
    mShownIcons.insert(iconId);
    for (int row = std::max(0, mIconGrid->rowCount() - 1);; ++row) {
        for (int column = 0; column < mColumns; ++column) {
            if (mIconGrid->itemAtPosition(row, column))
                continue;
            auto *button = new CustomToolButton(this);
            button->setButtonType(2);
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setToolTip(iconId);
            button->setIcon(deviceIconPixmap(mServer, iconId, mIconSize, mIconSize));
            button->setIconSize(QSize(mIconSize, mIconSize));
            connect(button, &QAbstractButton::clicked, this, &StringIconWidget::iconSelected);
            mIconGrid->addWidget(button, row, column);
            if (iconId == mCurrentIcon)
                mIconButton->setIcon(deviceIconPixmap(mServer, mCurrentIcon, mIconSize, mIconSize));
            return;
        }
    }
}

void StringIconWidget::iconSelected()
{
    const auto *button = qobject_cast<QAbstractButton *>(sender());
    if (!button)
        return;
    mSelectedIcon = button->toolTip();
    mIconButton->setIcon(deviceIconPixmap(mServer, mSelectedIcon, mIconSize, mIconSize));
    mIconButton->menu()->close();
    onValueChanged();
}

bool StringIconWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || watched != mIconButton->menu())
        return false;
    const QMargins margins = mIconGrid->contentsMargins();
    const int height = (mColumns - 1) * mIconGrid->spacing() + mColumns * mIconSize + margins.top() + margins.bottom();
    QMenu *menu = mIconButton->menu();
    menu->move(menu->x(), menu->y() - height);
    return true;
}

QJsonValue StringIconWidget::value() const
{
    // The icon as loaded, however the server spelled it, unless the user picked another.
    if (mSelectedIcon.isEmpty() || mSelectedIcon == mCurrentIcon)
        return mSetting->currentValue();
    return mSelectedIcon;
}

void StringIconWidget::resetValue(bool)
{
    mSelectedIcon.clear();
    mIconButton->setIcon(
        mCurrentIcon.isEmpty() ? QIcon() : QIcon(deviceIconPixmap(mServer, mCurrentIcon, mIconSize, mIconSize)));
}

} // namespace MultiServerSettings

#include "moc_StringIconWidget.cpp"
