#pragma once

// The operation type of a note, its nature of operation, its CFOP, and how its goods travel.

#include "framework/controls/choices.h"
#include "lookups/patterns/code_lookup.h"
#include "lookups/patterns/pick_list.h"

namespace korvel {

/// The first digits of the operation types to offer; with none, every type is offered.
struct OperationDigits {
    QString HierarquiaNumero1;
    QString HierarquiaNumero2;
    QString HierarquiaNumero3;
};

/// An operation type that accepts postings, from the work area `tipoper`, which an accepted entry leaves on the type
/// with its attributes read. It also sets the note's nature of operation, inherited along the tree. F3 opens the tree
/// of every type, at any time; a heading of the tree is refused.
class ttpo : public CodeLookup {
public:
    explicit ttpo(Workstation& ws, OperationDigits digits = {});
    ~ttpo() override;

    tcombobox cboTPO{ws};
    /// The user names types by their reduced codes; the combo's value stays the full code.
    bool UsaTPOReduzido = false;

protected:
    QString normalised(const QString& text) const override;
    QString describe(const Record& type) override;
    void accepted(const Record& type) override;
    /// By reduced codes, the list shows them first.
    void showReference() override;

private:
    bool isOffered(const QString& code) const;
    /// The name of a code in the tree of types; empty when it has none.
    QString nameOf(const QString& code);
    void readTree();
    bool pickInTree();

    const OperationDigits digits_;
};

/// A CFOP of `CadaCFO`, whole: 620 is not 6201. A miss empties the combo.
class tcfo : public CodeLookup {
public:
    explicit tcfo(Workstation& ws);

    tcombobox cboCFO{ws};

protected:
    bool take(const QString& text) override;
};

/// A carrier of the host's work area `TabTran`, by the start of its three-digit code.
class tcodtran : public CodeLookup {
public:
    explicit tcodtran(Workstation& ws);

    tcombobox cboCodTran{ws};

protected:
    bool seek(Cursor& codes, const QString& code) const override;
};

/// A means of transport of the host's work area `TabMetr`, by the start of its two-digit code. It may stay empty.
class tcodmetra : public CodeLookup {
public:
    explicit tcodmetra(Workstation& ws);

    tcombobox cboCodMetr{ws};

protected:
    bool seek(Cursor& codes, const QString& code) const override;
};

/// A nature of operation: a category under 19267, listed in `NatOper` (CodNatOp, DesNatOp). It starts on the note's
/// nature, and a choice becomes the note's. An emptied combo changes nothing.
class tnatoper : public PickList {
public:
    explicit tnatoper(Workstation& ws);

    tcombobox cboNatOper{ws};

protected:
    void accepted(const Record& nature) override;
    void forget() override {}
};

} // namespace korvel
