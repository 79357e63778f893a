#pragma once

// All that a form is built from. Start reading at protocol/form.h and protocol/field.h.

#include "framework/forms/dialogs.h"
#include "framework/forms/front_store.h"
#include "framework/procura/procura.h"
#include "framework/protocol/caption.h"
#include "framework/protocol/form_stack.h"
#include "framework/query/editors.h"
