/*
 * Turns both convenience calls into the one go() that subclasses implement.
 */
#include "PagedTableRequest.h"

void PagedTableRequest::go(uint start, uint count)
{
    go(int(start), QString::number(count));
}

void PagedTableRequest::go()
{
    go(0, QStringLiteral("*"));
}

#include "moc_PagedTableRequest.cpp"
