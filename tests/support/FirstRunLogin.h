#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <QTest>
#include <QWidget>

// Fills the login form of the first-run window as a user does: the protocol chosen, then the host, port, user name
// and password typed over what the form shows.
inline void typeFirstRunLogin(
    QWidget *window, bool https, const QString &host, quint16 port, const QString &user, const QString &password)
{
    window->findChild<QComboBox *>(QStringLiteral("connectionType"))->setCurrentIndex(https ? 1 : 0);
    auto *server = window->findChild<QLineEdit *>(QStringLiteral("serverLineEdit"));
    server->selectAll();
    QTest::keyClicks(server, host);
    auto *portEdit = window->findChild<QSpinBox *>(QStringLiteral("portEdit"));
    portEdit->selectAll();
    QTest::keyClicks(portEdit, QString::number(port));
    QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("usernameLineEdit")), user);
    QTest::keyClicks(window->findChild<QLineEdit *>(QStringLiteral("passwordLineEdit")), password);
}
