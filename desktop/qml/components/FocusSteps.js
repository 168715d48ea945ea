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
