# SPDX-License-Identifier: GPL-3.0-or-later
# Linux: the system has the window's fonts (the Liberation fonts, through fontconfig) and
# the toolkit's catalogue (its folder of translations): the program carries nothing more.
