#pragma once

#include "Game/Store/ShopContent.h"

/// The two ways in which the shop shows a product.
namespace ProductCards {

/// False when the player already has what the product is bought for, or when it is a pass without a season.
bool IsOfUse(const std::string& product);

/// A third of a page wide: a picture, a title and the price.
void Pack(Object& parent, const ShopContent::Offer& offer);
/// A page wide, with a list of all that it holds.
void Bundle(Object& parent, const ShopContent::Offer& offer);

}  // namespace ProductCards
