#pragma once

// Numbers that no two workstations may share.

#include "datalayer/workstation.h"

namespace korvel {

/// Reserves a new block of object identifiers. When the server gives none, says so and throws `EndProgram`.
void finicializaroid(Workstation& ws);
Oid fObterNovoOID(Workstation& ws);

/// The kinds of number that the registry CHAVEUNICA keeps apart.
enum class KeyKind {
    NumPed,
    NumOrd,
    NumNfSai,
    NumNfEnt,
    NumeroSelo,
    ClasProd,
    PediComp,
    PediCompFat,
    LoteMontagem,
    Requisicao,
    LoteInterno,
    Previa,
    NumNfServ,
    OrdemMontagem,
    NumLista,
    Contrato,
    NumNfSd,
    Atendimento,
    NfDev,
    ReservaLote,
    OidHistPed,
    TabLoca,
    NumDup,
    NumSerie,
    Cgc,
    NumAto,
    Unprefixed,
};

/// The kind of that name, whatever its case; `Unprefixed` for any other name.
KeyKind keyKindNamed(const QString& name);

enum class KeyChange {
    Claim,   ///< registers the description under the OID
    Rename,  ///< gives the OID's entry this description
    Release, ///< frees the description; the OID is not used
};

/// The text under which the registry keeps a description of that kind.
QString registryKey(KeyKind kind, const QString& description);

/// False when the number is taken: the caller tries the next. Any other failure is reported and thrown as a
/// `RuntimeError`, so a loop around it always ends. A fiscal coupon may use an invoice number that is taken.
bool fAlterarChaveUnica(Workstation& ws, Oid entry, KeyKind kind, const QString& description,
                        KeyChange change = KeyChange::Claim);

/// A note's number as the registry keeps it, the same for every procedure that writes notes of that side (the note
/// screens, the invoicing and the checkout, the printing of invoices, the stock's notes), so that none of them takes a
/// number that another holds: its branch, its number in the thirteen places of the notes' numbers, its series, a blank
/// one in its three places, and on an entry its supplier, whose numbers are its own.
QString noteNumberKey(const QString& branch, const QString& number, const QString& series,
                      std::optional<Oid> supplier = {});

/// The next internal order number, already registered. Throws a `RuntimeError` when there is none to be had.
std::int64_t fObterNovoNumOrd(Workstation& ws);

/// Registers an internal order number that was not drawn from the counter, such as one that a note screen proposed
/// or its user typed, and takes the counter past it, so that no desk draws it again. False when it is registered
/// already; any other failure is reported and thrown as a `RuntimeError`.
bool claimNumOrd(Workstation& ws, std::int64_t number);
/// Frees a registered internal order number whose note is gone, so that the note may take it again.
void releaseNumOrd(Workstation& ws, std::int64_t number);

} // namespace korvel
