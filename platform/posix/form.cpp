#include "platform/form.h"

// A form that is never shown needs no window, and so no display.
namespace platform {

void LoadForm(const Form& form) { form.on_load(form); }

void UnloadForm(const Form& /*form*/) {}

}  // namespace platform
