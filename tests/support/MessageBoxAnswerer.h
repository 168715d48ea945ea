#pragma once

#include "support/DialogAnswers.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

// Answers the message boxes that the code under test opens, the way a user would: every box that appears is
// recorded (with the answers it opened with) and closed with the next planned answer, or with its escape button
// when no answer is planned.
class MessageBoxAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Shown
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        Qt::TextFormat textFormat = Qt::AutoText;
        // As the box opened: the button Enter presses and the one with the focus.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton focusedButton = QMessageBox::NoButton;
        DialogAnswers answers;
    };

    explicit MessageBoxAnswerer(QObject *parent = nullptr);

    // Plans the answer to the next box that appears.
    void answerNext(QMessageBox::StandardButton button);
    const QList<Shown> &shown() const { return m_shown; }
    void clear();

private:
    void answerOpenBoxes();

    QTimer m_timer;
    QList<QMessageBox::StandardButton> m_answers;
    QList<Shown> m_shown;
};
