/*
 * Makes the libcurl implementation of Http without exposing libcurl's headers.
 */
#pragma once

#include "Platform/Http.h"

#include <memory>

namespace Platform {

std::unique_ptr<Http> CreateCurlHttp();

}  // namespace Platform
