#pragma once

// A standard history is a text with placeholders, such as "Recebimento de { Documento }", kept under a short code.

#include "datalayer/workstation.h"

namespace korvel {

/// What the placeholders stand for. One without a value becomes blanks.
struct HistoryValues {
    /// { Documento }, which stays in the text while this is blank.
    QString mNumDoc;
    /// { Nota Fiscal }, which stays in the text while this is there but blank.
    std::optional<QString> mNumNota;
    std::optional<QString> mNumDocPag;       ///< { Documento de Pagamento }
    std::optional<Date> mDataCont;           ///< { Data Operacao }
    std::optional<Date> mDataVenc;           ///< { Data Vencimento }
    std::optional<QString> mNomeForn;        ///< { Fornecedor } and { Emitente }
    std::optional<QString> mRazSocFor;       ///< { Razao Social Emitente }
    std::optional<QString> mRazSocCli;       ///< { Razao Social Destinatario }
    std::optional<QString> mNomeClie;        ///< { Destinatario }
    std::optional<QString> mNomeLPo;         ///< { Banco }
    std::optional<QString> mNumCtaBco;       ///< { Conta Bancaria }
    std::optional<QString> gcDescrDocumento; ///< { Descricao do Documento }
};

/// The text with its placeholders filled in, without its own trailing blanks. Values are copied as they are.
QString Subs_Hist(const QString& text, const HistoryValues& values);

/// `HistPad`: the OID, NOME (which begins with the code) and TEXTO of every standard history.
Cursor readStandardHistories(Workstation& ws);

enum class HistoryKind { Operation, Interest, Fine };

struct HistoryTexts {
    QString mHist;
    QString mHistJur;
    QString mHistMul;
    /// The code taken last, which is not taken again: the user may have edited its text since.
    QString XCodHist;
};

/// Puts the history of that code, filled in, into the text of its kind. A blank code changes nothing, and an unknown
/// one is refused with a warning.
bool vHistInte(Workstation& ws, const Cursor& HistPad, const QString& code, const HistoryValues& values,
               HistoryTexts& texts, HistoryKind kind = HistoryKind::Operation);

} // namespace korvel
