/*
 * Lists the kinds of product; a product record starts as `Consumable`.
 */
#pragma once

enum class EProductType { Consumable, NonConsumable, Subscription };
