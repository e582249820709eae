#pragma once

/// The groups of cosmetics; one item of each is equipped.
enum class EItemGroupType { BackGround, Bolt, Board };
