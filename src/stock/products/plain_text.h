#pragma once

#include <QString>

namespace korvel {

/// "Ação nº 5" gives "Acao no 5".
QString TiraAcento(const QString& text);

/// A text without punctuation, to name a column. A pair such as " _" first puts its second character, if any, in place
/// of its first.
QString ObterNomeColuna(const QString& name, const QString& pair = {});

} // namespace korvel
