#pragma once

/// The screens before, within and after a level that every mode shares.
namespace Screens::Level {
void Register();
}
