#pragma once

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>
#include <QWidget>

// The answers a dialog or message box offers as a user meets them when it opens: the push button that Enter presses
// (its default) and the button that has the keyboard focus, each with whether it is the accepting answer of its
// button box (OK, Yes, Save: the one that goes ahead with what was asked).
struct DialogAnswers
{
    QString defaultText;
    bool defaultAccepts = false;
    QString focusedText;
    bool focusedAccepts = false;

    static QPushButton *defaultButton(const QWidget *dialog)
    {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->isDefault())
                return button;
        }
        return nullptr;
    }

    static QAbstractButton *focusedButton(const QWidget *dialog)
    {
        return qobject_cast<QAbstractButton *>(dialog->focusWidget());
    }

    static bool accepts(QAbstractButton *button)
    {
        auto *box = button ? qobject_cast<QDialogButtonBox *>(button->parentWidget()) : nullptr;
        const QDialogButtonBox::ButtonRole role = box ? box->buttonRole(button) : QDialogButtonBox::InvalidRole;
        return role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole;
    }

    static DialogAnswers of(const QWidget *dialog)
    {
        QPushButton *enter = defaultButton(dialog);
        QAbstractButton *focused = focusedButton(dialog);
        const auto shown = [](const QAbstractButton *button) {
            return button ? QString(button->text()).remove(QLatin1Char('&')) : QString();
        };
        return { shown(enter), accepts(enter), shown(focused), accepts(focused) };
    }

    // Neither Enter nor the focused button goes ahead: what a question that deletes, removes, overwrites or restarts
    // must open with.
    bool safe() const { return !defaultAccepts && !focusedAccepts; }
};
