/*
 * Sorts references into duplicate-free lists of at most 1000: 2500 distinct ones give 1000, 1000
 * and 500.
 */
#include "credit/batches.h"

#include <set>

namespace korvel {

std::vector<ValueList> inBatches(std::span<const Oid> references)
{
    constexpr std::size_t longestList = 1000; // Oracle's limit; SQL Server takes 2100 parameters

    std::vector<ValueList> batches;
    for (const Oid reference : std::set<Oid>{references.begin(), references.end()}) {
        if (!isSet(reference))
            continue;
        // A list is opened when a reference needs it, so no list is empty and no references give
        // no lists.
        if (batches.empty() || batches.back().values.size() == longestList)
            batches.push_back(ValueList{Value{reference}});
        else
            batches.back().values.emplace_back(reference);
    }
    return batches;
}

} // namespace korvel
