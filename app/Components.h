#pragma once

namespace App {

/// Makes the components of every folder known to scenes and templates.
void RegisterComponents();

}  // namespace App
