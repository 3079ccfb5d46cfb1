#pragma once

namespace Playtest {

class Session;

/// Deals with what the ad back-end puts over the game as a player would: waits out a full-screen ad until it
/// can be closed with its reward, closes it, and answers the privacy dialog. True while something of the
/// kind is on the screen, so that the caller leaves the game alone.
bool CloseAds(Session& session);

}  // namespace Playtest
