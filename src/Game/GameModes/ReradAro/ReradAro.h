#pragma once

/// The mode in which bolts are sorted into trays of their colour.
namespace Game::ReradAro {

void Register();

}  // namespace Game::ReradAro
