#pragma once

#include "desktop/admin/StringEditWidget.h"

#include <QLineEdit>

class QAction;

namespace MultiServerSettings {

// A secret line of text; once the user typed, an action at its end shows or hides the text.
class StringPasswordWidget : public StringEditWidget
{
    Q_OBJECT

public:
    StringPasswordWidget(const std::shared_ptr<ValueSetting> &setting, QWidget *parent);

    QAction *showAction() const { return mShowAction; }
    QAction *hideAction() const { return mHideAction; }

private:
    void swapActions(QAction *shown, QAction *hidden, QLineEdit::EchoMode mode);

    QAction *mShowAction = nullptr;
    QAction *mHideAction = nullptr;
};

} // namespace MultiServerSettings
