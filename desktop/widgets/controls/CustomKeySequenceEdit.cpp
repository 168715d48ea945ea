/*
 * Lets the base class record a press, then reduces the result to one accepted key, an empty field
 * or the previous shortcut.
 */
#include "CustomKeySequenceEdit.h"

CustomKeySequenceEdit::CustomKeySequenceEdit(QWidget *parent)
    : QKeySequenceEdit(parent)
    , m_acceptedKeys { QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F8"), QStringLiteral("F9"),
        QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral("F12") }
{ }

void CustomKeySequenceEdit::keyPressEvent(QKeyEvent *event)
{
    const QKeySequence previous = keySequence();
    QKeySequenceEdit::keyPressEvent(event);
    const QKeySequence recorded = keySequence();
    QKeySequence result = previous;
    // With F8 set, F7 replaces it and Del empties the field, while Ctrl+F7 is recorded as
    // "Ctrl+F7", is not in the list and leaves F8; a recording that is still empty does the same.
    if (!recorded.isEmpty()) {
        const QString key = recorded.toString(QKeySequence::PortableText).split(QStringLiteral(", ")).first();
        if (key == QLatin1String("Backspace") || key == QLatin1String("Del"))
            result = QKeySequence();
        else if (m_acceptedKeys.contains(key))
            result = QKeySequence::fromString(key, QKeySequence::PortableText);
    }
    // Setting the sequence ends the recording, so every press starts a new one-key recording.
    setKeySequence(result);
}

#include "moc_CustomKeySequenceEdit.cpp"
