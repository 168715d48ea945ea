#pragma once

// The allocator's heaps. On Linux glibc gives a thread that finds the heaps it knows busy a heap of its own, up to
// eight per core, and memory freed in a heap is reused by that heap alone. The sync threads, one per server, each
// build their records and free their replies' buffers in their own heaps; the gaps those leave between records that
// live on are pages no other heap can use. Four heaps keep the gaps few while the threads seldom wait on a heap's
// lock: ten servers of 10,000 sensors held 2,250-2,290 bytes per sensor with the default and 1,780-1,840 with four,
// at about the same CPU; two held 1,730-1,750 but the load's CPU rose by a quarter or more, one by 80 %, as the
// threads waited for the heaps' locks.
class HeapArenas
{
public:
    static constexpr int Limit = 4;

    // Before the first thread starts; elsewhere than glibc nothing changes.
    static void limit();
};
