# SPDX-License-Identifier: GPL-3.0-or-later
# Windows has the window's fonts, but no folder of the toolkit's translations: the program
# carries the toolkit's Russian catalogue, so that the executable needs nothing beside it.
queue_carry_toolkit_catalogue(application)
