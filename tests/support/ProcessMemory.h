// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The process's memory, for the tests and the benchmarks that watch it grow.

// Resident memory in bytes (on Windows the working set), once the allocator has handed
// back what it can: what the system sees, which also depends on the allocator's pages and
// the toolkit's caches. For the benchmarks.
qint64 ResidentBytes();

// Bytes the program has allocated and not yet freed, as the allocator counts them (the
// address sanitizer's own count in a sanitized build): the same after the same work
// however the allocator lays out its pages, so a test can compare two rounds of work.
qint64 HeapBytesInUse();
