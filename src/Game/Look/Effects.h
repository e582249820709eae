#pragma once

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/Sunburst.h"
#include "Game/Look/Basics.h"

// Decoration that moves.
namespace Look {

/// Beams of light that turn slowly.
Widget<Engine::Sunburst> Rays(Object& parent, float diameter, Color color = Colors::White.WithAlpha(0.16f));
/// A burst of paper over a whole screen, from its centre. Call `Play`.
Widget<Engine::ParticleSystem> Confetti(Object& parent);
/// A burst of small stars that reaches about `radius` of its object's units.
Engine::ParticleSystem::Settings SparkleBurst(float radius);
/// That burst as a widget. Call `Play`.
Widget<Engine::ParticleSystem> Sparkles(Object& parent, float radius);
/// A ring of dots that goes round: something is on its way.
Widget<Engine::Image> Spinner(Object& parent, float side = 180);
/// A well across a pop-up, with one large picture that sways in front of rays. Gives the picture.
Widget<Engine::Image> Showcase(Object& parent, Sprite sprite);
/// The game's name on its plank.
Node Logo(Object& parent);

/// Makes the object swell and settle once, as when its number changes.
void Bump(Object& object);
/// Makes the object rock gently for ever, to draw the eye.
void Sway(Object& object);

}  // namespace Look
