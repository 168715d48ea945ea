#pragma once

#include <QMessageBox>

// A modal message box whose text is shown as it is: names from a server, a file or the user never become markup.
QMessageBox::StandardButton execPlainMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
    QWidget *parent = nullptr, QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Asks Yes or No before something that deletes, removes, overwrites or restarts, with the texts shown as they are.
// The box opens with No focused and default, and Escape answers No too, so that Enter never destroys; true only
// when the user chose Yes.
bool confirmDestructive(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent,
    const QString &informativeText = QString());
