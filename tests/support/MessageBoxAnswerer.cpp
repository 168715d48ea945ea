#include "MessageBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>

MessageBoxAnswerer::MessageBoxAnswerer(QObject *parent)
    : QObject(parent)
{
    // A box runs its own event loop, in which this timer keeps firing.
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::answerOpenBoxes);
    m_timer.start();
}

void MessageBoxAnswerer::answerNext(QMessageBox::StandardButton button)
{
    m_answers.append(button);
}

void MessageBoxAnswerer::clear()
{
    m_answers.clear();
    m_shown.clear();
}

void MessageBoxAnswerer::answerOpenBoxes()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(window);
        if (!box || !box->isVisible() || box->property("answeredByTest").toBool())
            continue;
        // The button a box focuses is chosen when its window becomes active, which a window manager does as the box
        // opens; a display without one leaves the box inactive, so the box is activated as that manager would, and
        // read once it is.
        if (!box->isActiveWindow()) {
            box->activateWindow();
            continue;
        }
        box->setProperty("answeredByTest", true);
        Shown shown { box->icon(), box->windowTitle(), box->text(), box->informativeText(), QMessageBox::NoButton,
            box->textFormat(), box->standardButton(DialogAnswers::defaultButton(box)),
            box->standardButton(DialogAnswers::focusedButton(box)), DialogAnswers::of(box) };
        QAbstractButton *button = nullptr;
        if (!m_answers.isEmpty()) {
            shown.answer = m_answers.takeFirst();
            button = box->button(shown.answer);
        }
        if (!button) {
            button = box->escapeButton() ? box->escapeButton() : box->defaultButton();
            shown.answer = box->standardButton(button);
        }
        m_shown.append(shown);
        if (button)
            button->click();
        else
            box->reject();
    }
}

#include "moc_MessageBoxAnswerer.cpp"
