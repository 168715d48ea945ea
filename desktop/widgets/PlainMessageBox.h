#pragma once

#include <QMessageBox>

// A modal message box whose text is shown as it is: names from a server, a file or the user never become markup.
QMessageBox::StandardButton execPlainMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
    QWidget *parent = nullptr, QMessageBox::StandardButtons buttons = QMessageBox::Ok);
