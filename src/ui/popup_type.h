/*
 * Lists the three kinds of popup as a named enumeration.
 */
#pragma once

#include "engine/base/named_enum.h"

NAMED_ENUM(PopupType, AcceptOnly, AcceptNDecline, Custom);
