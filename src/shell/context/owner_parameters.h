#pragma once

#include "datalayer/services/parameters.h"

namespace korvel {

/// The named parameters of one company, branch or user, in the forms that the context keeps.
class OwnerParameters {
public:
    OwnerParameters(Workstation& ws, Oid owner) : ws_{ws}, owner_{owner} {}

    QString text(const QString& name) const { return fObterValorParametro(ws_, name, owner_); }
    QString textOr(const QString& name, const QString& whenEmpty) const
    {
        const QString stored = text(name);
        return stored.isEmpty() ? whenEmpty : stored;
    }
    QString capitals(const QString& name) const { return text(name).toUpper(); }
    int number(const QString& name) const { return numberParameter(ws_, name, owner_).toInt(); }
    int numberOr(const QString& name, int whenZero) const
    {
        const int stored = number(name);
        return stored == 0 ? whenZero : stored;
    }
    Oid reference(const QString& name) const { return numberParameter(ws_, name, owner_).toInteger(); }
    /// A date that is stored as a text.
    Date date(const QString& name) const { return Date::parse(text(name), ws_.program.yearWindow); }

    /// Fills the members that a table of {member, parameter} lists.
    template<class Context, std::size_t size>
    void fill(Context& context, const std::pair<QString Context::*, const char*> (&table)[size]) const
    {
        for (const auto& [member, name] : table)
            context.*member = text(name);
    }
    template<class Context, std::size_t size>
    void fill(Context& context, const std::pair<int Context::*, const char*> (&table)[size]) const
    {
        for (const auto& [member, name] : table)
            context.*member = number(name);
    }

private:
    Workstation& ws_;
    Oid owner_;
};

} // namespace korvel
