/*
 * Stores one finding at construction; nothing changes it afterwards, so the properties need no
 * change signals.
 */
#include "ErrorElement.h"

namespace VraxConfigDataTransfer {

ErrorElement::ErrorElement(bool isWarning, const QString &errorText, const QStringList &detailTexts, QObject *parent)
    : QObject(parent)
    , m_isWarning(isWarning)
    , m_errorText(errorText)
    , m_detailTexts(detailTexts)
{ }

} // namespace VraxConfigDataTransfer

#include "moc_ErrorElement.cpp"
