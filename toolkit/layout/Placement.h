#pragma once

// Where a window comes up when it is created: centred on the screen, or
// wherever the system puts a new window.
enum class Placement { Centre, System };
