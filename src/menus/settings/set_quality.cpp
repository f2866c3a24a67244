// Quality buttons without storage.
#include "menus/settings/set_quality.h"

#include "host/host.h"

namespace gloam {

void SetQuality::SetLow() { host().quality.set(0); }
void SetQuality::SetMedium() { host().quality.set(3); }
void SetQuality::SetHigh() { host().quality.set(5); }

}  // namespace gloam
