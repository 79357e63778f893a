/*
 * Answers the library's calls from a single flag: _cdlini sets it, _cdlopt and _cdlcom need it
 * set, and _cdlend clears it, so a new cycle can begin after an end.
 */
#include "standins/offline_bureau.h"

namespace korvel {
namespace {

constexpr int shortestRecord = 200;
constexpr int documentStart = 46, documentWidth = 14;
constexpr int refused = 1;

} // namespace

int OfflineBureau::_cdlini(int, int, int)
{
    return std::exchange(isInitialised_, true) ? cdl::alreadyInitialised : 0;
}

int OfflineBureau::_cdlopt(int, int, int)
{
    return isInitialised_ ? 0 : cdl::notInitialised;
}

int OfflineBureau::_cdlcom(const QString& record, int, QString& message, QString& answer)
{
    message.clear();
    answer.clear();
    if (!isInitialised_)
        return cdl::notInitialised;
    // The length test also guards the answer below: with 200 characters at least, the 14 taken
    // from position 46 lie inside the record.
    if (record.size() < shortestRecord || !record.startsWith("SPC100") || !record.endsWith('\n'))
        return refused;

    message = "Esta estação não está ligada ao CDL.";
    answer = "DOCUMENTO " + record.mid(documentStart, documentWidth) + " NÃO CONSULTADO";
    return 0;
}

int OfflineBureau::_cdlend()
{
    return std::exchange(isInitialised_, false) ? 0 : cdl::notInitialised;
}

} // namespace korvel
