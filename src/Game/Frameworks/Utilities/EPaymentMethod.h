/*
 * Lists the payment kinds, with None as the last value.
 */
#pragma once

enum class EPaymentMethod { Free, Ad, Coin, Gem, Ticket, Life, LuckyWheelTicket, Random, IAP, None };
