#pragma once

namespace Orvane {

class OVBootstrapper {
public:
    OVBootstrapper() = delete;

    /// Copies the template resource "OVManager" and keeps it for the run. To run before the first scene.
    static void ExecuteOVManager();
};

}  // namespace Orvane
