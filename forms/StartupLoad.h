#pragma once
// The catalogue and the day records read at start-up. The program begins reading them on a thread of its own as
// soon as it owns its data folder, while the toolkit builds the main window, so that a long history costs its
// reading and not its reading plus the window's construction. The window takes the result where it would
// otherwise read: nothing can look at or save the records before then.
#include <cstdint>
#include <string>

struct StoreLoadSettings
{
    int32_t day = 0; // the day shown, whose records are seeded
    std::string autoDeleteDaysText;
    bool archive = true;

    bool operator==(const StoreLoadSettings&) const = default;
};

// Reads the catalogue, then the day records. A failed day record load throws, with the catalogue's error first
// when that failed too; a catalogue that failed alone does not keep the records from loading, and its error is
// returned (empty when none), for the caller to show once the window is complete.
std::string LoadStore(const StoreLoadSettings& settings);

namespace StartupLoad {
// Starts LoadStore with the settings file's values for today. Only once the program owns its data folder; it
// need not have its toolkit yet.
void Begin();
// The result of the load begun before, once it is done; a load now when none was begun or when it read with other
// settings than these.
std::string Finish(const StoreLoadSettings& settings);

// Waits for a begun load when it goes out of scope, so that a window that fails before it takes the result never
// runs on (or saves from an error box's event loop) while the records are still being read.
struct WaitOnLeaving
{
    WaitOnLeaving() = default;
    WaitOnLeaving(const WaitOnLeaving&) = delete;
    WaitOnLeaving& operator=(const WaitOnLeaving&) = delete;
    ~WaitOnLeaving();
};
} // namespace StartupLoad
