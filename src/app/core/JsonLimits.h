#pragma once

// Outside JSON (server answers, entry settings, configuration and policy files) can
// nest far deeper than the code that copies, prints or walks a parsed value can
// recurse. Every reader of outside input refuses text nested deeper than this.
inline constexpr int kMaxJsonDepth = 256;
