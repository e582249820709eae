#pragma once

namespace Database {

/// The content that is not in tables.
void Register();

}  // namespace Database
