#pragma once

namespace Sales {
/// Puts the offers' buttons on the home screen.
void AddHomeButtons();
}  // namespace Sales
