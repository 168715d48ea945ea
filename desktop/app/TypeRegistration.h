#pragma once

// Registers, once per process and before any other start-up step, the value types the application passes
// through queued connections and QVariant, some also under the names their signal signatures spell.
void registerApplicationTypes();
