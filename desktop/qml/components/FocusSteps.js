.pragma library

// A wizard's step opens on its first field, as a dialog does: a screen reader hears it as the window opens, and Tab
// goes on from it rather than from the buttons below the page. Nothing is focused where the step has no field of its
// own, so that the focus never lands on a button the user did not reach.
function focusFirstField(page) {
    const first = page ? page.nextItemInFocusChain(true) : null
    for (let item = first; item; item = item.parent) {
        if (item === page) {
            first.forceActiveFocus(Qt.TabFocusReason)
            return
        }
    }
}

// Puts the keyboard on the item as its window becomes active with nothing focused yet, as a dialog opens on its
// first control: a screen reader hears the window, then where the keyboard is, instead of nothing until the first
// Tab. `window` is the item's attached Window.
function focusOnOpening(window, item) {
    if (window.active && window.activeFocusItem === window.contentItem)
        item.forceActiveFocus(Qt.TabFocusReason)
}
