#pragma once

/// The text id for a header that only passes one on or keeps one. Whatever names a particular text, or reads
/// one from content, includes text/loc_mid.h, so that a new text rebuilds only those.
enum class LocMID : int;
