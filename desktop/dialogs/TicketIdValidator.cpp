/*
 * Checks the text against the id pattern and signals the outcome.
 */
#include "TicketIdValidator.h"

TicketIdValidator::TicketIdValidator(QObject *parent)
    : QRegularExpressionValidator(QRegularExpression(QStringLiteral("BRW([0-9]{6,7})")), parent)
{ }

QValidator::State TicketIdValidator::validate(QString &input, int &pos) const
{
    const State state = QRegularExpressionValidator::validate(input, pos);
    // Unfinished input counts as valid: "BRW12" is Intermediate and emits valid().
    if (state == Invalid)
        emit invalid();
    else
        emit valid();
    return state;
}

#include "moc_TicketIdValidator.cpp"
