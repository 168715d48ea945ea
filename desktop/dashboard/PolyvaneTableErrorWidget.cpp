/*
 * Shows keyed error lines as labels in a vertical layout; the hash finds a label by key, while the
 * layout keeps the order. Adding a line shows the widget and removing the last one hides it.
 */
#include "desktop/dashboard/PolyvaneTableErrorWidget.h"

#include <QLabel>
#include <QVBoxLayout>

PolyvaneTableErrorWidget::PolyvaneTableErrorWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(8, 8, 8, 8);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xE3, 0x06, 0x13));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    // A plain child widget doesn't paint its palette's Window colour unless this is on.
    setAutoFillBackground(true);
}

void PolyvaneTableErrorWidget::addError(int key, const QString &text)
{
    if (m_labels.contains(key))
        return;
    auto *label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    m_layout->addWidget(label);
    m_labels.insert(key, label);
    show();
}

void PolyvaneTableErrorWidget::removeError(int key)
{
    // take() returns null for an unknown key, so removing one that was never added leaves the
    // labels alone.
    if (QLabel *label = m_labels.take(key)) {
        m_layout->removeWidget(label);
        // deleteLater waits for the event loop, so the label is hidden now to vanish at once.
        label->hide();
        label->deleteLater();
    }
    if (m_labels.isEmpty())
        hide();
}

QStringList PolyvaneTableErrorWidget::lines() const
{
    QStringList texts;
    // Walks the layout because the hash has no order: key 9 added before key 2 is listed first.
    for (int index = 0; index < m_layout->count(); ++index) {
        if (const auto *label = qobject_cast<QLabel *>(m_layout->itemAt(index)->widget()))
            texts.append(label->text());
    }
    return texts;
}

#include "moc_PolyvaneTableErrorWidget.cpp"
