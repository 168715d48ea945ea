#pragma once

#include "desktop/admin/ValueSettingWidget.h"

#include <QSet>

class CustomToolButton;
class QGridLayout;

namespace MultiServerSettings {

// A device icon, picked from a grid of the icons the server offers; icons not cached yet are fetched through the
// account's device sync and appear as they arrive.
class StringIconWidget : public ValueSettingWidget
{
    Q_OBJECT

public:
    StringIconWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent);

    QJsonValue value() const override;
    void resetValue(bool useShadowedValues) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Adds the icon's button to the grid, each icon once.
    void addIcon(const QString &iconId);
    CustomToolButton *iconButton() const { return mIconButton; }
    QGridLayout *iconGrid() const { return mIconGrid; }

public slots:
    void iconSelected();

private:
    QString mServer;
    QString mCurrentIcon;
    QString mSelectedIcon;
    int mColumns = 7;
    int mIconSize = 24;
    QGridLayout *mIconGrid;
    CustomToolButton *mIconButton;
    QSet<QString> mShownIcons;
};

} // namespace MultiServerSettings
