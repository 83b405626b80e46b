// SPDX-License-Identifier: GPL-3.0-or-later
// The process's memory on Windows: the working set, and the C run-time's heap in use.

#include "ProcessMemory.h"

#include <malloc.h>
#include <windows.h>
#include <psapi.h>

qint64 ResidentBytes()
{
    _heapmin();
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return qint64(counters.WorkingSetSize);
}

qint64 HeapBytesInUse()
{
    // Every block of the C run-time's heap that is in use.
    qint64 used = 0;
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK) {
        if (entry._useflag == _USEDENTRY)
            used += qint64(entry._size);
    }
    return used;
}
