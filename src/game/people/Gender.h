#pragma once

namespace Orvane {

enum class Gender { Boy, Girl };

}  // namespace Orvane
