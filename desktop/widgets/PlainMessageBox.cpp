#include "PlainMessageBox.h"

QMessageBox::StandardButton execPlainMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
    QWidget *parent, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}
