#pragma once

// The boxes of the register forms and the lookups. A right click chooses the operator of their search.

#include "framework/controls/editor.h"

namespace korvel {

class QueryEditor : public Editor, public QueryProperties {
protected:
    QueryEditor(Workstation& ws, const Value& start, const QString& picture);
};

/// A day/month/year date. One that the server cannot store is refused without a message.
class teditdate : public QueryEditor {
public:
    explicit teditdate(Workstation& ws) : QueryEditor{ws, Date{}, {}} {}

    Date date() const { return value().date(); }

protected:
    Verdict check() override;
};

/// An amount.
class teditval : public QueryEditor {
public:
    explicit teditval(Workstation& ws, const QString& picture = "999,999,999.99") : QueryEditor{ws, 0, picture} {}

    Decimal number() const { return value().number(); }

protected:
    void display(const Value& value) override;
};

/// A text. A double click is handled as F3, also by `onKey`.
///
/// With a `nomeinterno` it looks what is typed up in `sqlcoluna` of `sqltabela`, and keeps the row's `oid`.
class tedittext : public QueryEditor {
public:
    explicit tedittext(Workstation& ws, const QString& picture = {});

    /// Finds `cid`; to be called after setting `nomeinterno`.
    void setup();
    /// The full pick list of an internal name. Only "FORMADEPAGAR" has one.
    void procurartodos(const QString& pNomeInterno);

    QString nomeinterno; ///< of a category
    QString sqltabela;
    Oid cid = 0; ///< that category; 0 turns the look-up off
    /// True while a double click is being handled.
    bool lDuploClique = false;

protected:
    Verdict check() override;
    void typeKey(QKeyEvent& event) override;

private:
    void searchIfEmpty();

    std::optional<std::pair<QString, Oid>> picked_;
};

} // namespace korvel
