/*
 * Keeps the one current host in a plain pointer, set on construction and cleared on destruction,
 * so that `Current` throws outside that span.
 */
#include "Platform/Host.h"

#include <stdexcept>

namespace Platform {
namespace {
Host* current = nullptr;
}

Host::Host() {
    current = this;
}

Host::~Host() {
    current = nullptr;
}

Host& Host::Current() {
    if (!current) {
        throw std::logic_error("The platform is used before a host exists");
    }
    return *current;
}

void Host::Poll() {
    http->Poll();
    outside->Poll();
}

OutsideServices& Outside() {
    return *Host::Current().outside;
}

}  // namespace Platform
