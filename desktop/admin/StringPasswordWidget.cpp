#include "desktop/admin/StringPasswordWidget.h"

#include "desktop/admin/MultiServerSettingsResources.h"
#include "desktop/widgets/controls/CustomLineEdit.h"

#include <QAction>

namespace MultiServerSettings {

StringPasswordWidget::StringPasswordWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent)
    : StringEditWidget(setting, parent)
{
    initMultiServerSettingsResources();
    mShowAction = new QAction(QIcon(QStringLiteral(":/polyvane/eye")), tr("Show"), this);
    mHideAction = new QAction(QIcon(QStringLiteral(":/polyvane/eye_off")), tr("Hide"), this);
    mLineEdit->setEchoMode(QLineEdit::Password);
    connect(mLineEdit, &QLineEdit::textEdited, this, [this] {
        if (mLineEdit->actions().isEmpty())
            mLineEdit->addAction(mShowAction, QLineEdit::TrailingPosition);
    });
    connect(
        mShowAction, &QAction::triggered, this, [this] { swapActions(mShowAction, mHideAction, QLineEdit::Normal); });
    connect(
        mHideAction, &QAction::triggered, this, [this] { swapActions(mHideAction, mShowAction, QLineEdit::Password); });
}

void StringPasswordWidget::swapActions(QAction *shown, QAction *hidden, QLineEdit::EchoMode mode)
{
    mLineEdit->removeAction(shown);
    mLineEdit->addAction(hidden, QLineEdit::TrailingPosition);
    mLineEdit->setEchoMode(mode);
}

} // namespace MultiServerSettings

#include "moc_StringPasswordWidget.cpp"
