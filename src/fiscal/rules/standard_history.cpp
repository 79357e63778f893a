/*
 * Fills the placeholders of standard history texts and puts the result into the operation,
 * interest or fine text. The caller passes the rows from readStandardHistories to vHistInte, which
 * finds the one for a code, has Subs_Hist replace each placeholder through valueOf, and stores the
 * outcome through textOf. HistoryTexts carries the last code from call to call, which decides
 * whether a text is written again.
 */
#include "fiscal/rules/standard_history.h"

#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

#include <QRegularExpression>

#include <map>

namespace korvel {
namespace {

// A name must match exactly, inner spaces included. An unknown name or an absent value gives as
// many blanks as the placeholder is long, 9 for "{ Banco }", whereas a value that is present but
// blank gives an empty string, unless it is one of the awaited numbers.
QString valueOf(const QString& placeholder, const HistoryValues& values)
{
    using Text = std::optional<QString>;
    const auto dated = [](const std::optional<Date>& date) { return date ? Text{date->toShortText()} : std::nullopt; };
    const auto trimmed = [](const Text& text) { return text ? Text{text->trimmed()} : std::nullopt; };
    // Numbers that are given only at print time: a second pass fills them in.
    const auto awaited = [&](const Text& number) { return number && isBlank(*number) ? placeholder : trimmed(number); };

    const std::map<QString, Text> known{
        {"{ Documento }", awaited(values.mNumDoc)},
        {"{ Nota Fiscal }", awaited(values.mNumNota)},
        {"{ Documento de Pagamento }", trimmed(values.mNumDocPag)},
        {"{ Data Operacao }", dated(values.mDataCont)},
        {"{ Data Vencimento }", dated(values.mDataVenc)},
        {"{ Fornecedor }", trimmed(values.mNomeForn)},
        {"{ Emitente }", trimmed(values.mNomeForn)},
        {"{ Razao Social Emitente }", trimmed(values.mRazSocFor)},
        {"{ Razao Social Destinatario }", trimmed(values.mRazSocCli)},
        {"{ Destinatario }", trimmed(values.mNomeClie)},
        {"{ Banco }", trimmed(values.mNomeLPo)},
        {"{ Conta Bancaria }", trimmed(values.mNumCtaBco)},
        {"{ Descricao do Documento }", trimmed(values.gcDescrDocumento)},
    };
    const auto found = known.find(placeholder);
    return found != known.end() && found->second ? *found->second : blanks(static_cast<int>(placeholder.size()));
}

// Returns a reference, so that the caller's assignment changes the text inside `texts`.
QString& textOf(HistoryTexts& texts, HistoryKind kind)
{
    return kind == HistoryKind::Interest ? texts.mHistJur : kind == HistoryKind::Fine ? texts.mHistMul : texts.mHist;
}

} // namespace

QString Subs_Hist(const QString& text, const HistoryValues& values)
{
    // Matches a brace pair with no other brace inside it; a lone brace stays in the text as it is.
    static const QRegularExpression placeholder{R"(\{[^{}]*\})"};
    const QString pattern = trimRight(text);
    QString filled;
    qsizetype copied = 0;
    // Copies the text between matches, then the value. Inserted values are not searched again, so
    // braces inside a supplier's name are left alone.
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        filled += pattern.sliced(copied, match.capturedStart() - copied) + valueOf(match.captured(), values);
        copied = match.capturedEnd();
    }
    return filled + pattern.sliced(copied);
}

Cursor readStandardHistories(Workstation& ws)
{
    return queryOnce(ws, ws.nhHv, "select OID, substring(NOME, 1, 30) as NOME, TEXTO from HISTORICO_R");
}

bool vHistInte(Workstation& ws, const Cursor& HistPad, const QString& code, const HistoryValues& values,
               HistoryTexts& texts, HistoryKind kind)
{
    if (isBlank(code))
        return true;
    for (const Row& history : HistPad) {
        if (!beginsWith(history.text("NOME"), code))
            continue;
        // The new code is stored in the same step that compares the old one. A blank or unknown
        // code never gets here, so it leaves the remembered code as it was.
        if (!sameText(std::exchange(texts.XCodHist, code), code))
            textOf(texts, kind) = Subs_Hist(history.text("TEXTO"), values);
        return true;
    }
    aviso(ws, "Histórico Padrão não cadastrado.");
    return false;
}

} // namespace korvel
