/*
 * Builds a label that names a setting's type, class and name, and logs the same text as critical.
 */
#include "desktop/admin/UnknownValueWidget.h"

#include "desktop/admin/UnknownSetting.h"

#include <QDebug>

namespace MultiServerSettings {

UnknownValueWidget::UnknownValueWidget(const UnknownSetting &setting, QWidget *parent)
    : QLabel(parent)
{
    setStyleSheet(QStringLiteral("QFrame{ border: 2px solid red; }"));
    const QString message = QStringLiteral("SCHEMA object of type '%1' class '%2' named '%3' is not implemented yet!")
                                .arg(setting.type(), setting.kindClass(), setting.name());
    qCritical() << "MultiServerSettings::UnknownValueWidget::UnknownValueWidget"
                << "ERROR:" << message;
    // The names come from the setting, so mark-up in them must be shown as text, not interpreted.
    setTextFormat(Qt::PlainText);
    setText(message);
    setWordWrap(true);
    setProperty("texttype", "customLabel");
}

} // namespace MultiServerSettings
