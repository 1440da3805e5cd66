#include "entries/forms/ConsultasCodigos.h"

// The form test programs open the real code queries from the look-ups, as the program does.
namespace {
[[maybe_unused]] const bool instaladas = (InstalaConsultasCodigos(), true);
}
