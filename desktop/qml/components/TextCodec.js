.pragma library

// Titles are stored escaped; fields show them as typed, so that a save escapes them once.
function escaped(text) {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
               .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

function unescaped(text) {
    return text.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"")
               .replace(/&#39;/g, "'").replace(/&amp;/g, "&")
}
