/*
 * Fills the widget with a single text edit, built once by setupUi as the constructor runs; setHtml
 * then only swaps the document inside it.
 */
#include "ReleaseNotesWidget.h"

#include <QTextEdit>
#include <QVBoxLayout>

ReleaseNotesWidget::ReleaseNotesWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
}

void ReleaseNotesWidget::setupUi()
{
    // The constructor gets here before a caller can name the widget, so the default name is set; a
    // caller may still rename it afterwards.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ReleaseNotesWidget"));
    resize(400, 300);
    setWindowTitle(QString());
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    // A screen reader would otherwise announce the notes as a nameless field.
    m_textEdit->setAccessibleName(tr("Release notes"));
    m_textEdit->setTabChangesFocus(true);
    m_textEdit->setFrameShape(QFrame::Box);
    m_textEdit->setFrameShadow(QFrame::Plain);
    m_textEdit->setUndoRedoEnabled(false);
    m_textEdit->setReadOnly(true);
    m_textEdit->setOverwriteMode(true);
    // setReadOnly sets the interaction flags itself, so this has to follow it; the other way
    // round, selecting and following links with the keyboard would be lost. The flags leave out
    // editing, so the text stays read-only.
    m_textEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
        | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Until setHtml is first called the view holds one empty paragraph.
    m_textEdit->setHtml(QStringLiteral(
        "<html><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; font-style:normal;\">"
        "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
        "margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:'.SF NS Text'; font-size:13pt;\">"
        "<br /></p></body></html>"));
    layout->addWidget(m_textEdit);
}

void ReleaseNotesWidget::setHtml(const QString &html)
{
    // Replaces the whole document, including the fonts of the one before.
    m_textEdit->setHtml(html);
}
