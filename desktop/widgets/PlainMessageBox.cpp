#include "PlainMessageBox.h"

QMessageBox::StandardButton execPlainMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
    QWidget *parent, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

bool confirmDestructive(
    QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent, const QString &informativeText)
{
    QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setInformativeText(informativeText);
    // After the informative text, so that it is plain too.
    box.setTextFormat(Qt::PlainText);
    // The default button takes the focus as well.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
