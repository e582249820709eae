#pragma once

namespace CommonScreens {
void Register();
}
