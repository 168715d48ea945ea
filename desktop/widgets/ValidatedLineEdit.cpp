/*
 * Judges the text after each edit by the user and turns the result into one of two trailing icons,
 * plus a signal when the result flips. Mask and validator decide what is acceptable; m_valid holds
 * the last result.
 */
#include "ValidatedLineEdit.h"

#include "ToolkitResources.h"

#include <QAction>

ValidatedLineEdit::ValidatedLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    initToolkitResources();
    m_errorAction = addAction(QIcon(QStringLiteral(":/svg/inputvalidation_error")), QLineEdit::TrailingPosition);
    m_errorAction->setVisible(false);
    m_successAction = addAction(QIcon(QStringLiteral(":/svg/inputvalidation_success")), QLineEdit::TrailingPosition);
    m_successAction->setVisible(false);
    connect(this, &QLineEdit::textEdited, this, &ValidatedLineEdit::textEditedSlot);
}

void ValidatedLineEdit::setValidationMask(const QString &mask)
{
    setInputMask(mask);
}

void ValidatedLineEdit::setErrorText(const QString &text)
{
    m_errorAction->setIconText(text);
}

void ValidatedLineEdit::setSuccessText(const QString &text)
{
    m_successAction->setIconText(text);
}

void ValidatedLineEdit::reset()
{
    // clear() emits textChanged but not textEdited, so textEditedSlot() does not run: icons and
    // m_valid are set back by hand, and no validityChanged is emitted.
    clear();
    hideValidationIcons();
    m_valid = false;
}

void ValidatedLineEdit::hideValidationIcons()
{
    m_errorAction->setVisible(false);
    m_successAction->setVisible(false);
}

void ValidatedLineEdit::textEditedSlot()
{
    const bool acceptable = hasAcceptableInput();
    m_errorAction->setVisible(!acceptable);
    m_successAction->setVisible(acceptable);
    // m_valid starts false, so a first edit that is not acceptable shows the error icon without a
    // signal.
    if (acceptable != m_valid) {
        m_valid = acceptable;
        emit validityChanged(acceptable);
    }
}

#include "moc_ValidatedLineEdit.cpp"
