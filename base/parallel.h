#pragma once
#include <cstddef>
#include <functional>

// Loops over large arrays split into contiguous ranges, worked by as many
// threads as there are cores (std::thread::hardware_concurrency). Each range
// is worked in order by one thread, so a loop whose iterations write only
// their own items gives the same bits as the plain loop.

// The number of ranges a loop of n items is split into: 1 below mindestens
// items per range, on one core, or inside another parallel loop.
std::size_t parallelteile(std::size_t n, std::size_t mindestens);

// Runs teil(nummer, von, bis) for the ranges [von, bis) of [0, n), nummer
// counting them from 0 in order, and gives their number: at most
// parallelteile (n, mindestens), 1 when no thread could be started. The
// calling thread takes range 0 and returns when all are done. teil must not
// throw.
std::size_t parallelbereiche(std::size_t n, std::size_t mindestens,
                             const std::function<void(std::size_t, std::size_t, std::size_t)>& teil);

// Tests and benchmarks: the number of threads instead of the cores (0 for
// the cores again, 1 for no threads).
void parallelvorgeben(std::size_t threads);
