#pragma once

/// A number from the environment, by which a person asks for a longer or another run than `./test` makes.
int FromEnvironment(const char* name, int otherwise);
