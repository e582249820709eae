#pragma once

#include "Game/Screens/Home/NoticeIcon.h"

/// The checks of those kinds, in the order in which they are asked.
std::vector<std::unique_ptr<INoticeHandler>> NoticeChecksFor(NoticeIcon::NoticeType kinds);
