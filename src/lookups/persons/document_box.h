#pragma once

#include "framework/query/editors.h"

namespace korvel {

/// Takes the digits of a CPF or CNPJ, or its first ones, and shows them with their punctuation when it is left.
class DocumentBox : public tedittext {
public:
    explicit DocumentBox(Workstation& ws);

protected:
    Verdict check() override;
    void typeKey(QKeyEvent& event) override;
};

} // namespace korvel
