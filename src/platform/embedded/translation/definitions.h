#pragma once

// The statements that change the schema. They are not translated for keeps but run at once, inside a transaction
// that their caller has opened.

#include "platform/embedded/storage/catalog.h"

namespace korvel::embedded {

void define(Catalog& catalog, const ast::DefineTable& definition);
void define(Catalog& catalog, const ast::DropColumns& drop);
void define(Catalog& catalog, const ast::CreateModule& module);
void define(Catalog& catalog, const ast::Drop& drop);

} // namespace korvel::embedded
