/*
 * Carries a message, its severity and its detail lines as constant properties that QML can read.
 */
#pragma once

#include <QObject>
#include <QStringList>

namespace VraxConfigDataTransfer {

// One finding of a configuration check as the check page lists it.
class ErrorElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isWarning READ isWarning CONSTANT)
    Q_PROPERTY(QString errorText READ errorText CONSTANT)
    Q_PROPERTY(QStringList detailTexts READ detailTexts CONSTANT)
public:
    ErrorElement(bool isWarning, const QString &errorText, const QStringList &detailTexts, QObject *parent = nullptr);

    bool isWarning() const { return m_isWarning; }
    QString errorText() const { return m_errorText; }
    QStringList detailTexts() const { return m_detailTexts; }

private:
    // True for a finding that only advises, such as differing server versions; false for an error.
    bool m_isWarning;
    QString m_errorText;
    // Empty when the message says enough by itself.
    QStringList m_detailTexts;
};

} // namespace VraxConfigDataTransfer
