/*
 * Wraps one text edit, which callers fill through setHtml or reach directly through textEdit().
 */
#pragma once

#include <QCoreApplication>
#include <QWidget>

class QTextEdit;

// A read-only rich-text view of release notes.
class ReleaseNotesWidget : public QWidget
{
    // Gives tr() this class's own translation context without Q_OBJECT; a signal or slot added
    // here would need that macro instead.
    Q_DECLARE_TR_FUNCTIONS(ReleaseNotesWidget)

public:
    explicit ReleaseNotesWidget(QWidget *parent = nullptr);

    void setHtml(const QString &html);
    QTextEdit *textEdit() const { return m_textEdit; }

private:
    void setupUi();

    QTextEdit *m_textEdit = nullptr;
};
