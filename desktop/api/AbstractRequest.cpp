/*
 * Drops the page range, so both paged overloads end in the subclass's go().
 */
#include "AbstractRequest.h"

void AbstractRequest::go(int start, const QString &count)
{
    Q_UNUSED(start)
    Q_UNUSED(count)
    go();
}

void AbstractRequest::go(uint start, uint count)
{
    Q_UNUSED(start)
    Q_UNUSED(count)
    go();
}

#include "moc_AbstractRequest.cpp"
