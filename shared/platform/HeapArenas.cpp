/*
 * Caps the allocator's heaps for the whole process; mallopt returns 0 on refusal, which is only
 * logged.
 */
#include "HeapArenas.h"

#include <QDebug>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void HeapArenas::limit()
{
#ifdef __GLIBC__
    if (mallopt(M_ARENA_MAX, Limit) == 0)
        qWarning() << "HeapArenas: the allocator refused a limit of" << Limit << "heaps";
#endif
}
