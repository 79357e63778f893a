#pragma once

// Booklets, promissory notes, receipts and contracts are printed by an outside generator, which takes its requests
// from a folder of each branch: a ".GER" archive of the request with the document's data, or else the ".REQ" alone.

#include "datalayer/workstation.h"

namespace korvel {

/// Each ends in a backslash, and is nothing else when its parameter is empty.
struct RequestFolders {
    QString requests;
    QString generatedDocuments;
};

RequestFolders CaminhosReq(Workstation& ws, Oid branch);

struct DocumentRequest {
    /// An order's number or, with the origin "004", a sale's `NUMORD`.
    std::int64_t number = 0;
    /// "001" to "011".
    QString documentType;
    QString origin;
    Oid object = oid::none;
    /// Shows none of its own messages.
    bool silent = false;
};

/// Sends the request to the branch of its order. Gives the message of what went wrong, or the empty text.
QString arquivorequisicao(Workstation& ws, const DocumentRequest& request);

/// The data programs of the document types, which are `OutsidePrograms`. The arguments of each are the order or sale
/// number, the name of the request file and, for two of them, the object or the branch code.
QStringList dataProgramNames();

/// What a data program shares with the request that runs it: `ws.component<RequestInHand>()`.
struct RequestInHand {
    RequestFolders acaminhos;
    /// Where the request file is, ending in a slash.
    QString temporaryFolder;
    /// The program's answer: the files that it has written, separated by commas.
    QString dataFiles;
};

} // namespace korvel
