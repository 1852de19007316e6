#pragma once

namespace kel {

// The server's lists by the index their lines are routed with. The first five
// are also the tabs of a list tab view; the user list has two layouts, and the
// lines of the other servers' layout go to the same tab as IGS's.
enum class ListKind {
    Who = 0,
    User = 1, // the IGS and WING layout
    Games = 2,
    Results = 3,
    Stored = 4,
    UserOtherLayout = 9,
};

} // namespace kel
