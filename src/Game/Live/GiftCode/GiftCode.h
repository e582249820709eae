/*
 * Declares the registration of the gift code screen.
 */
#pragma once

namespace GiftCode {
void Register();
}
