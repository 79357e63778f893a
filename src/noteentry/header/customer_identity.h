#pragma once

// The identity of a note's customer typed in its own dialog: a CPF or CNPJ that finds a registered customer fills
// the dialog and may update it, an unknown one may be registered, and without one the note keeps no customer and
// carries the typed identity only.

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// What one opening of the dialog keeps.
struct IdentityDialogState {
    Oid oid_filial = oid::none;
    Oid oidendereco = oid::none; ///< the main address of the customer that the dialog was filled from
    bool InclusaoCli = false;    ///< the last document checked matched no customer
    /// That document as checked, masked; OK checks the document again when the box holds another one.
    std::optional<QString> checked;
};

/// The state and city that the dialog's place container shows, and the city's OID.
struct ChosenPlace {
    QString state;
    QString city;
    Oid cityOid = oid::none;
};

enum class DocumentCheck {
    Empty,   ///< accepted, and the person kind may be chosen
    Refused, ///< emptied, with the warning shown
    Unknown, ///< masked, and no customer has it
    Found,   ///< masked, and `Cliente` stands on the customer that has it
};

/// Checks the CPF or CNPJ of `typed.mcgccpf`: eleven or fourteen digits that `vCgcCpf` accepts. It rewrites it
/// masked, sets the person kind by its length and reads the customer that has it into `Cliente`.
DocumentCheck checkIdentityDocument(Workstation& ws, NoteScreen& note, IdentityDialogState& dialog);

/// A consumer note made from a fiscal coupon, that has no customer yet, offers the identity and address that the
/// coupon's complement holds; Yes puts them in the dialog's variables. A complement without a name, street, city or
/// state offers nothing.
void offerCouponComplement(Workstation& ws, NoteScreen& note);

/// Fills the dialog's variables from a registered customer: identity, main address, birth date, phone and whether
/// it pays ICMS. The place container is then to be set from `mestado` and `mcidade`.
bool fillIdentityFrom(Workstation& ws, NoteScreen& note, IdentityDialogState& dialog, Oid customer);

/// The name box: a company takes the name as its company name when it has none; an individual has none. False
/// for a blank name.
bool checkIdentityName(NoteScreen& note);

/// The OK of the dialog. False keeps it open: a place or, on an exit whose kind has a "5", a street is missing, or
/// a document never checked is refused. With a document it registers an unknown customer or updates a known one
/// once the user agrees; without one the note has no customer. Then it joins the street, number and complement.
bool confirmIdentity(Workstation& ws, NoteScreen& note, IdentityDialogState& dialog, const ChosenPlace& place,
                     bool contributor);

/// Opens the dialog until it is left with a company name, and hands the identity to the note: the next check of
/// the counterpart takes it unread, and the carrier is no longer checked.
void clinota(Workstation& ws, NoteScreen& note, Oid toid_filial, const QString& tcrazsoc);

} // namespace korvel
