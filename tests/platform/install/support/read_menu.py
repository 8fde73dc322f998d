"""Prints the applications menu of the given root menu file as a desktop would build it, one item a line:
the names of its sub-menus, then the item's name, separated by " > "."""

import sys

import xdg.Menu


def walk(menu, path):
    for entry in menu.getEntries():
        if isinstance(entry, xdg.Menu.Menu):
            walk(entry, path + [entry.getName()])
        elif isinstance(entry, xdg.Menu.MenuEntry):
            print(" > ".join(path + [entry.DesktopEntry.getName()]))


walk(xdg.Menu.parse(sys.argv[1]), [])
