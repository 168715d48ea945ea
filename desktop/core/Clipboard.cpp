/*
 * Holds at most one MIME data object and answers with empty, false or null when there is none.
 */
#include "Clipboard.h"

#include <QMimeData>

Clipboard::Clipboard() = default;

// Defined here because unique_ptr needs the complete QMimeData type to delete it.
Clipboard::~Clipboard() = default;

void Clipboard::clear()
{
    m_data.reset();
}

QByteArray Clipboard::data(const QString &format) const
{
    return m_data ? m_data->data(format) : QByteArray();
}

bool Clipboard::hasFormat(const QString &format) const
{
    return m_data && m_data->hasFormat(format);
}

bool Clipboard::hasMimeData() const
{
    return m_data != nullptr;
}

QMimeData *Clipboard::mimeData() const
{
    return m_data.get();
}

void Clipboard::setMimeData(QMimeData *data)
{
    // Resetting to the object already held would delete it and leave its pointer dangling.
    if (data != m_data.get())
        m_data.reset(data);
}
