#include "KeyboardLinks.h"

#include "ReaderNotice.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

KeyboardLinks::KeyboardLinks(QWidget *text)
    : QObject(text)
    , m_text(text)
{
    text->installEventFilter(this);
}

void KeyboardLinks::enable(QWidget *text)
{
    if (auto *label = qobject_cast<QLabel *>(text))
        label->setTextInteractionFlags(label->textInteractionFlags() | Qt::LinksAccessibleByKeyboard);
    else if (auto *edit = qobject_cast<QTextEdit *>(text))
        edit->setTextInteractionFlags(edit->textInteractionFlags() | Qt::LinksAccessibleByKeyboard);
    else
        return;
    new KeyboardLinks(text);
}

bool KeyboardLinks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Told once the key has moved the selection to the next link, or out of the text.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            QMetaObject::invokeMethod(this, &KeyboardLinks::tellSelectedLink, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

QString KeyboardLinks::selectedText() const
{
    if (const auto *label = qobject_cast<const QLabel *>(m_text))
        return label->selectedText();
    return static_cast<const QTextEdit *>(m_text)->textCursor().selectedText();
}

void KeyboardLinks::tellSelectedLink()
{
    const QString link = selectedText();
    if (!m_text->hasFocus() || link.isEmpty())
        return;
    // Beside the text in its window, not inside it: told from within the text, a reader spoke the whole text
    // around the link again before the link.
    if (!m_notice)
        m_notice = new ReaderNotice(m_text->window());
    m_notice->tell(link);
}

#include "moc_KeyboardLinks.cpp"
