#pragma once

namespace Outside {

void Register();

}
