/*
 * Converts the access key marker of captions and the line breaks of messages for Qt.
 */
#include "framework/protocol/caption.h"

namespace korvel {

QString plainCaption(const QString& caption)
{
    return QString{caption}.remove("\\<");
}

QString qtCaption(const QString& caption)
{
    // Ampersands are doubled first; afterwards, the marker's own would be doubled too.
    return QString{caption}.replace('&', "&&").replace("\\<", "&");
}

bool hasAccessKey(const QString& qtCaption, QChar letter)
{
    return QString{qtCaption}.remove("&&").contains(QString{'&'} + letter, Qt::CaseInsensitive);
}

QString withLineBreaks(const QString& text)
{
    return QString{text}.replace("\r\n", "\n").replace('\r', '\n');
}

} // namespace korvel
